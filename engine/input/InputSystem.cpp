/*
 * Runs the input step of a frame: script events join the queue, the queue is emptied through
 * Dispatch, resting controls are notified, and the actions update last. Dispatch keeps the finger
 * list, the primary finger and the pointer position in step with each other. Finger handlers
 * receive a copy, so a handler that causes the list to change does not pull the finger from under
 * the others.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/input/InputAction.h"
#include "engine/input/InputDevices.h"
#include "engine/time/Time.h"

namespace engine::input {

// The pointer leads into fingers_, so it holds only until a finger goes down or up.
const Finger* InputSystem::FindFinger(int index) const {
    for (const Finger& f : fingers_)
        if (f.index == index) return &f;
    return nullptr;
}

void InputSystem::Dispatch(const InputEvent& e) {
    switch (e.type) {
        case InputEventType::KeyDown:
        case InputEventType::KeyUp: {
            const bool down = e.type == InputEventType::KeyDown;
            // Written before the event is raised, so a handler that reads the device finds the new
            // state.
            InputDevices::SetKey(e.key, down);
            onKey.Raise(e.key, down);
            return;
        }
        case InputEventType::FingerDown: {
            // A second down of a finger already on the screen means its up was lost:
            // end the old touch first, so trackers never hold a finger that is gone.
            if (FindFinger(e.finger)) Dispatch(InputEvent{InputEventType::FingerUp, e.finger, e.position, {}});
            // If the primary finger goes down twice, the up dispatched above has cleared primary_,
            // so the same finger takes it again here, even while others are down.
            if (primary_ < 0) {
                primary_ = e.finger;
                pointer_ = e.position;
            }
            Finger f;
            f.index = e.finger;
            f.screenPosition = f.startScreenPosition = e.position;
            f.isActive = true;
            f.downFrame = Time::frameCount();
            fingers_.push_back(f);
            onFingerDown.Raise(f);
            return;
        }
        case InputEventType::FingerMove: {
            auto it =
                std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.index == e.finger; });
            if (it == fingers_.end()) return;  // a move without a down: nothing tracks it
            if (e.finger == primary_) pointer_ = e.position;
            // Needs the old position, so it comes before the overwrite: from (100, 100) to (130,
            // 90) gives (30, -10). It covers this one event, not the whole frame.
            it->delta = e.position - it->screenPosition;
            it->screenPosition = e.position;
            const Finger f = *it;
            onFingerMove.Raise(f);
            return;
        }
        case InputEventType::FingerUp: {
            auto it =
                std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.index == e.finger; });
            if (it == fingers_.end()) return;
            if (e.finger == primary_) pointer_ = e.position;
            Finger f = *it;
            // The finger leaves the list before onFingerUp, so handlers no longer find it among
            // the active ones; the copy carries its last movement.
            fingers_.erase(it);
            f.delta = e.position - f.screenPosition;
            f.screenPosition = e.position;
            f.isActive = false;
            onFingerUp.Raise(f);
            // Handlers of the up still see it as the primary one.
            if (e.finger == primary_) primary_ = -1;
            return;
        }
    }
}

void InputSystem::OnInput(Scene&) {
    // Must come before Take, or scripted events would arrive a frame late.
    if (script_) script_->FeedNextFrame();
    for (const InputEvent& e : InputQueue::Take()) Dispatch(e);
    onAfterEvents.Raise();
    InputAction::UpdateAll();
}

}  // namespace engine::input
