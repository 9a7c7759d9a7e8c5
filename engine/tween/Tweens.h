#pragma once
// Making tweens. Each function starts a tween in the scene of its target (the current
// scene for getter/setter tweens) and returns its handle. Start values are read when
// the tween first steps, after its delay. Transform tweens target the transform: a
// per-target kill of it stops them, and they stop silently once its object is destroyed.
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class Scene;
}

namespace engine::tween {

// The ease of tweens that set none (quadratic out unless changed).
void SetDefaultEase(Ease ease);
Ease DefaultEase();

// Position, world and local.
Tween DOMove(Transform* t, const Vec3& to, float duration);
Tween DOLocalMove(Transform* t, const Vec3& to, float duration);
// Rotation by the shortest way to the end rotation, world and local.
Tween DORotate(Transform* t, const Vec3& toEulerDegrees, float duration);
Tween DOLocalRotate(Transform* t, const Vec3& toEulerDegrees, float duration);
Tween DORotateQuaternion(Transform* t, const Quat& to, float duration);
Tween DOLocalRotateQuaternion(Transform* t, const Quat& to, float duration);
// Local scale.
Tween DOScale(Transform* t, const Vec3& to, float duration);
Tween DOScale(Transform* t, float to, float duration);
// Moves to `to` while hopping `jumps` times, each arc rising `power` above the
// straight line; the ease shapes the whole run. Ends exactly at `to`.
Tween DOJump(Transform* t, const Vec3& to, float power, int jumps, float duration);
Tween DOLocalJump(Transform* t, const Vec3& to, float power, int jumps, float duration);
// Shakes out towards start + punch and back, `vibrato` half-swings that die away;
// elasticity 0..1 is how far each back-swing passes the start. Ends at the start.
Tween DOPunchPosition(Transform* t, const Vec3& punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOPunchScale(Transform* t, const Vec3& punch, float duration, int vibrato = 10, float elasticity = 1);
// Punch of the local rotation by Euler degrees about the object's own axes.
Tween DOPunchRotation(Transform* t, const Vec3& punchDegrees, float duration, int vibrato = 10, float elasticity = 1);

// Along a path through `points` at an even speed (the ease shapes the run), from the
// position the transform has when it starts. Catmull-Rom paths pass smoothly through
// each point, `resolution` samples per segment. onWaypoint gets the index in `points`
// of each point passed.
// The path mode turns the transform along the way: Ignore leaves its rotation alone,
// Full3D points its forward axis along the path, TopDown2D turns it about the up axis
// only (forward along the path seen from above), Sidescroller2D turns it about the
// z axis only (its right axis along the path in the x-y plane).
enum class PathType { Linear, CatmullRom };
enum class PathMode { Ignore, Full3D, TopDown2D, Sidescroller2D };
NLOHMANN_JSON_SERIALIZE_ENUM(PathType, {{PathType::Linear, "Linear"}, {PathType::CatmullRom, "CatmullRom"}})
NLOHMANN_JSON_SERIALIZE_ENUM(PathMode, {{PathMode::Ignore, "Ignore"},
                                        {PathMode::Full3D, "Full3D"},
                                        {PathMode::TopDown2D, "TopDown2D"},
                                        {PathMode::Sidescroller2D, "Sidescroller2D"}})
Tween DOPath(Transform* t, std::vector<Vec3> points, float duration, PathType type = PathType::Linear,
             int resolution = 10, std::function<void(int)> onWaypoint = nullptr, PathMode mode = PathMode::Ignore);
// The rotation that faces `direction` in a path mode; `current` where the mode (or a
// direction it cannot use) leaves the rotation as it is.
Quat PathOrientation(PathMode mode, const Vec3& direction, const Quat& current);

// Offset of a punch at eased progress p (0 at both ends).
float PunchWave(float p, int vibrato, float elasticity);

// Any value with a getter and a setter: float, Vec2, Vec3, Vec4 or Color (the UI
// fades alpha this way). Give it a target or a link when the setter uses an object.
template <class T>
Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
         const T& to, float duration);
template <class T>
Tween To(Scene* scene, std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(T)>> setter, const T& to, float duration);

Sequence NewSequence();
// In a given scene (a component passes its scene()), whichever scene is current.
Sequence NewSequence(Scene* scene);

// Kills every tween whose target is `target`; returns how many.
int Kill(const Transform* target, bool complete = false);
int Kill(const Object* target, bool complete = false);
bool IsTweening(const Transform* target);
bool IsTweening(const Object* target);

// Internal: starts a made tween in a scene with the default ease.
Tween Start(std::shared_ptr<TweenCore> core, Scene* scene);

namespace detail {
inline float Mix(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Mix(const Vec2& a, const Vec2& b, float t) { return a + (b - a) * t; }
inline Vec3 Mix(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
inline Vec4 Mix(const Vec4& a, const Vec4& b, float t) { return a + (b - a) * t; }
inline Color Mix(const Color& a, const Color& b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}
Scene* CurrentScene();
}  // namespace detail

template <class T>
Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
         const T& to, float duration) {
    return To<T>(detail::CurrentScene(), std::move(getter), std::move(setter), to, duration);
}

template <class T>
Tween To(Scene* scene, std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(T)>> setter, const T& to, float duration) {
    if (!getter || !setter) return {};
    auto from = std::make_shared<T>();
    auto core = std::make_shared<ValueTweenCore>(
        duration, [from, getter] { *from = getter(); },
        [from, setter, to](float e) { setter(detail::Mix(*from, to, e)); });
    return Start(std::move(core), scene);
}

}  // namespace engine::tween
