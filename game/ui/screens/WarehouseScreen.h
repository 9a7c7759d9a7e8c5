#pragma once
// The warehouse list, opened on top of the game from the store's warehouse: one row a
// product in stock, rebuilt on every show and after every take-out, or a note that the
// warehouse is empty.
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "game/ui/BaseUIScreen.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class RectTransform;
}

namespace game {

class WarehouseScreen : public BaseUIScreen {
    ENGINE_COMPONENT(WarehouseScreen)
public:
    engine::Prefab _warehouseProductElementModel;
    engine::Ref<engine::ui::RectTransform> ContentToScaleOnIpad;
    engine::Ref<engine::ui::RectTransform> _warehouseProductContentParent;
    engine::Ref<engine::GameObject> _emptyWarehouseInfoObject;

    void Configure(engine::Fields& f) override;

    void Show() override;
    void ShowWarehouseProducts();
};

}  // namespace game
