#pragma once
// The interface's side of the fingers: every finger is a pointer. A press goes to the
// topmost widget under it that takes presses; moving past a small threshold starts a
// drag on the nearest widget that takes drags (a press on something else is then let
// go and will not click); a release over the widget that took the press is a click.
// RaycastAll tells what lies under a point, topmost first, with each object's layer.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/events/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Rect.h"

namespace engine {
class Component;
class Scene;
}  // namespace engine

namespace engine::ui {

class Canvas;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    int layer = 0;
    Component* target = nullptr;  // the graphic or widget that was hit
    Canvas* canvas = nullptr;
    Rect screenRect;
};

class PointerSystem : public SceneSystem {
public:
    explicit PointerSystem(Scene& scene);
    ~PointerSystem() override;
    int Order() const override { return -90; }

    // Pixels a pointer moves before a drag begins.
    float dragThreshold = 10.f;

    std::vector<RaycastResult> RaycastAll(const Vec2& screenPoint) const;
    // Where the pointer is: the latest finger event's position.
    Vec2 pointerPosition() const;

    // The pointer steps; the fingers of the input system drive them, and a headless
    // run or a test may call them directly.
    void PointerDown(int pointerId, const Vec2& position);
    void PointerMove(int pointerId, const Vec2& position);
    void PointerUp(int pointerId, const Vec2& position);
    // A press and release at one point; true when something took the click.
    bool Click(const Vec2& position, int pointerId = 0);

    bool IsPointerDown(int pointerId) const { return pointers_.count(pointerId) != 0; }
    const PointerEventData* Pointer(int pointerId) const;

    // Calls fn for every object of the scene's interfaces in drawing order (back to
    // front), with what drawing and the pointer need to know of it.
    struct Visit {
        GameObject* object;
        Canvas* canvas;
        float alpha;          // the groups' and views' opacity above and on it
        bool blocksRaycasts;  // no group or view above it keeps the pointer off
        bool clipped;         // inside a scroll list's rectangle
        Rect clip;            // in screen pixels
    };
    template <class F>
    void ForEachInDrawOrder(F&& fn) const;
    // The root canvases in drawing order.
    std::vector<Canvas*> RootCanvases() const;

private:
    Scene& scene_;
    std::map<int, PointerEventData> pointers_;
    Subscription down_, move_, up_;
};

}  // namespace engine::ui

#include "engine/ui/PointerSystemWalk.h"
