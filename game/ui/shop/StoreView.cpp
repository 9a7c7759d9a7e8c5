/*
 * Builds a grid of product cards from a template and keeps their states current.
 * PopulateWithProducts sizes the content and creates the cards through CreateProductEntry; later
 * refreshes find them again by walking the parent's children, so the view keeps no list of its
 * own.
 */
#include "game/ui/shop/StoreView.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "game/catalogue/GeneralProduct.h"
#include "game/ui/shop/BaseProductEntry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::StoreView)

void StoreView::Configure(engine::Fields& f) {
    f("ContentCotainer", ContentCotainer)("ProductParent", ProductParent)("ProductEntryModel", ProductEntryModel)(
        "entryHeight", entryHeight)("padding", padding)("extraHeight", extraHeight);
}

// Climbs from the content to the nearest ancestor list that scrolls exactly this rectangle,
// passing lists that scroll something else. Only the vertical offset is reset. With no such list,
// the rectangle itself is moved.
void ScrollContentToTop(engine::ui::RectTransform* content) {
    if (!content) return;
    for (engine::Transform* t = content->transform()->parent(); t; t = t->parent()) {
        auto* list = t->gameObject()->GetComponent<engine::ui::ScrollList>();
        if (list && list->content.get() == content) {
            list->SetScrollOffset({list->scrollOffset().x, 0.f});
            return;
        }
    }
    content->anchoredPosition.y = 0.f;
}

void StoreView::Refresh() { ResetView(); }

void StoreView::ResetView() { ScrollContentToTop(ContentCotainer.get()); }

float StoreView::CalculateHeight(int number) const {
    // Rounds up to whole rows: 7 products need 2 + 1 = 3 rows, so 80 + 3 * 424 = 1352 with the
    // default sizes. No products still give the padding.
    const int rows = number / 3 + (number % 3 > 0 ? 1 : 0);
    return padding + entryHeight * static_cast<float>(rows);
}

void StoreView::PopulateWithProducts(const std::vector<const GeneralProduct*>& products) {
    const float h = CalculateHeight(static_cast<int>(products.size()));
    // Adds to the height the layout already has instead of replacing it.
    if (ContentCotainer) ContentCotainer->sizeDelta.y = h + ContentCotainer->sizeDelta.y + extraHeight;
    for (const GeneralProduct* product : products) {
        BaseProductEntry* entry = CreateProductEntry(product);
        if (entry && ProductParent) entry->transform()->SetParent(ProductParent->transform(), false);
    }
}

BaseProductEntry* StoreView::CreateProductEntry(const GeneralProduct* product) {
    engine::GameObject* go =
        gameObject()->scene()->Instantiate(ProductEntryModel, ProductParent ? ProductParent->transform() : nullptr);
    BaseProductEntry* entry = go ? go->GetComponent<BaseProductEntry>() : nullptr;
    // A template without an entry component is logged, its instance destroyed, and null returned;
    // the caller skips that product and goes on.
    if (!entry) {
        engine::Log::Error("{}: the entry template {} has no catalogue entry", gameObject()->name(),
                           ProductEntryModel.name());
        if (go) engine::Destroy(go);
        return nullptr;
    }
    // Named after its asset, so a card can be found by name (scripts, tests, the log).
    if (product) go->SetName(product->AssetName());
    entry->Init(product);
    return entry;
}

std::vector<BaseProductEntry*> StoreView::Entries(bool all) const {
    std::vector<BaseProductEntry*> out;
    if (!ProductParent) return out;
    for (engine::Transform* t : ProductParent->transform()->children()) {
        if (!all && !t->gameObject()->activeSelf()) continue;
        if (auto* e = t->gameObject()->GetComponent<BaseProductEntry>()) out.push_back(e);
    }
    return out;
}

void StoreView::RefreshProductStates(const std::vector<const GeneralProduct*>& products) {
    // Inactive entries are left out by default, so a hidden card keeps its old state here.
    const auto entries = Entries();
    for (const GeneralProduct* p : products)
        for (BaseProductEntry* e : entries)
            if (e->CurrentProduct() == p) e->UpdateData();
}

// The same for the active entries, whatever product they show.
void StoreView::RefreshProductStates() {
    for (BaseProductEntry* e : Entries()) e->UpdateData();
}

}  // namespace game
