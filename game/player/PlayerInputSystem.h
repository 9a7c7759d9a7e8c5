#pragma once
// Hands the player body its move vector, its look vector and the look rate. Both vectors
// come from the "Inputs" action set, except in the one-stick layout, where the look comes
// from the drag area's notices instead of the "Rotate" action.
#include <memory>

#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "game/core/Singleton.h"
#include "game/player/Inputs.h"

namespace game {

class DataSaver;

class PlayerInputSystem : public Singleton<PlayerInputSystem> {
    ENGINE_COMPONENT(PlayerInputSystem)
public:
    // With true when the one-stick layout is chosen; never without a handler.
    static inline engine::Event<bool> e_OnControllerTypeChanged = engine::Event<bool>::WithEmptyHandler();

    std::unique_ptr<::game::Inputs> Inputs;
    bool IsAlternativeRotationControllerEnabled = false;
    engine::Vec2 customPlayerRotation{0};
    float baseRotationAngle = 120.f;
    float innerRotationFactor = 1.f;
    float DragRotationFactor = 1.3f;

    void Configure(engine::Fields& f) override;

    void HandleInputs(bool areInputsEnabled);
    engine::Vec2 GetPlayerMovementInput() const;
    // In the one-stick layout the drag look gathered since the last read, then zero.
    engine::Vec2 GetPlayerRotationInput();
    // Degrees per second at full deflection.
    float RotationInputSensitivity() const { return baseRotationAngle * innerRotationFactor; }
    float InnerRotationFactor() const { return innerRotationFactor; }
    void OnPlayerRotationControllerDrag(engine::Vec2 dragDelta);
    void ChangeControllerType(bool alternate);
    void ChangeRotationSensitivity(float newFactor) { innerRotationFactor = newFactor; }
    // The saved layout and look sensitivity, applied once the save has loaded; the
    // settings screen applies a confirmed change through the same operation.
    void ApplySavedSettings(DataSaver& saver);

protected:
    void OnDataLoaded();
    void AwakeSingleton() override;
    void Start() override;
    void OnDestroy() override;

private:
};

}  // namespace game
