#pragma once
// An on/off switch. A click flips it; its graphic (a check mark) is shown while it is on.
// In a group, turning one on turns the others off, and the last one on cannot be turned
// off unless the group allows it.
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Toggle)
public:
    Ref<ToggleGroup> group;
    Ref<GameObject> graphic;
    Event<bool> onValueChanged;

    void Configure(Fields& f) override;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;
    // Flips it when interactable, as a click does.
    bool Press();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void SetRaw(bool value, bool notify);
    bool isOn_ = false;
};

}  // namespace engine::ui
