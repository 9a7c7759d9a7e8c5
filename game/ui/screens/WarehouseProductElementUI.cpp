/*
 * Fills one row of the warehouse list from a stored record and turns a press on its button into a
 * take-out. The product looked up while filling is kept in product_, and the click handler tests
 * it before anything else. A press changes the stock first and then runs the action handed over
 * with the record, so whatever that action redraws reads the stock after the take-out.
 */
#include "game/ui/screens/WarehouseProductElementUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/ProductData.h"
#include "game/store/orders/ProductManager.h"
#include "game/store/premises/Warehouse.h"
#include "game/text/LocalizationManager.h"
#include "game/ui/screens/EditPriceScreen.h"

namespace game {

void WarehouseProductElementUI::Configure(engine::Fields& f) {
    f("_productSpriteImage", _productSpriteImage)("_productNameText", _productNameText)("_productAmountInWarehouseText",
                                                                                        _productAmountInWarehouseText)(
        "_productAmountToTakeText", _productAmountToTakeText)("_productProducer", _productProducer)(
        "_storageDisplay", _storageDisplay)("_marketPrice", _marketPrice)("_takeText", _takeText)("_takeButton",
                                                                                                  _takeButton);
}

// The handler reads product_ when it is pressed, not when it is added, so it can be attached
// before the row is filled.
void WarehouseProductElementUI::Awake() {
    if (_takeButton) _takeButton->onClick.Add(this, [this] { OnTakeFromWarehouseClicked(); });
}

// The product is resolved before any other member is touched. With no product manager or an
// unknown id it logs and returns with product_ null, the labels as they were and afterTake not
// stored.
void WarehouseProductElementUI::InitializeWarehouseProductElement(const WarehouseProductDatabox& record,
                                                                  std::function<void()> afterTake) {
    const ProductManager* products = ProductManager::Instance();
    product_ = products ? products->GetProductData(record.ProductId) : nullptr;
    if (!product_) {
        engine::Log::Error("null for itemId: {0}", record.ProductId);
        return;
    }
    _itemId = record.ProductId;
    _itemAmountToTake = 1;
    _itemCount = record.ProductCount;
    productDatabox = record;
    _actionAfterItemTook = std::move(afterTake);

    if (_productSpriteImage) _productSpriteImage->sprite = product_->ProductSprite();
    if (_productNameText) _productNameText->SetText(LocalizationManager::GetLocalizedString(product_->GetName()));
    if (_productProducer) _productProducer->SetText(product_->ProductProducerName());
    if (_storageDisplay) _storageDisplay->SetText(product_->StorageTypeName());
    if (_marketPrice) _marketPrice->SetText(EditPriceScreen::FormatPrice(product_->MarketPrice()));
    if (_productAmountInWarehouseText) _productAmountInWarehouseText->SetText(fmt::format("{0}", _itemCount));
    // The label promises one box or whatever is left: 30 units with 12 to a box show x12, 5 units
    // show x5.
    if (_takeText)
        _takeText->SetText(fmt::format("{0} x{1}", LocalizationManager::GetLocalizedString("UI_TAKE_OUT"),
                                       std::min(_itemCount, product_->AmountInBox())));
}

void WarehouseProductElementUI::OnTakeFromWarehouseClicked() {
    // A blank row has nothing behind it to take.
    if (!product_) return;
    Warehouse::TakeOut(product_);
    if (_actionAfterItemTook) {
        // The action rebuilds the list, which destroys this row.
        const auto action = _actionAfterItemTook;
        // Called through the local copy because the member goes away with the row, and a function
        // object has to outlive its own call.
        action();
    }
}

// With 3 units stored, stepping up from 3 stays at 3 and stepping down from 1 stays at 1. The
// upper bound is at least 1 because std::clamp is undefined when the high bound is below the low
// one, as it would be at a count of 0.
void WarehouseProductElementUI::ChangeAmountToTake(bool decrease) {
    _itemAmountToTake = std::clamp(_itemAmountToTake + (decrease ? -1 : 1), 1, std::max(1, _itemCount));
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::WarehouseProductElementUI)
