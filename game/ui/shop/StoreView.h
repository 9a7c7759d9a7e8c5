#pragma once
// A grid of catalogue entries, three to a row: one entry per asset, created from the
// entry template under the entry parent, the scrolled content growing by the rows it
// needs. Entries live for the whole game; a view is filled once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine::ui {
class RectTransform;
}

namespace game {

class BaseProductEntry;
class GeneralProduct;

class StoreView : public engine::Component {
    ENGINE_COMPONENT(StoreView)
public:
    engine::Ref<engine::ui::RectTransform> ContentCotainer;
    engine::Ref<engine::ui::RectTransform> ProductParent;
    engine::Prefab ProductEntryModel;
    float entryHeight = 424.f;
    float padding = 80.f;
    float extraHeight = 0.f;

    void Configure(engine::Fields& f) override;

    virtual void Refresh();
    // Every call adds a set of entries and grows the content again.
    virtual void PopulateWithProducts(const std::vector<const GeneralProduct*>& products);
    // The entries showing one of these assets re-evaluate their lock.
    virtual void RefreshProductStates(const std::vector<const GeneralProduct*>& products);
    virtual void RefreshProductStates();
    virtual float CalculateHeight(int number) const;
    void ResetView();
    BaseProductEntry* CreateProductEntry(const GeneralProduct* product);

    // The entries in their order under the parent; inactive ones only with `all`.
    std::vector<BaseProductEntry*> Entries(bool all = false) const;
};

// Scrolls a content rectangle back to its top, through the scroll list that moves it when
// there is one (which would otherwise put its own offset back).
void ScrollContentToTop(engine::ui::RectTransform* content);

// Lists of assets of one kind as the views take them.
template <class T>
std::vector<const GeneralProduct*> AsGeneralProducts(const std::vector<const T*>& list) {
    return {list.begin(), list.end()};
}

}  // namespace game
