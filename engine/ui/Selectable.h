#pragma once
// Base of the widgets a player presses. It knows whether it can be used now (its own
// switch, its object and every group and view above it) and whether a pointer holds it
// down; drawing tints its graphics by that state.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;

    void Configure(Fields& f) override;

    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }
    // A pointer went down on it and has not come up yet.
    bool IsPressed() const { return pressed_ && IsInteractable(); }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

protected:
    void OnDisable() override { pressed_ = false; }

private:
    bool pressed_ = false;
};

// The groups and views above an object leave it reachable and usable.
bool IsInteractableInHierarchy(const GameObject* go);

}  // namespace engine::ui
