#pragma once
// The price editor: the player moves a slider (or nudges it by a cent) between 0.01 and
// a maximum over the market price, sees the price, the profit and a surcharge in premium
// currency for prices above a reference, and confirms. It prices goods, and the dormant
// car-wash programmes, gym-machine uses and fuels with the same screen.
//
// What is charged and stored is the two-decimal price shown, never the raw slider value.
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "game/ui/BaseUIScreen.h"

namespace engine::ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace game {

class FuelType;
class GymMachineData;
class ProductData;
class ScaledObject;
class WashingData;

class EditPriceScreen : public BaseUIScreen {
    ENGINE_COMPONENT(EditPriceScreen)
public:
    static constexpr const char* notEnoughPremiumError =
        "You don't have enough <sprite index=1>\nBuy some or change the price.";
    static constexpr float errorSeconds = 5.f;

    engine::Ref<engine::ui::Text> Price;
    engine::Ref<engine::ui::Text> CostLabel;
    engine::Ref<engine::ui::Text> Cost;
    engine::Ref<engine::ui::Text> MarketPrice;
    engine::Ref<engine::ui::Text> Profit;
    engine::Ref<engine::ui::Text> ProductName;
    engine::Ref<engine::ui::Text> PremiumPrice;
    engine::Ref<engine::ui::Image> ProductImage;
    engine::Ref<engine::ui::Text> ToChange;
    engine::Ref<ScaledObject> scaled;
    const ProductData* editedProduct = nullptr;
    const GymMachineData* editedGymMachine = nullptr;
    const FuelType* editedFuelType = nullptr;
    const WashingData* editedWashingData = nullptr;
    engine::Ref<engine::ui::Slider> Slider;
    float minValue = 0.01f;
    float maxValue = 7.f;
    float referencePriceFactor = 0;
    int premiumValue = 0;
    // The plus, minus and confirm buttons.
    engine::Ref<engine::ui::Button> IncreaseButton;
    engine::Ref<engine::ui::Button> DecreaseButton;
    engine::Ref<engine::ui::Button> ConfirmButton;

    // What one kind of item gives the editor.
    struct ItemValues {
        std::string name;         // shown as it is
        bool isProduct = false;   // cost line shown, profit over the cost
        bool storesPrice = true;  // the confirmed price is kept; else nothing is charged for it
        float cost = 0;
        float market = 0;
        float maxValue = 0;
        float premiumFactor = 0;
        float multiplier = 1;
        float current = 0;  // the item's store price now
        std::string sprite;
    };
    static ItemValues ValuesOf(const ProductData& item);
    static ItemValues ValuesOf(const WashingData& item);
    static ItemValues ValuesOf(const GymMachineData& item);
    static ItemValues ValuesOf(const FuelType& item);
    // The surcharge of a shown price over reference x market; 0 up to the reference and
    // for a market price that is not above 0.
    static int PremiumFor(float shownPrice, float market, float referenceFactor, float multiplier);
    // "$" and two decimals, the way the price line shows a price.
    static std::string FormatPrice(float value);

    void Configure(engine::Fields& f) override;

    void Init(const ProductData* item);
    void Init(const WashingData* item);
    void Init(const GymMachineData* item);
    void Init(const FuelType* item);

    void UpdateSlider(float value);
    void UpdatePrice(float marketPrice, float multiplier);
    void UpdateProfit(float cost);
    void ValueChangeCheck();
    float GetInputPrice() const;

    void OnIncreaseClick();
    void OnDecreaseClick();
    void ConfirmPrice();

    void Show() override;
    // The pulse of the market price ends with the editor, however it is left.
    void Hide() override;

protected:
    void Awake() override;
    void Start() override;

private:
    // Exactly one of them is set, or none.
    void Edit(const ProductData* product, const WashingData* washing, const GymMachineData* gym, const FuelType* fuel);
    std::optional<ItemValues> Edited() const;
    void InitWith(const ItemValues& values);
    void SetPulse(bool on);
    void StoreEditedPrice(float price);
};

}  // namespace game
