#pragma once
// What the pointer system tells widgets, and the interfaces through which it tells them.
// A component takes an event by deriving from its interface; the event goes to the
// nearest object, from the one under the pointer up through its parents, that has a
// live handler for it.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

struct PointerEventData {
    int pointerId = 0;
    Vec2 position{0};  // screen pixels, origin bottom-left
    Vec2 delta{0};     // since the previous event of this pointer
    Vec2 pressPosition{0};
    Ref<GameObject> pointerCurrentRaycast;  // topmost object under the pointer now
    Ref<GameObject> pointerPressRaycast;    // topmost object under the pointer at the press
    Ref<GameObject> pointerPress;           // the object that took the press
    Ref<GameObject> pointerDrag;            // the object that takes the drag
    bool dragging = false;
    bool eligibleForClick = false;
    // Set by a handler that used the event (for callers that need to know).
    bool used = false;
};

class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace engine::ui
