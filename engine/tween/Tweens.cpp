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

Scene* SceneOf(const Object* o) {
    if (const auto* go = dynamic_cast<const GameObject*>(o)) return go->scene();
    if (const auto* c = dynamic_cast<const Component*>(o)) return c->gameObject() ? c->gameObject()->scene() : nullptr;
    return Scene::Current();
}

// A tween of a transform: targets it, stops with its object.
Tween OnTransform(Transform* t, float duration, std::function<void()> capture, std::function<void(float)> apply) {
    if (!t) {
        Log::Warning("A tween was asked for a missing transform");
        return {};
    }
    auto core = std::make_shared<ValueTweenCore>(duration, std::move(capture), std::move(apply));
    core->target = t;
    core->Link(t->gameObject());
    return Start(std::move(core), SceneOf(t));
}

Tween Move(Transform* t, const Vec3& to, float duration, bool local) {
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
            p.y += power * 4.f * phase * (1.f - phase);
            local ? t->SetLocalPosition(p) : t->SetPosition(p);
        });
}
}  // namespace

void SetDefaultEase(Ease ease) { g_defaultEase = ease; }
Ease DefaultEase() { return g_defaultEase; }

Tween Start(std::shared_ptr<TweenCore> core, Scene* scene) {
    core->ease = g_defaultEase;
    if (scene) scene->System<TweenSystem>().Add(core);
    else Log::Warning("No scene to play a tween in; it will not run");
    return Tween(std::move(core));
}

Scene* detail::CurrentScene() { return Scene::Current(); }

Tween DOMove(Transform* t, const Vec3& to, float duration) { return Move(t, to, duration, false); }
Tween DOLocalMove(Transform* t, const Vec3& to, float duration) { return Move(t, to, duration, true); }
Tween DORotate(Transform* t, const Vec3& e, float duration) { return Rotate(t, math::Euler(e), duration, false); }
Tween DOLocalRotate(Transform* t, const Vec3& e, float duration) { return Rotate(t, math::Euler(e), duration, true); }
Tween DORotateQuaternion(Transform* t, const Quat& q, float duration) { return Rotate(t, glm::normalize(q), duration, false); }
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
            t->SetLocalRotation(*from * math::Euler(punch * PunchWave(e, vibrato, elasticity)));
        });
}

Sequence NewSequence() {
    auto core = std::make_shared<SequenceCore>();
    Start(core, Scene::Current());
    return Sequence(std::move(core));
}

int Kill(const Transform* target, bool complete) {
    Scene* scene = SceneOf(target);
    auto* sys = scene ? scene->FindSystem<TweenSystem>() : nullptr;
    return sys ? sys->Kill(target, complete) : 0;
}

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

bool IsTweening(const Object* target) {
    Scene* scene = target ? SceneOf(target) : nullptr;
    auto* sys = scene ? scene->FindSystem<TweenSystem>() : nullptr;
    return sys && sys->IsTweening(target);
}

}  // namespace engine::tween
