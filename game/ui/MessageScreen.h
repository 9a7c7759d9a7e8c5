#pragma once
// The bottom line of the screen: what the focused object allows, in the information
// colour, or why an action was refused, in the error colour; under it a second line the
// player can tap. Every text arrives already localised.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/routine/Routine.h"
#include "game/ui/BaseUIScreen.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class GymMachine;

class MessageScreen : public BaseUIScreen {
    ENGINE_COMPONENT(MessageScreen)
public:
    engine::Ref<engine::ui::Text> ActionName;
    engine::Ref<engine::GameObject> InteractionHint;
    engine::Ref<engine::ui::Text> ExtraActionName;
    engine::Ref<engine::GameObject> ExtraInteractionHint;
    engine::Color infoColor{1, 1, 1, 1};
    engine::Color errorCOlor{1, 0, 0, 1};
    bool shouldHide = false;
    // The focused gym machine whose use price the second line offers to change.
    engine::Ref<game::GymMachine> GymMachine;

    void Configure(engine::Fields& f) override;

    void ShowInteractionPossible(const std::string& label, const std::string& extraLabel, bool left);
    // seconds > 0 hides the line after that time; 0 or less keeps it until replaced.
    void ShowError(const std::string& label, bool left, float seconds);
    void HideInfo();
    void ShiftMessageLeft(bool left);
    // The second line's button: it opens the price editor of the focused gym machine.
    void OnSecondHintClick();

protected:
    void Awake() override;

private:
    engine::Routine ScheduledHide(float seconds);
    void SetMainLine(const std::string& label, const engine::Color& color);
    void SetSecondLineActive(bool active);
    engine::Ref<engine::ui::Button> secondHintButton_;
    void CancelPendingHide();
    engine::RoutineHandle hideRoutine_ = {};
};

}  // namespace game
