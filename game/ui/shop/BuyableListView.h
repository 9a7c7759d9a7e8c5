#pragma once
// A list of priced items (the store sections, the expansion's orders and upgrades): one
// entry per item from the entry template, stacked under the entry parent.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine::ui {
class RectTransform;
}

namespace game {

class IBuyable;
class IUpdatable;

class BuyableListView : public engine::Component {
    ENGINE_COMPONENT(BuyableListView)
public:
    engine::Ref<engine::ui::RectTransform> ProductParent;
    engine::Prefab ProductEntryModel;
    engine::Ref<engine::ui::RectTransform> ContentCotainer;
    bool ResetScrollY = false;

    void Configure(engine::Fields& f) override;

    // A template object without a list entry stays in the list, never set up.
    void Init(const std::vector<const IBuyable*>& items);
    void UpdateState();
    // The entries the last Init created, those still alive.
    std::vector<IUpdatable*> Updatables() const;

private:
    // Each entry's component, kept as a reference that lapses with it.
    std::vector<engine::Ref<engine::Component>> updatables;
};

}  // namespace game
