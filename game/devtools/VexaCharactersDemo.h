#pragma once
// The character showcase: every test character plays the animation state chosen in one
// drop-down list (or stepped to with the next and previous buttons) and wears the set of
// accessories chosen in another; a text names the state shown.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Button;
class Dropdown;
class Text;
}  // namespace engine::ui

namespace game {

class VexaTestAccessoriesPack;
class VexaTestCharacter;

class VexaCharactersDemo : public engine::Component {
    ENGINE_COMPONENT(VexaCharactersDemo)
public:
    std::vector<std::string> animationStatesNames;
    std::vector<engine::Ref<VexaTestCharacter>> testCharactersArray;
    engine::Ref<engine::ui::Dropdown> animationsDropdown;
    engine::Ref<engine::ui::Dropdown> accessoriesDropdown;
    engine::Ref<engine::ui::Text> animationNameText;
    std::vector<engine::Ref<VexaTestAccessoriesPack>> accessoriesPacksArray;
    engine::Ref<VexaTestAccessoriesPack> currentAccessoriesPack;
    // The scene's next and previous buttons, wired to the two operations below.
    engine::Ref<engine::ui::Button> nextAnimationButton;
    engine::Ref<engine::ui::Button> prevAnimationButton;

    void Configure(engine::Fields& f) override;

    void TestAnimationChange();
    // The next entry of the animations list, after the last the first; and back.
    void OnNextAnimationButtonClick();
    void OnPrevAnimationButtonClick();

protected:
    void Start() override;

private:
    void StepAnimation(int step);
    void ChangeAllCharactersAnimationsToID(int id);
    void AnimationsDropdownValueChanged(engine::ui::Dropdown* list);
    void AccesoriesDropdownValueChanged(engine::ui::Dropdown* list);
};

}  // namespace game
