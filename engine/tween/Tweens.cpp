/*
 * Builds the ready-made transform tweens, paths and sequences, and finds or kills them by target.
 * A transform tween is two closures: one reads the start value when the tween first passes its
 * delay, the other applies eased progress to it at each step. OnTransform wraps them in a core
 * tied to the transform and its object, and Start gives that core the default ease and hands it to
 * the scene's TweenSystem. The system does the stepping from then on, so nothing moves during the
 * call itself.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenSystem.h"

namespace engine::tween {

namespace {
Ease g_defaultEase = Ease::OutQuad;

Scene* SceneOf(const Transform* t) { return t && t->gameObject() ? t->gameObject()->scene() : nullptr; }

// An object that is neither a GameObject nor a Component has no scene to ask, so the current one
// is used.
Scene* SceneOf(const Object* o) {
    if (const auto* go = dynamic_cast<const GameObject*>(o)) return go->scene();
    if (const auto* c = dynamic_cast<const Component*>(o)) return c->gameObject() ? c->gameObject()->scene() : nullptr;
    return Scene::Current();
}

// A tween of a transform: targets it, stops with its object.
Tween OnTransform(Transform* t, float duration, std::function<void()> capture, std::function<void(float)> apply) {
    // The empty handle still accepts a whole chain of setters, which then do nothing.
    if (!t) {
        Log::Warning("A tween was asked for a missing transform");
        return {};
    }
    auto core = std::make_shared<ValueTweenCore>(duration, std::move(capture), std::move(apply));
    core->target = t;
    // The closures hold a raw pointer; through this link the core stops before calling them once
    // the object is destroyed.
    core->Link(t->gameObject());
    return Start(std::move(core), SceneOf(t));
}

Tween Move(Transform* t, const Vec3& to, float duration, bool local) {
    // Shared, because the two closures are stored apart and both need the same value. It is filled
    // at the first step, so a delayed or sequenced move starts from wherever the transform is by
    // then.
    auto from = std::make_shared<Vec3>();
    return OnTransform(
        t, duration, [t, from, local] { *from = local ? t->localPosition() : t->position(); },
        [t, from, to, local](float e) {
            const Vec3 p = detail::Mix(*from, to, e);
            local ? t->SetLocalPosition(p) : t->SetPosition(p);
        });
}

Tween Rotate(Transform* t, const Quat& to, float duration, bool local) {
    auto from = std::make_shared<Quat>();
    return OnTransform(
        t, duration, [t, from, local] { *from = local ? t->localRotation() : t->rotation(); },
        [t, from, to, local](float e) {
            // glm's slerp takes the shorter arc.
            const Quat q = glm::slerp(*from, to, e);
            local ? t->SetLocalRotation(q) : t->SetRotation(q);
        });
}

Tween Jump(Transform* t, const Vec3& to, float power, int jumps, float duration, bool local) {
    auto from = std::make_shared<Vec3>();
    const int n = std::max(jumps, 1);
    return OnTransform(
        t, duration, [t, from, local] { *from = local ? t->localPosition() : t->position(); },
        [t, from, to, power, n, local](float e) {
            Vec3 p = detail::Mix(*from, to, e);
            // Each hop is a parabola over its share of the run, zero at both of its ends.
            const float run = std::clamp(e, 0.f, 1.f) * static_cast<float>(n);
            const float phase = run - std::floor(run);
            // The hop is added to the straight line, and 4 * phase * (1 - phase) peaks at 1. With
            // 2 jumps, e = 0.25 gives run 0.5 and phase 0.5, a lift of the full power; at e = 1,
            // run is 2 and phase 0, so the jump lands on its target.
            p.y += power * 4.f * phase * (1.f - phase);
            local ? t->SetLocalPosition(p) : t->SetPosition(p);
        });
}
}  // namespace

void SetDefaultEase(Ease ease) { g_defaultEase = ease; }
Ease DefaultEase() { return g_defaultEase; }

Tween Start(std::shared_ptr<TweenCore> core, Scene* scene) {
    // Replaces any ease already on the core, so a caller's own choice has to come afterwards
    // through SetEase. A later change of the default does not reach this tween.
    core->ease = g_defaultEase;
    if (scene) scene->System<TweenSystem>().Add(core);
    else Log::Error("No scene to play a tween in; it will not run");
    return Tween(std::move(core));
}

Scene* detail::CurrentScene() { return Scene::Current(); }

Tween DOMove(Transform* t, const Vec3& to, float duration) { return Move(t, to, duration, false); }
Tween DOLocalMove(Transform* t, const Vec3& to, float duration) { return Move(t, to, duration, true); }
// The angles name a final orientation, not an amount of turning: from no rotation, three quarters
// of a turn about one axis plays as a quarter turn the other way.
Tween DORotate(Transform* t, const Vec3& e, float duration) { return Rotate(t, math::Euler(e), duration, false); }
Tween DOLocalRotate(Transform* t, const Vec3& e, float duration) { return Rotate(t, math::Euler(e), duration, true); }
Tween DORotateQuaternion(Transform* t, const Quat& q, float duration) {
    // Slerp needs unit quaternions, and the caller's may have another length.
    return Rotate(t, glm::normalize(q), duration, false);
}
Tween DOLocalRotateQuaternion(Transform* t, const Quat& q, float duration) {
    return Rotate(t, glm::normalize(q), duration, true);
}

Tween DOScale(Transform* t, const Vec3& to, float duration) {
    auto from = std::make_shared<Vec3>();
    return OnTransform(
        t, duration, [t, from] { *from = t->localScale(); },
        [t, from, to](float e) { t->SetLocalScale(detail::Mix(*from, to, e)); });
}
Tween DOScale(Transform* t, float to, float duration) { return DOScale(t, Vec3(to), duration); }

Tween DOJump(Transform* t, const Vec3& to, float power, int jumps, float duration) {
    return Jump(t, to, power, jumps, duration, false);
}
Tween DOLocalJump(Transform* t, const Vec3& to, float power, int jumps, float duration) {
    return Jump(t, to, power, jumps, duration, true);
}

// Strength of a punch at progress p, with vibrato as the number of half swings. With vibrato 2 and
// elasticity 0.5, p = 0.25 gives 1 * 0.75 = 0.75, and p = 0.75 gives -0.5 * 0.25 = -0.125.
// Elasticity 0 removes the swing to the opposite side.
float PunchWave(float p, int vibrato, float elasticity) {
    if (p <= 0 || p >= 1) return 0;
    const float swings = static_cast<float>(std::max(vibrato, 1));
    float s = std::sin(std::numbers::pi_v<float> * swings * p);
    if (s < 0) s *= std::clamp(elasticity, 0.f, 1.f);
    return s * (1 - p);  // dies away linearly so it settles exactly on the start
}

Tween DOPunchPosition(Transform* t, const Vec3& punch, float duration, int vibrato, float elasticity) {
    auto from = std::make_shared<Vec3>();
    return OnTransform(
        t, duration, [t, from] { *from = t->localPosition(); },
        [t, from, punch, vibrato, elasticity](float e) {
            t->SetLocalPosition(*from + punch * PunchWave(e, vibrato, elasticity));
        });
}

Tween DOPunchScale(Transform* t, const Vec3& punch, float duration, int vibrato, float elasticity) {
    auto from = std::make_shared<Vec3>();
    return OnTransform(
        t, duration, [t, from] { *from = t->localScale(); },
        [t, from, punch, vibrato, elasticity](float e) {
            t->SetLocalScale(*from + punch * PunchWave(e, vibrato, elasticity));
        });
}

Tween DOPunchRotation(Transform* t, const Vec3& punch, float duration, int vibrato, float elasticity) {
    auto from = std::make_shared<Quat>();
    return OnTransform(
        t, duration, [t, from] { *from = t->localRotation(); },
        [t, from, punch, vibrato, elasticity](float e) {
            // Multiplied on the right, so the punch turns about the transform's own axes as they
            // stood at the start.
            t->SetLocalRotation(*from * math::Euler(punch * PunchWave(e, vibrato, elasticity)));
        });
}

namespace {
// A path flattened to a polyline with its length so far at each vertex; `waypoint`
// is, for each vertex, the index of the last given point at or before it.
struct PathState {
    std::vector<Vec3> vertices;
    std::vector<float> along;
    std::vector<int> waypoint;
    int reached = -1;
};

// With the start away from the first of two points and 2 samples per curve, the waypoint list
// becomes -1, -1, 0, 0, 1. With no points the path is the start alone.
void BuildPath(PathState& s, const Vec3& start, const std::vector<Vec3>& points, PathType type, int resolution) {
    // Control points: the start (unless it already is the first point), then the points;
    // control index 0 stands for "before the first point" when the start was added.
    std::vector<Vec3> c;
    std::vector<int> index;
    if (points.empty() || glm::length(points.front() - start) > 1e-5f) {
        c.push_back(start);
        index.push_back(-1);
    }
    for (size_t i = 0; i < points.size(); ++i) {
        c.push_back(points[i]);
        index.push_back(static_cast<int>(i));
    }
    s.vertices = {c.front()};
    s.waypoint = {index.front()};
    const int samples = type == PathType::CatmullRom ? std::max(resolution, 1) : 1;
    for (size_t i = 0; i + 1 < c.size(); ++i) {
        // The curve needs a neighbour on both sides of a segment; at either end of the path the
        // end point is repeated.
        const Vec3& p0 = c[i == 0 ? 0 : i - 1];
        const Vec3& p3 = c[std::min(i + 2, c.size() - 1)];
        for (int k = 1; k <= samples; ++k) {
            const float u = static_cast<float>(k) / static_cast<float>(samples);
            // The last sample is the control point itself, not a computed one, so the path goes
            // exactly through the given points.
            s.vertices.push_back(type == PathType::CatmullRom && k < samples
                                     ? math::CatmullRom(p0, c[i], c[i + 1], p3, u)
                                     : (k == samples ? c[i + 1] : c[i]));
            s.waypoint.push_back(k == samples ? index[i + 1] : index[i]);
        }
    }
    // Length so far lets DOPath place by distance, so speed does not depend on how far apart the
    // points lie.
    s.along.assign(s.vertices.size(), 0.f);
    for (size_t i = 1; i < s.vertices.size(); ++i)
        s.along[i] = s.along[i - 1] + glm::length(s.vertices[i] - s.vertices[i - 1]);
}
}  // namespace

Quat PathOrientation(PathMode mode, const Vec3& d, const Quat& current) {
    constexpr float kTiny = 1e-6f;
    switch (mode) {
        case PathMode::Ignore: return current;
        case PathMode::Full3D: return glm::length(d) > kTiny ? math::LookRotation(d) : current;
        case PathMode::TopDown2D: {
            const Vec3 flat{d.x, 0.f, d.z};
            return glm::length(flat) > kTiny ? math::LookRotation(flat) : current;
        }
        case PathMode::Sidescroller2D: {
            if (std::hypot(d.x, d.y) <= kTiny) return current;
            // Turns the local x axis onto d within the xy plane: d = (0, 1, 0) gives a quarter
            // turn.
            return glm::angleAxis(std::atan2(d.y, d.x), Vec3{0, 0, 1});
        }
    }
    return current;
}

Tween DOPath(Transform* t, std::vector<Vec3> points, float duration, PathType type, int resolution,
             std::function<void(int)> onWaypoint, PathMode mode) {
    auto state = std::make_shared<PathState>();
    return OnTransform(
        t, duration,
        [t, state, points = std::move(points), type, resolution] {
            BuildPath(*state, t->position(), points, type, resolution);
            state->reached = -1;  // a path that starts on its first point reports it at once
        },
        [t, state, onWaypoint, mode](float e) {
            const PathState& s = *state;
            const float total = s.along.back();
            // Clamped, so an ease that overshoots waits at the end of the path and does not leave
            // it.
            const float d = std::clamp(e, 0.f, 1.f) * total;
            size_t i = 1;
            while (i + 1 < s.vertices.size() && s.along[i] < d) ++i;
            Vec3 p = s.vertices.front();
            int passed = s.waypoint.front();
            if (s.vertices.size() > 1) {
                // With along = 0, 4, 10 and d = 7, the search stops at i = 2 and u is (7 - 4) / 6
                // = 0.5, so the last point passed is that of vertex 1. A segment without length
                // counts as fully passed, which avoids a division by zero.
                const float len = s.along[i] - s.along[i - 1];
                const float u = len > 0 ? std::clamp((d - s.along[i - 1]) / len, 0.f, 1.f) : 1.f;
                p = s.vertices[i - 1] + (s.vertices[i] - s.vertices[i - 1]) * u;
                passed = u >= 1.f ? s.waypoint[i] : s.waypoint[i - 1];
            }
            t->SetPosition(p);
            // The direction is that of the segment as built, so a Yoyo loop runs backwards without
            // turning round.
            if (mode != PathMode::Ignore && s.vertices.size() > 1)
                t->SetRotation(PathOrientation(mode, s.vertices[i] - s.vertices[i - 1], t->rotation()));
            // Report each point passed once, in order, even when a frame passes several.
            while (state->reached < passed) {
                // This only rises, so moving back along the path reports no point a second time.
                ++state->reached;
                if (onWaypoint && state->reached >= 0) onWaypoint(state->reached);
            }
        });
}

Sequence NewSequence() { return NewSequence(Scene::Current()); }

Sequence NewSequence(Scene* scene) {
    auto core = std::make_shared<SequenceCore>();
    // The core is handed over while still empty. Parts have to be placed before the system's first
    // step, as an empty sequence has no duration and completes there.
    Start(core, scene);
    return Sequence(std::move(core));
}

// Targets are matched by address, and OnTransform stores the transform's, so pass the transform
// itself to reach its tweens. Without a scene or a tween system there is nothing to kill, and the
// result is 0.
int Kill(const Transform* target, bool complete) {
    Scene* scene = SceneOf(target);
    auto* sys = scene ? scene->FindSystem<TweenSystem>() : nullptr;
    return sys ? sys->Kill(target, complete) : 0;
}

// Searches just the scene SceneOf gives for the target; a tween aimed at it but played in another
// scene is not found.
int Kill(const Object* target, bool complete) {
    Scene* scene = target ? SceneOf(target) : nullptr;
    auto* sys = scene ? scene->FindSystem<TweenSystem>() : nullptr;
    return sys ? sys->Kill(target, complete) : 0;
}

bool IsTweening(const Transform* target) {
    Scene* scene = SceneOf(target);
    auto* sys = scene ? scene->FindSystem<TweenSystem>() : nullptr;
    return sys && sys->IsTweening(target);
}

// A paused tween does not count, though Kill would still end it.
bool IsTweening(const Object* target) {
    Scene* scene = target ? SceneOf(target) : nullptr;
    auto* sys = scene ? scene->FindSystem<TweenSystem>() : nullptr;
    return sys && sys->IsTweening(target);
}

}  // namespace engine::tween
