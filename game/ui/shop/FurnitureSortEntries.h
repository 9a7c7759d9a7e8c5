#pragma once
// Orders the furniture grid: unlocked pieces first, then by the id of the piece's licence
// (0 without one), then by the piece's own id.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class RectTransform;
}

namespace game {

class FurnitureEntry;

class FurnitureSortEntries : public engine::Component {
    ENGINE_COMPONENT(FurnitureSortEntries)
public:
    engine::Ref<engine::ui::RectTransform> entriesContainer;

    void Configure(engine::Fields& f) override;
    void SortFurnitureEntries();

private:
    std::vector<FurnitureEntry*> GetEntries() const;
};

}  // namespace game
