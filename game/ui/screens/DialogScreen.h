#pragma once
// The pop-up of a talking NPC: one line of its speech and one answer button. The NPC
// fills it, shows it and hides it; the answer runs the action the NPC gave.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/ui/BaseUIScreen.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class DialogScreen : public BaseUIScreen {
    ENGINE_COMPONENT(DialogScreen)
public:
    struct Context {
        std::string NpcTextKey;
        std::string OptionTextKey;
        std::function<void()> OnDialogEnd;
    };

    engine::Ref<engine::ui::Text> npcTextLabel;
    engine::Ref<engine::ui::Text> optionTextLabel;
    Context context;
    engine::Ref<engine::ui::Button> OptionButton;

    void Configure(engine::Fields& f) override;

    void SetContext(Context c);
    // Runs the context's action; the screen stays until the action hides it.
    void OnOptionClick();

protected:
    void Awake() override;
};

}  // namespace game
