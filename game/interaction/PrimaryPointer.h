#pragma once
// The primary pointer (the first finger down: the mouse, or the first touch, whatever its
// number) as the interaction code asks about it: went down this frame, released this
// frame, held, and where it is. A second finger (on a stick) changes none of it.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/SceneSystem.h"
#include "engine/events/Event.h"

namespace engine {
class Scene;
}

namespace game {

class PrimaryPointer : public engine::SceneSystem {
public:
    explicit PrimaryPointer(engine::Scene& scene);
    ~PrimaryPointer() override;

    // The one of the current scene (made on first use); nullptr without a scene.
    static PrimaryPointer* Current();

    bool WentDownThisFrame() const;
    bool ReleasedThisFrame() const;
    bool IsHeld() const;
    engine::Vec2 Position() const;

private:
    engine::Scene& scene_;
    long downFrame_ = -1;
    long upFrame_ = -1;
    bool held_ = false;
    engine::Subscription down_, up_;
};

}  // namespace game
