#include "game/interaction/ActionButton.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/interaction/ActionData.h"
#include "game/text/LocalizationManager.h"
#include "game/text/LocalizationService.h"

namespace game {

void ActionButton::Configure(engine::Fields& f) { f("label", label)("button", button); }

void ActionButton::Awake() {
    if (!button) button = engine::Ref<engine::ui::Button>(GetComponent<engine::ui::Button>());
    if (!label) label = engine::Ref<engine::ui::Text>(gameObject()->GetComponentInChildren<engine::ui::Text>(true));
    if (button) clickToken_ = button->onClick.Add([this] { OnActionPressed.Raise(currentAction_); });
    localeToken_ = LocalizationService::SelectedLocaleChanged().Add([this](const std::string&) { Relabel(); });
}

void ActionButton::OnDestroy() {
    if (button) button->onClick.Remove(clickToken_);
    LocalizationService::SelectedLocaleChanged().Remove(localeToken_);
}

void ActionButton::Init(const ActionData* action) {
    currentAction_ = action;
    Relabel();
}

void ActionButton::Relabel() {
    if (label && currentAction_) label->SetText(LocalizationManager::GetLocalizedString(currentAction_->actionName));
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::ActionButton)
