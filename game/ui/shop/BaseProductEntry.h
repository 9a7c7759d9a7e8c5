#pragma once
// One card of a catalogue grid: the asset's name, unit price, icon, the number of boxes
// chosen with the plus and minus buttons and their price, and the add button. A locked
// card (its licence not bought) shows which licence it needs instead and is not filled.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class GeneralProduct;

class BaseProductEntry : public engine::Component {
    ENGINE_COMPONENT(BaseProductEntry)
public:
    engine::Ref<engine::ui::Text> ProductName;
    engine::Ref<engine::ui::Text> UnitPrice;
    engine::Ref<engine::ui::Text> CurrentAmount;
    engine::Ref<engine::ui::Text> TotalPrice;
    engine::Ref<engine::ui::Image> ProductImage;
    // The buttons of the template.
    engine::Ref<engine::ui::Button> PlusButton;
    engine::Ref<engine::ui::Button> MinusButton;
    engine::Ref<engine::ui::Button> AddButton;

    void Configure(engine::Fields& f) override;

    const GeneralProduct* CurrentProduct() const { return currentProduct; }
    int CurrentAmountValue() const { return currentAmount; }

    virtual void Init(const GeneralProduct* product);
    virtual void ShowLocked(bool flag);
    virtual void UpdateCurrentProductData();
    virtual void LocaleChanged(const std::string& locale);
    virtual void UpdatePrice();
    virtual void UpdateAmount();
    virtual void AddToCart();
    virtual void Reset() {}

    void UpdateData();
    void OnPlus();
    void OnMinus();

protected:
    // The lock of a card that has one: shown while locked, with the licence the asset
    // needs and that licence's number.
    void ShowLockView(engine::GameObject* lockedView, engine::ui::Text* lockedInfo, bool flag) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    int currentAmount = 0;
    const GeneralProduct* currentProduct = nullptr;

private:
    engine::EventToken localeToken_;
    engine::EventToken plusToken_, minusToken_, addToken_;
};

// A card of goods: producer, where the goods go and units per box besides the base.
class ProductEntry : public BaseProductEntry {
    ENGINE_COMPONENT(ProductEntry)
public:
    engine::Ref<engine::ui::Text> ProductProducer;
    engine::Ref<engine::ui::Text> Display;
    engine::Ref<engine::ui::Text> BoxAmount;
    engine::Ref<engine::GameObject> LockedView;
    engine::Ref<engine::ui::Text> LockedInfo;

    void Configure(engine::Fields& f) override;
    void UpdateCurrentProductData() override;
    void ShowLocked(bool flag) override;
};

class FurnitureData;

// A card of furniture or a decoration.
class FurnitureEntry : public BaseProductEntry {
    ENGINE_COMPONENT(FurnitureEntry)
public:
    engine::Ref<engine::GameObject> LockedView;
    engine::Ref<engine::ui::Text> LockedInfo;

    void Configure(engine::Fields& f) override;
    void ShowLocked(bool flag) override;
    const game::FurnitureData* FurnitureData() const;
};

}  // namespace game
