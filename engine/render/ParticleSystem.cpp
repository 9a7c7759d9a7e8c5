/*
 * Simulates particles on the CPU and keeps them in one list that Renderer::Render turns into
 * quads. Each frame Update calls Simulate, which moves and ages the particles, removes the expired
 * ones and then emits new ones. emitting_ says whether new particles come by themselves, while
 * playing_ also stays true as long as any are in flight.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/core/Registry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ParticleSystem)

void ParticleSystem::OnEnable() { Registry<ParticleSystem>::Join(this); }
void ParticleSystem::OnDisable() { Registry<ParticleSystem>::Leave(this); }

void ParticleSystem::Configure(Fields& f) {
    f("duration", duration)("looping", looping)("playOnAwake", playOnAwake)("startLifetime", startLifetime)(
        "startSpeed", startSpeed)("startSize", startSize)("endSizeFactor", endSizeFactor)("startColor", startColor)(
        "endColor", endColor)("gravityModifier", gravityModifier)("emissionRate", emissionRate)("coneAngle", coneAngle)(
        "maxParticles", maxParticles);
    maxParticles = std::clamp(maxParticles, 0, 100000);
    // A particle copies this lifetime, and ColorAt and SizeAt divide by it, so it must not be
    // zero.
    startLifetime = std::max(startLifetime, 0.001f);
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    playing_ = emitting_ = true;
    // Restarts the duration clock; particles already in flight stay.
    time_ = 0;
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
    // Without clear the system still counts as playing, and Simulate ends that once the last
    // particle has expired.
    playing_ = !particles_.empty();
}

void ParticleSystem::SetEmission(bool enabled) {
    // Unlike Play, this leaves time_ as it is.
    emitting_ = enabled;
    playing_ = enabled || !particles_.empty();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
    if (!particles_.empty()) playing_ = true;
}

void ParticleSystem::EmitOne() {
    // At the limit the request is dropped, not queued.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    // A direction uniformly inside the cone around forward.
    const float cosMax = std::cos(coneAngle * math::Deg2Rad);
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone's cap; an
    // even angle would crowd them around the axis. At 25 degrees cosMax is about 0.906, so cz lies
    // between 0.906 and 1.
    const float cz = 1.f - unit(rng_) * (1.f - cosMax);
    const float sz = std::sqrt(std::max(0.f, 1.f - cz * cz));
    const float phi = unit(rng_) * 6.2831853f;
    const Vec3 local{sz * std::cos(phi), sz * std::sin(phi), cz};
    Particle p;
    // Position and velocity are stored in world space, so moving the object later does not drag
    // along particles already released.
    p.position = transform()->position();
    p.velocity = transform()->rotation() * local * startSpeed;
    p.lifetime = startLifetime;
    p.size = startSize;
    particles_.push_back(p);
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    const Vec3 gravity{0, -9.81f * gravityModifier, 0};
    for (Particle& p : particles_) {
        // Velocity is updated first and the position uses the new value.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.age += dt;
    }
    // Expired particles go before new ones are emitted, which frees their places under
    // maxParticles in the same step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (emitting_) {
        time_ += dt;
        // Carries fractions of a particle between steps. At 10 per second and 0.016 s a step adds
        // 0.16, so the seventh step reaches 1.12, emits one and keeps 0.12.
        emitAccumulator_ += emissionRate * dt;
        while (emitAccumulator_ >= 1.f) {
            EmitOne();
            emitAccumulator_ -= 1.f;
        }
        if (!looping && time_ >= duration) emitting_ = false;
    }
    playing_ = emitting_ || !particles_.empty();
}

Color ParticleSystem::ColorAt(const Particle& p) const {
    const float t = std::clamp(p.age / p.lifetime, 0.f, 1.f);
    return {math::Lerp(startColor.r, endColor.r, t), math::Lerp(startColor.g, endColor.g, t),
            math::Lerp(startColor.b, endColor.b, t), math::Lerp(startColor.a, endColor.a, t)};
}

float ParticleSystem::SizeAt(const Particle& p) const {
    const float t = std::clamp(p.age / p.lifetime, 0.f, 1.f);
    // For a size of 0.1, an endSizeFactor of 0.5 and a quarter of the life gone, this gives 0.1 *
    // 0.875 = 0.0875.
    return p.size * math::Lerp(1.f, endSizeFactor, t);
}

}  // namespace engine
