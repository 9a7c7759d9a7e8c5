#pragma once
// The fuelling screen: the fuel's name, the price and amount let in so far, what the
// driver asked for (a warning once the price runs more than a dollar over it), a button
// held to let fuel flow (gone once the most the car takes is reached) and the finish
// button.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/ui/BaseUIScreen.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class FuelingScreen : public BaseUIScreen {
    ENGINE_COMPONENT(FuelingScreen)
public:
    engine::Ref<engine::ui::Text> fuelTypeNameLabel;
    engine::Ref<engine::ui::Text> priceLabel;
    engine::Ref<engine::ui::Text> amountLabel;
    engine::Ref<engine::ui::Text> infoLabel;
    engine::Ref<engine::ui::Text> unitLabel;
    engine::Color goodInfoColor{1.f, 1.f, 1.f, 1.f};
    engine::Color badInfoColor{1.f, 0.3f, 0.3f, 1.f};
    engine::Ref<engine::ui::Button> refuelButton;
    engine::Ref<engine::ui::Button> finishButton;
    bool warningShown = false;
    bool bumpedWhileTargetAmount = false;
    bool isHolding = false;
    float startHoldTime = 0;

    void Configure(engine::Fields& f) override;

    void Show() override;
    void RenderLabels();
    void HideRefuelButton();
    void RefuelButtonClick();
    void RefuelButtonUp();
    void FinishButtonClick();
    void RefuelButtonHolding();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool heldLastFrame_ = false;
    engine::EventToken finishToken_;
};

}  // namespace game
