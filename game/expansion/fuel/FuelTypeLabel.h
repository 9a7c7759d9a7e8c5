#pragma once
// The world's fuel names and prices: the label of a pump's nozzle slot (name, price tag,
// the cistern's level), one line of the price sign at the road, and a plain fuel name.
// Each redraws when its fuel's price, its cistern or the language changes.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"

namespace engine {
class TextLabel3D;
}

namespace game {

class FillBar3D;
class FuelType;
class PriceLabel;

class FuelTypeLabel : public engine::Component {
    ENGINE_COMPONENT(FuelTypeLabel)
public:
    engine::Ref<engine::TextLabel3D> textLabel;
    engine::Ref<PriceLabel> priceLabel;
    engine::Ref<FillBar3D> progressor;

    void Configure(engine::Fields& f) override;

    const game::FuelType* FuelType() const { return fuelType_; }
    // Binds the label; a tap on its price tag opens the price editor for the fuel.
    void Init(const game::FuelType* fuel);
    void OnPriceLabelClick();
    void Render();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFuelChanged(const game::FuelType* fuel);
    const game::FuelType* fuelType_ = nullptr;
    engine::EventToken localeToken_;
};

class FuelPriceBannerElement : public engine::Component {
    ENGINE_COMPONENT(FuelPriceBannerElement)
public:
    // The placeholder while the fuel's cistern is not in use.
    static constexpr const char* kDimPlaceholder = "<color=#88888811>00000.00</color>";
    static constexpr size_t kPriceWidth = 8;

    engine::Ref<engine::TextLabel3D> fuelNameLabel;
    engine::Ref<engine::TextLabel3D> fuelPriceLabel;
    const game::FuelType* fuelType = nullptr;

    void Configure(engine::Fields& f) override;

    void Init();
    void Render();
    // The price padded on the left with dim zeros to eight characters.
    static std::string PriceText(float storePrice);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnFuelChanged(const game::FuelType* fuel);
    void RenderName();
    bool live_ = false;
    engine::EventToken localeToken_;
};

class FuelTypeText : public engine::Component {
    ENGINE_COMPONENT(FuelTypeText)
public:
    engine::Ref<engine::TextLabel3D> label;
    const game::FuelType* fuelType = nullptr;

    void Configure(engine::Fields& f) override;
    void Render();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::EventToken localeToken_;
};

}  // namespace game
