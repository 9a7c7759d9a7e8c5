#pragma once
// A per-scene service that takes part in the frame (physics, navigation, tweens,
// input, rendering). The scene owns its systems and calls them in frame order.
namespace engine {

class Component;
class GameObject;
class Scene;

class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    // Lower runs first within each phase.
    virtual int Order() const { return 0; }
    virtual void OnInput(Scene&) {}
    virtual void OnFixedStep(Scene&, float /*fixedDelta*/) {}
    virtual void OnBeforeUpdate(Scene&) {}
    // After the routines of the frame (tweens run here).
    virtual void OnAfterRoutines(Scene&, float /*deltaTime*/) {}
    virtual void OnAfterLateUpdate(Scene&) {}
    virtual void OnRender(Scene&) {}
    // A component is about to be removed for good.
    virtual void OnComponentRemoved(Component*) {}
};

}  // namespace engine
