#pragma once
// Base of every object the player can aim at, tap, long-press or carry: whether it may be
// focused and tapped now, the outline while it is in focus, the text and buttons that
// describe it, the tracking of a press with its progress ring, and the response to a tap.
// The interaction system decides what is in focus and when a tap reaches it.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/interaction/ActionType.h"

namespace engine {
class MeshRenderer;
class Outline;
}  // namespace engine

namespace game {

class ActionData;
class InteractionSystem;
class Shelf;

class Interactable : public engine::Component {
public:
    ActionType defaultAction = ActionType::PICK_UP;
    bool needOutline = true;
    bool canInteractWithoutAim = false;
    bool autoLoseFocusOnInteraction = true;
    bool interactionOnMouseUp = false;
    bool checkingLongClick = false;
    float clickTime = 0;
    float longClickTime = 1.5f;
    // Raised just before the response to a tap runs.
    engine::Event<> OnInteractionDone;
    engine::Ref<engine::MeshRenderer> ToOutline;
    engine::Ref<engine::Outline> outline;
    bool ReadyForInteraction = false;
    // Master switch: while off the object cannot be focused for action and tracks no press.
    bool CanInteract = true;
    bool DestroyOutlineEachTime = false;
    engine::Vec2 startClickPos{0};

    void Configure(engine::Fields& f) override;

    ActionType DefaultAction() const { return defaultAction; }
    bool NeedOutline() const { return needOutline; }
    void SetNeedOutline(bool v) { needOutline = v; }
    bool CanInteractWithoutAim() const { return canInteractWithoutAim; }
    bool AutoLoseFocusOnInteraction() const { return autoLoseFocusOnInteraction; }

    // How callers make the object tappable or not; the interaction system calls it on
    // every change of focus.
    void ShowOutline(bool flag);
    // Turns a tap into a tracked press.
    void StartLongClickCheck();
    // One frame of press tracking.
    void CheckLongClick();

    virtual void OnOutlineOn() {}
    virtual void OnOutlineOff() {}
    virtual void ShowOutlineImpl(bool flag);
    virtual void FindOutlineImpl();
    // The text shown in the bottom line while carried or after a change; none in the base.
    virtual std::optional<std::string> GetInfo(InteractionSystem* context);
    virtual void OnInteraction(InteractionSystem* context);
    virtual void OnInteractionAction(InteractionSystem* context) = 0;
    // None: the object gets no outline and no focus text.
    virtual const ActionData* GetDefaultAction(InteractionSystem* context);
    virtual bool SupportsLongClick() { return false; }
    virtual std::vector<const ActionData*> GetAvailableActions(InteractionSystem* context);
    virtual bool CanBeInteracted(InteractionSystem* context);
    virtual bool IsReadyForInteraction(InteractionSystem*) { return ReadyForInteraction; }
    virtual void HandleLongClick() {}
    virtual bool ShouldDisplayLongClickInteractionHint() { return false; }
    virtual void LongClickEndBeforeFire(float /*clickTime*/) {}

    // The store's shelf answers with itself; the interaction system keeps it as the
    // current shelf while its default action is to put something on it.
    virtual Shelf* AsShelf() { return nullptr; }
    // The checkout answers these two: whether the player is seated at it, and leaving it.
    virtual bool PlayerInCheckout() const { return false; }
    virtual void Leave() {}

protected:
    // Overrides that add per-frame work call this first.
    void Update() override;
};

}  // namespace game
