/*
 * Shows one line of speech and one answer, both looked up by localization key. SetContext stores
 * the keys with an action and writes the texts; a press on the answer runs the stored action.
 */
#include "game/ui/screens/DialogScreen.h"

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/text/LocalizationManager.h"

namespace game {

void DialogScreen::Configure(engine::Fields& f) {
    BaseUIScreen::Configure(f);
    f("npcTextLabel", npcTextLabel)("optionTextLabel", optionTextLabel)("OptionButton", OptionButton);
}

void DialogScreen::Awake() {
    BaseUIScreen::Awake();
    if (OptionButton) OptionButton->onClick.Add(this, [this] { OnOptionClick(); });
}

void DialogScreen::SetContext(Context c) {
    // Replaces the whole context, so an earlier action that was not run is dropped.
    context = std::move(c);
    if (npcTextLabel) npcTextLabel->SetText(LocalizationManager::GetLocalizedString(context.NpcTextKey));
    if (optionTextLabel) optionTextLabel->SetText(LocalizationManager::GetLocalizedString(context.OptionTextKey));
}

void DialogScreen::OnOptionClick() {
    // Calling an empty std::function throws, so a context without an action ignores the press.
    if (!context.OnDialogEnd) return;
    // The action may set a new context, which would free the one running.
    const auto action = context.OnDialogEnd;
    action();
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::DialogScreen)
