/*
 * Runs the showcase from two drop-down lists and two buttons. Start fills the animations list from
 * animationStatesNames and hooks up the callbacks; after that the index selected in the list is
 * the shared state. The buttons move that index, and the list's change callback hands it to the
 * characters and the label. On the accessories side, the pack last shown is kept in
 * currentAccessoriesPack so that it can be hidden before another appears.
 */
#include "game/devtools/VexaCharactersDemo.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "game/devtools/VexaTestAccessoriesPack.h"
#include "game/devtools/VexaTestCharacter.h"

namespace game {

void VexaCharactersDemo::Configure(engine::Fields& f) {
    f("animationStatesNames", animationStatesNames)("testCharactersArray", testCharactersArray)(
        "animationsDropdown", animationsDropdown)("accessoriesDropdown", accessoriesDropdown)(
        "animationNameText", animationNameText)("accessoriesPacksArray", accessoriesPacksArray)(
        "nextAnimationButton", nextAnimationButton)("prevAnimationButton", prevAnimationButton);
}

void VexaCharactersDemo::Start() {
    if (engine::ui::Dropdown* list = animationsDropdown.get()) {
        // Old entries go first, so that an index in the list is also an index into
        // animationStatesNames.
        list->ClearOptions();
        list->AddOptions(animationStatesNames);
        list->onValueChanged.Add(this, [this, list](int) { AnimationsDropdownValueChanged(list); });
    } else {
        engine::Log::Error("{}: the showcase has no animations list", gameObject()->name());
    }
    // Comes after the list is filled, because the label reads the number of entries from it.
    ChangeAllCharactersAnimationsToID(0);
    // This list is not filled here: its entries have to stand in the order of
    // accessoriesPacksArray, as the index alone picks the pack.
    if (engine::ui::Dropdown* list = accessoriesDropdown.get())
        list->onValueChanged.Add(this, [this, list](int) { AccesoriesDropdownValueChanged(list); });
    if (engine::ui::Button* b = nextAnimationButton.get())
        b->onClick.Add(this, [this] { OnNextAnimationButtonClick(); });
    if (engine::ui::Button* b = prevAnimationButton.get())
        b->onClick.Add(this, [this] { OnPrevAnimationButtonClick(); });
}

void VexaCharactersDemo::TestAnimationChange() { ChangeAllCharactersAnimationsToID(1); }

void VexaCharactersDemo::OnNextAnimationButtonClick() { StepAnimation(+1); }

void VexaCharactersDemo::OnPrevAnimationButtonClick() { StepAnimation(-1); }

// Moves the list and nothing else; the characters follow through the onValueChanged callback added
// in Start.
void VexaCharactersDemo::StepAnimation(int step) {
    engine::ui::Dropdown* list = animationsDropdown.get();
    const int count = list ? static_cast<int>(list->options().size()) : 0;
    // An empty list has no entry to step to; asking for one reports it and changes nothing.
    if (count == 0) {
        ChangeAllCharactersAnimationsToID(-1);
        return;
    }
    // The remainder of a negative number is negative in C++, hence the added count. With 5
    // entries, a step back from 0 gives -1, then 4; a step on from 4 gives 0.
    list->SetValue(((list->value() + step) % count + count) % count);
}

void VexaCharactersDemo::ChangeAllCharactersAnimationsToID(int id) {
    if (id < 0 || static_cast<size_t>(id) >= animationStatesNames.size()) {
        engine::Log::Error("Wrong animationID!!! {}", id);
        return;
    }
    const std::string& state = animationStatesNames[static_cast<size_t>(id)];
    for (const auto& character : testCharactersArray)
        if (VexaTestCharacter* c = character.get()) c->ChangeCharacterAnimation(state);
    const engine::ui::Dropdown* list = animationsDropdown.get();
    if (engine::ui::Text* text = animationNameText.get()) {
        // The position comes from the list, not from id, and counts from one: index 0 of 12 reads
        // "[1/12]".
        const int selected = list ? list->value() : 0;
        const size_t entries = list ? list->options().size() : 0;
        text->SetText("[" + std::to_string(selected + 1) + "/" + std::to_string(entries) + "] " + state);
    }
}

void VexaCharactersDemo::AnimationsDropdownValueChanged(engine::ui::Dropdown* list) {
    ChangeAllCharactersAnimationsToID(list->value());
}

void VexaCharactersDemo::AccesoriesDropdownValueChanged(engine::ui::Dropdown* list) {
    const int index = list->value();
    // Checked before anything is hidden, so a wrong index or an empty slot leaves the present pack
    // on show.
    if (index < 0 || static_cast<size_t>(index) >= accessoriesPacksArray.size() ||
        !accessoriesPacksArray[static_cast<size_t>(index)]) {
        engine::Log::Error("Wrong accessoriesID!!! {}", index);
        return;
    }
    // Hiding comes before showing, so choosing the same pack again, or one that shares objects
    // with it, still ends with the chosen objects visible.
    if (VexaTestAccessoriesPack* shown = currentAccessoriesPack.get()) shown->SetAllObjectsVisibility(false);
    engine::Log::Info("{}", index);
    currentAccessoriesPack = accessoriesPacksArray[static_cast<size_t>(index)];
    currentAccessoriesPack->SetAllObjectsVisibility(true);
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::VexaCharactersDemo)
