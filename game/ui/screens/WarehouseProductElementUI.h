#pragma once
// One row of the warehouse list: a product in stock with its icon, name, producer,
// storage, market price and units, and a button that takes one box's worth out onto the
// floor. A row whose product the catalogue lacks stays blank and takes nothing.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/save/WarehouseProductDatabox.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class ProductData;

class WarehouseProductElementUI : public engine::Component {
    ENGINE_COMPONENT(WarehouseProductElementUI)
public:
    engine::Ref<engine::ui::Image> _productSpriteImage;
    engine::Ref<engine::ui::Text> _productNameText;
    engine::Ref<engine::ui::Text> _productAmountInWarehouseText;
    engine::Ref<engine::ui::Text> _productAmountToTakeText;
    engine::Ref<engine::ui::Text> _productProducer;
    engine::Ref<engine::ui::Text> _storageDisplay;
    engine::Ref<engine::ui::Text> _marketPrice;
    engine::Ref<engine::ui::Text> _takeText;
    std::function<void()> _actionAfterItemTook;
    int _itemId = 0;
    int _itemCount = 0;
    int _itemAmountToTake = 0;
    WarehouseProductDatabox productDatabox;
    engine::Ref<engine::ui::Button> _takeButton;

    void Configure(engine::Fields& f) override;

    void InitializeWarehouseProductElement(const WarehouseProductDatabox& record, std::function<void()> afterTake);
    void OnTakeFromWarehouseClicked();
    // Steps the amount to take by one within 1 and the stored units; the take-out does not use it.
    void ChangeAmountToTake(bool decrease);
    // The product of the row, none while it is blank.
    const ProductData* Product() const { return product_; }

protected:
    void Awake() override;

private:
    const ProductData* product_ = nullptr;
};

}  // namespace game
