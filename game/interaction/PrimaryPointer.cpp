#include "game/interaction/PrimaryPointer.h"

#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/time/Time.h"

namespace game {

PrimaryPointer::PrimaryPointer(engine::Scene& scene) : scene_(scene) {
    auto& input = scene.System<engine::input::InputSystem>();
    // The two systems go with the same scene in no fixed order: the handles end the
    // subscriptions with this one, and outliving the input system is safe.
    auto* system = &input;
    down_ = input.onFingerDown.Subscribe([this, system](const engine::input::Finger& f) {
        if (f.index != system->primaryFinger()) return;
        downFrame_ = engine::Time::frameCount();
        held_ = true;
    });
    up_ = input.onFingerUp.Subscribe([this, system](const engine::input::Finger& f) {
        if (f.index != system->primaryFinger()) return;
        upFrame_ = engine::Time::frameCount();
        held_ = false;
    });
}

PrimaryPointer::~PrimaryPointer() = default;

PrimaryPointer* PrimaryPointer::Current() {
    engine::Scene* scene = engine::Scene::Current();
    return scene ? &scene->System<PrimaryPointer>() : nullptr;
}

bool PrimaryPointer::WentDownThisFrame() const { return downFrame_ == engine::Time::frameCount(); }
bool PrimaryPointer::ReleasedThisFrame() const { return upFrame_ == engine::Time::frameCount(); }
bool PrimaryPointer::IsHeld() const { return held_; }

engine::Vec2 PrimaryPointer::Position() const {
    const auto* input = scene_.FindSystem<engine::input::InputSystem>();
    return input ? input->pointerPosition() : engine::Vec2{0};
}

}  // namespace game
