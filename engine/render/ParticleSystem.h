#pragma once
// A simple particle emitter: particles leave the object's position in a cone around its
// forward axis, fall with gravity, shrink and fade from the start colour to the end
// colour over their life, and are drawn as camera-facing soft dots. The simulation runs
// in Update, so it behaves the same without a window.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class ParticleSystem : public Component {
    ENGINE_COMPONENT(ParticleSystem)
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0.1f;
    };

    float duration = 5.f;
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 1.f;
    float startSpeed = 2.f;
    float startSize = 0.1f;
    float endSizeFactor = 0.5f;
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    float gravityModifier = 0.f;
    float emissionRate = 10.f;  // per second
    float coneAngle = 25.f;     // degrees around forward
    int maxParticles = 500;

    void Configure(Fields& f) override;

    void Play();
    // Stops emitting; the particles in flight live out their life unless clear is set.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Emission on or off without restarting the effect; particles in flight live on.
    void SetEmission(bool enabled);
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Advances the simulation; Update calls it with the frame's delta time.
    void Simulate(float dt);
    Color ColorAt(const Particle& p) const;
    float SizeAt(const Particle& p) const;

protected:
    void Awake() override;
    void OnEnable() override;  // joins the scene's registry of its type
    void OnDisable() override;
    void Update() override;

private:
    void EmitOne();
    std::vector<Particle> particles_;
    std::mt19937 rng_{0x5eed1234u};  // own generator: particles never move the game's draws
    float time_ = 0;
    float emitAccumulator_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace engine
