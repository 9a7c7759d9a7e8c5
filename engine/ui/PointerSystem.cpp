/*
 * Turns finger events into presses, drags and clicks on widgets. Each step casts a ray through the
 * drawing-order walk and updates the pointer's entry in pointers_, which lives from PointerDown to
 * PointerUp. The press fixes which objects get the later release and drags, wherever the pointer
 * moves. Handlers run in the middle of these steps and may change the pointer or the scene, so
 * targets are read again after calls.
 */
#include "engine/ui/PointerSystem.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

PointerSystem::PointerSystem(Scene& scene) : scene_(scene) {
    auto& input = scene.System<input::InputSystem>();
    // The two systems go with the same scene in no fixed order: the handles end the
    // subscriptions with this one, and outliving the input system is safe.
    down_ = input.onFingerDown.Subscribe([this](const input::Finger& f) { PointerDown(f.index, f.screenPosition); });
    move_ = input.onFingerMove.Subscribe([this](const input::Finger& f) { PointerMove(f.index, f.screenPosition); });
    up_ = input.onFingerUp.Subscribe([this](const input::Finger& f) { PointerUp(f.index, f.screenPosition); });
}

PointerSystem::~PointerSystem() = default;

std::vector<Canvas*> PointerSystem::RootCanvases() const {
    std::vector<Canvas*> out;
    for (Canvas* c : Registry<Canvas>::Of(scene_))
        if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    // Stable, so canvases with equal sortingOrder keep their registry order from one call to the
    // next.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

Vec2 PointerSystem::pointerPosition() const {
    const auto* input = scene_.FindSystem<input::InputSystem>();
    return input ? input->pointerPosition() : Vec2{0};
}

// Collects hits back to front and reverses them at the end. An object that is no target is skipped
// by itself; its children are still visited and may be hit.
std::vector<RaycastResult> PointerSystem::RaycastAll(const Vec2& p) const {
    std::vector<RaycastResult> hits;
    ForEachInDrawOrder([&](const Visit& v) {
        if (!v.blocksRaycasts) return;
        if (v.clipped && !v.clip.Contains(p)) return;
        Component* target = nullptr;
        // The first live component that qualifies becomes the target. A graphic with raycastTarget
        // off is passed over, but a handler further on can still make the object a hit.
        for (const auto& c : v.object->components()) {
            if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
            if (auto* g = dynamic_cast<Graphic*>(c.get())) {
                if (g->raycastTarget) {
                    target = g;
                    break;
                }
            } else if (dynamic_cast<IEventSystemHandler*>(c.get())) {
                target = c.get();
                break;
            }
        }
        if (!target) return;
        // Layout is in canvas units and the point in pixels: at a scaleFactor of 2, a rectangle
        // from 10 to 60 covers pixels 20 to 120.
        const Rect r = ComputeLayout(v.object).rect;
        const float s = v.canvas->scaleFactor();
        const Rect screen{r.min * s, r.max * s};
        if (!screen.Contains(p)) return;
        hits.push_back({v.object, v.object->layer(), target, v.canvas, screen});
    });
    std::reverse(hits.begin(), hits.end());  // topmost first
    return hits;
}

const PointerEventData* PointerSystem::Pointer(int pointerId) const {
    const auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void PointerSystem::PointerDown(int id, const Vec2& position) {
    // A second press with the same id first ends the earlier one, so its widgets get their release
    // before the state is reset.
    if (pointers_.count(id)) PointerUp(id, position);
    PointerEventData& e = pointers_[id];
    e = PointerEventData{};
    e.pointerId = id;
    e.position = e.pressPosition = position;
    const auto hits = RaycastAll(position);
    GameObject* over = hits.empty() ? nullptr : hits.front().gameObject;
    e.pointerCurrentRaycast = over;
    e.pointerPressRaycast = over;
    e.eligibleForClick = true;
    // The nearest object up from the hit takes the press, so a label inside a button passes it to
    // the button. pointerPress and pointerDrag are filled in after these handlers have run.
    GameObject* press =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    // With no press handler, the nearest click handler is remembered instead, so that a widget
    // that takes only clicks can match on release.
    if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // A handler may have ended this pointer (or the scene's interface) meanwhile.
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    it->second.pointerPress = press;
    it->second.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
}

void PointerSystem::PointerMove(int id, const Vec2& position) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    PointerEventData& e = it->second;
    // Measured from the previous event, so it must come before the position is overwritten.
    e.delta = position - e.position;
    e.position = position;
    const auto hits = RaycastAll(position);
    e.pointerCurrentRaycast = hits.empty() ? nullptr : hits.front().gameObject;
    GameObject* drag = e.pointerDrag.get();
    if (!drag) return;
    // The distance counts from the press, not from the last move: with a threshold of 10, steps of
    // 4 pixels along a line start the drag on the third move, at 12, and that move's delta is
    // still 4.
    if (!e.dragging && glm::length(position - e.pressPosition) >= dragThreshold) {
        ExecuteEvents::BeginDrag(drag, e);
        e.dragging = true;
        // Only a press on a different object is let go. When one object takes both, it keeps the
        // press and can still be clicked on release.
        if (GameObject* press = e.pointerPress.get(); press && press != drag) {
            ExecuteEvents::PointerUp(press, e);
            e.eligibleForClick = false;
            e.pointerPress = nullptr;
        }
    }
    if (e.dragging) {
        // Fetched again, as the begin handler may have destroyed the target.
        if (GameObject* d = e.pointerDrag.get()) ExecuteEvents::Drag(d, e);
    }
}

void PointerSystem::PointerUp(int id, const Vec2& position) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    // The pointer is copied and erased before any handler runs, so handlers find it already up and
    // may press the same id again without harming this release.
    PointerEventData e = it->second;
    pointers_.erase(it);
    e.delta = position - e.position;
    e.position = position;
    const auto hits = RaycastAll(position);
    GameObject* over = hits.empty() ? nullptr : hits.front().gameObject;
    e.pointerCurrentRaycast = over;
    GameObject* press = e.pointerPress.get();
    if (press) ExecuteEvents::PointerUp(press, e);
    GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // The click needs the release to lead up to the same object that took the press. It comes
    // after the release and before the end of a drag.
    if (press && e.eligibleForClick && press == clickTarget) ExecuteEvents::PointerClick(press, e);
    if (e.dragging) {
        if (GameObject* d = e.pointerDrag.get()) ExecuteEvents::EndDrag(d, e);
    }
}

bool PointerSystem::Click(const Vec2& position, int pointerId) {
    PointerDown(pointerId, position);
    // Must be read between the two steps, since PointerUp erases the entry; it is null if a press
    // handler already ended the pointer.
    const PointerEventData* e = Pointer(pointerId);
    const bool clickable =
        e && e->pointerPress &&
        e->pointerPress == ExecuteEvents::GetEventHandler<IPointerClickHandler>(e->pointerPressRaycast.get());
    PointerUp(pointerId, position);
    return clickable;
}

}  // namespace engine::ui
