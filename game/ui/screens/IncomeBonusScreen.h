#pragma once
// The income bonus offer: a free bonus of 5 % for ten minutes, or 10 % for fifteen
// minutes for premium currency. The player manager decides when it opens.
#include "engine/core/Object.h"
#include "game/ui/BaseUIScreen.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class IncomeBonusScreen : public BaseUIScreen {
    ENGINE_COMPONENT(IncomeBonusScreen)
public:
    static constexpr int freeBonusSeconds = 600;
    static constexpr float freeBonusPercent = 5;
    static constexpr int premiumBonusSeconds = 900;
    static constexpr float premiumBonusPercent = 10;

    engine::Ref<engine::ui::Text> _premiumBonusCostText;
    engine::Ref<engine::ui::Button> FreeBonusButton;
    engine::Ref<engine::ui::Button> PremiumBonusButton;

    void Configure(engine::Fields& f) override;

    void Show() override;
    void OnFreeBonusClicked();
    void OnPremiumBonusClicked();

protected:
    void Awake() override;
};

}  // namespace game
