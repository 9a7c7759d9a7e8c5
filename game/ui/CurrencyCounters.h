#pragma once
// The money and premium counters of the in-game display, the short pop-up of each money
// change and, while an income bonus runs, its percentage and time left.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui

namespace game {

class CurrencyCounters : public engine::Component {
    ENGINE_COMPONENT(CurrencyCounters)
public:
    engine::Ref<engine::ui::Text> Dollars;
    engine::Ref<engine::ui::Text> PremiumCurrency;
    engine::Ref<engine::ui::CanvasGroup> AddDollarsValueGroup;
    engine::Ref<engine::ui::Text> AddDollarsValue;
    engine::Ref<engine::ui::Text> ExtraDollarsIncome;
    float lastDollars = 0;
    engine::Tween hideTweener;

    void Configure(engine::Fields& f) override;

    void UpdateDollars(float value);
    void UpdatePremium(int value);
    // Nothing for 0; otherwise the signed amount, fully visible, fading out after 1 s.
    void ShowDollarsChange(float value);

    // Money as the counters write it: at most two decimals, trailing zeros dropped.
    static std::string FormatMoney(float value);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnIncomeBonusEnabled();
    void OnIncomeBonusDisabled();
};

}  // namespace game
