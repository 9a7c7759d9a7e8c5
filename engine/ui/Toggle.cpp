/*
 * A toggle changes state by one of two paths. Set is the public one: it asks the group, when the
 * toggle is registered there, whether turning off is allowed, and tells it when the toggle comes
 * on. SetRaw only stores the value, shows or hides the graphic and raises the event, so the group
 * can use it on other toggles without being called back. Registration follows enabling and
 * disabling.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::Configure(Fields& f) {
    Selectable::Configure(f);
    f("isOn", isOn_)("group", group)("graphic", graphic);
}

void Toggle::Awake() {
    // SetRaw returns early on an unchanged value, so the graphic's first state has to be set here.
    if (GameObject* g = graphic.get()) g->SetActive(isOn_);
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = group.get()) g->RegisterToggle(this);
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group.get()) g->UnregisterToggle(this);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group.get()) g->UnregisterToggle(this);
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group.get()) old->UnregisterToggle(this);
    group = g;
    // A disabled toggle is registered later, by OnEnable.
    if (g && isActiveAndEnabled()) g->RegisterToggle(this);
}

void Toggle::SetRaw(bool value, bool notify) {
    if (isOn_ == value) return;
    isOn_ = value;
    if (GameObject* g = graphic.get()) g->SetActive(value);
    if (notify) onValueChanged.Raise(value);
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    ToggleGroup* g = group.get();
    if (g && isActiveAndEnabled() && std::find(g->toggles().begin(), g->toggles().end(), this) != g->toggles().end()) {
        if (!value && !g->AllowsTurningOff(this)) return;
        // Listeners hear this toggle come on before the group turns the others off.
        SetRaw(value, notify);
        if (value) g->NotifyToggleOn(this, notify);
        return;
    }
    SetRaw(value, notify);
}

void Toggle::OnPointerClick(PointerEventData&) { Press(); }

bool Toggle::Press() {
    if (!IsInteractable()) return false;
    SetIsOn(!isOn_);
    return true;
}

ENGINE_REGISTER_COMPONENT(Toggle)

}  // namespace engine::ui
