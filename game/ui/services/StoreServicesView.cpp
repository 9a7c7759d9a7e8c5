/*
 * Builds one card per store service and ties the cards' visibility and order to the component's
 * own enable and disable callbacks. PopulateWithServices replaces the cards and records them in
 * _views; OnEnable and OnDisable then switch those cards on and off through OnShow and OnHide.
 * Sorting happens in OnShow only, so cards populated while the page is open keep the order of the
 * given list until the next show.
 */
#include "game/ui/services/StoreServicesView.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Utils.h"
#include "game/store/services/StoreService.h"
#include "game/store/services/StoreServicesManager.h"
#include "game/ui/services/StoreServiceView.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::StoreServicesView)

void StoreServicesView::Configure(engine::Fields& f) {
    f("_content", _content)("_serviceViewModel", _serviceViewModel)("_uiContainer", _uiContainer)(
        "orderByAvailableToBuy", orderByAvailableToBuy);
}

bool StoreServicesView::IsContainerVisible() const {
    const engine::GameObject* page = _uiContainer ? _uiContainer.get() : gameObject();
    return page->activeInHierarchy();
}

void StoreServicesView::PopulateWithServices(const std::vector<StoreService*>& services) {
    engine::Transform* parent = _content ? _content->transform() : transform();
    Utils::CleanChildrens(parent);
    _views.clear();
    const bool visible = IsContainerVisible();
    for (StoreService* service : services) {
        engine::GameObject* go = scene()->Instantiate(_serviceViewModel, parent);
        StoreServiceView* card = go ? go->GetComponent<StoreServiceView>() : nullptr;
        if (!card) {
            engine::Log::Error("services view: the card template {} has no StoreServiceView", _serviceViewModel.name());
            // The object already sits under the parent, so it is removed; left there it would be a
            // card bound to no service.
            if (go) engine::Destroy(go);
            continue;
        }
        card->Setup(service);
        go->SetActive(visible);
        _views.emplace_back(card);
    }
}

void StoreServicesView::OnEnable() { OnShow(); }

void StoreServicesView::OnDisable() { OnHide(); }

void StoreServicesView::OnShow() {
    engine::Log::Info("<color=red> OnShow");
    for (const auto& v : _views)
        if (v) v->gameObject()->SetActive(true);
    if (!orderByAvailableToBuy || _views.empty()) return;
    const StoreServicesManager* manager = StoreServicesManager::Instance();
    std::vector<StoreServiceView*> order;
    // The comparator dereferences Service(), so a lapsed card or one without a service must stay
    // out; such cards are not moved.
    for (const auto& v : _views)
        if (v && v->Service()) order.push_back(v.get());
    std::stable_sort(order.begin(), order.end(), [manager](StoreServiceView* a, StoreServiceView* b) {
        const StoreService& x = *a->Service();
        const StoreService& y = *b->Service();
        const bool xActive = manager && manager->IsServiceActive(&x);
        const bool yActive = manager && manager->IsServiceActive(&y);
        // Services not running go first: an idle one with DisplayOrder 5 precedes a running one
        // with DisplayOrder 1. Without a manager both sides count as idle.
        if (xActive != yActive) return !xActive;
        if (x.DisplayOrder != y.DisplayOrder) return x.DisplayOrder < y.DisplayOrder;
        return x.RequiredStoreLevel < y.RequiredStoreLevel;
    });
    // Moving each card to the end in turn leaves them in sorted order.
    for (StoreServiceView* v : order) v->transform()->SetAsLastSibling();
}

void StoreServicesView::OnHide() {
    engine::Log::Info("<color=red> OnHide");
    for (const auto& v : _views)
        if (v) v->gameObject()->SetActive(false);
}

}  // namespace game
