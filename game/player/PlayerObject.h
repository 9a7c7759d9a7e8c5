#pragma once
// The player's first-person body on a character controller: every frame the move vector
// of the touch controls walks it at a fixed speed with a small head bob and step sounds,
// and the look vector turns the body (yaw) and the camera (clamped pitch). It can glide to
// a fixed place, have its controls locked, be kept within a radius of a point, widen its
// collider while it carries something and show one hand tool out of a set.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/player/PlayerTool.h"

namespace engine {
class CharacterController;
class Collider;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class FuelType;
class PlayerTool;

class PlayerObject : public engine::Component {
    ENGINE_COMPONENT(PlayerObject)
public:
    engine::Ref<engine::CharacterController> _controller;
    engine::Ref<engine::GameObject> _cameraTransform;
    engine::Ref<engine::GameObject> _playerHeadTransform;
    float _yLookMaxAngle = 80.f;
    float _playerBaseSpeed = 3.f;
    float _headBobTargetRotationZ = 1.f;
    float _headBobDurationTime = 0.6f;
    engine::Ref<engine::GameObject> _camera;
    std::vector<engine::Ref<PlayerTool>> tools;
    engine::Ref<PlayerTool> currentTool;
    engine::Vec2 _playerMovementInput{0};
    engine::Vec2 _playerRotationInput{0};
    float _playerCurrentSpeed = 0;
    bool _isLeftHeadBobTurn = false;
    bool inputLocked = false;
    float moveSpeed = 3.f;
    engine::Ref<engine::Collider> collid;
    engine::Ref<engine::GameObject> requiredPoint;
    float requiredDistance = 0;

    void Configure(engine::Fields& f) override;

    engine::Transform* CameraTransform() const;
    engine::GameObject* Camera() const { return _camera.get(); }
    PlayerTool* CurrentTool() const { return currentTool.get(); }

    void LockControls() { inputLocked = true; }
    void UnlockControls() { inputLocked = false; }
    // Glides to the place and heading of tr; the controls stay as they are.
    void MoveTo(engine::Transform* tr);
    void SetRequiredPointDistance(engine::GameObject* point, float distance);
    void ClearRequiredPoint() { requiredPoint = nullptr; }
    // A carried object needs a wider body so it does not go into walls.
    void PrepareForGrabbed(bool flag);
    // The body's collider is off for a second so a thrown object leaves it freely.
    void HandleThrow();
    void HideCurrentTool();
    template <class T>
    void ShowTool() {
        for (auto& tool : tools)
            if (auto* t = dynamic_cast<T*>(tool.get())) {
                currentTool = tool;
                t->SetActive(true);
                return;
            }
    }
    // The first nozzle that fits the fuel, its hose led to the pump's line point.
    void ShowFuelPistol(engine::GameObject* gasPumpLinePoint, const FuelType* fuelType);
    void StartToolUse();
    void StopToolUse();
    void SetCameraActive(bool value);

    // Seconds MoveTo takes from here to tr.
    float MoveDuration(const engine::Transform* tr) const;

protected:
    void Start() override;
    void Update() override;

private:
    void HandleMovement();
    void HandleRotation();
    void HandleHeadBob();
    bool IsPositionAllowed(const engine::Vec3& position) const;
    engine::Routine ScheduledColliderOn();

    engine::RoutineHandle colliderOnRoutine_ = {};
};

}  // namespace game
