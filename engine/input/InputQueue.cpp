#include "engine/input/InputQueue.h"

#include <utility>

namespace engine::input {
namespace {
std::vector<InputEvent>& Pending() {
    static std::vector<InputEvent> pending;
    return pending;
}
}  // namespace

// Nothing takes the events while no scene has an input system; a bound keeps a window
// that runs like that for hours from piling them up.
constexpr size_t kMaxPending = 4096;

void InputQueue::Push(InputEvent e) {
    auto& pending = Pending();
    if (pending.size() >= kMaxPending) pending.erase(pending.begin());
    pending.push_back(std::move(e));
}

void InputQueue::FingerDown(int finger, const Vec2& position) {
    Push({InputEventType::FingerDown, finger, position, {}});
}
void InputQueue::FingerMove(int finger, const Vec2& position) {
    Push({InputEventType::FingerMove, finger, position, {}});
}
void InputQueue::FingerUp(int finger, const Vec2& position) { Push({InputEventType::FingerUp, finger, position, {}}); }
void InputQueue::Key(std::string key, bool down) {
    Push({down ? InputEventType::KeyDown : InputEventType::KeyUp, 0, Vec2{0}, std::move(key)});
}

std::vector<InputEvent> InputQueue::Take() { return std::exchange(Pending(), {}); }
void InputQueue::Clear() { Pending().clear(); }

}  // namespace engine::input
