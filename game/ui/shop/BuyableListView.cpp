/*
 * Creates one entry object per item and later redraws the entries together through IUpdatable.
 * Init instantiates the template, finds the component that implements the interface, binds it to
 * its item and records it; UpdateState then works from Updatables, which leaves out entries
 * destroyed since.
 */
#include "game/ui/shop/BuyableListView.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/shop/IUpdatable.h"
#include "game/ui/shop/StoreView.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::BuyableListView)

void BuyableListView::Configure(engine::Fields& f) {
    f("ProductParent", ProductParent)("ProductEntryModel", ProductEntryModel)("ContentCotainer", ContentCotainer)(
        "ResetScrollY", ResetScrollY);
}

void BuyableListView::Init(const std::vector<const IBuyable*>& items) {
    updatables.clear();
    for (const IBuyable* item : items) {
        engine::GameObject* go =
            gameObject()->scene()->Instantiate(ProductEntryModel, ProductParent ? ProductParent->transform() : nullptr);
        if (!go) continue;
        engine::Component* entry = nullptr;
        // IUpdatable is not itself a Component, so each component is tested with a cast, and the
        // first match becomes the entry.
        for (engine::Component* c : go->GetComponents<engine::Component>())
            if (dynamic_cast<IUpdatable*>(c)) {
                entry = c;
                break;
            }
        if (!entry) {
            engine::Log::Warning("{}: the entry template {} has no list entry", gameObject()->name(),
                                 ProductEntryModel.name());
            continue;
        }
        dynamic_cast<IUpdatable*>(entry)->Init(item);
        updatables.emplace_back(entry);
    }
}

std::vector<IUpdatable*> BuyableListView::Updatables() const {
    std::vector<IUpdatable*> out;
    // The cast back succeeds because Init stores only components that already passed it.
    for (const auto& c : updatables)
        if (c) out.push_back(dynamic_cast<IUpdatable*>(c.get()));
    return out;
}

void BuyableListView::UpdateState() {
    for (IUpdatable* u : Updatables()) u->UpdateState();
    if (ResetScrollY) ScrollContentToTop(ContentCotainer.get());
}

}  // namespace game
