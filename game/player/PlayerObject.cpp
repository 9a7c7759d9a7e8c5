/*
 * Walks and turns the first-person body from the input system's two vectors, and handles glides,
 * throws, the carrying radius and the hand tools. Update runs movement and then rotation, and
 * skips both while the controls are locked. MoveTo writes to the same transforms through tweens
 * and does not lock anything, so a caller who wants an undisturbed glide has to lock the controls
 * first.
 */
#include "game/player/PlayerObject.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/Utils.h"
#include "game/expansion/fuel/FuelingPistolTool.h"
#include "game/player/PlayerInputSystem.h"
#include "game/sound/SoundEngine.h"

namespace game {

void PlayerObject::Configure(engine::Fields& f) {
    f("_controller", _controller)("_cameraTransform", _cameraTransform)("_playerHeadTransform", _playerHeadTransform)(
        "_yLookMaxAngle", _yLookMaxAngle)("_playerBaseSpeed", _playerBaseSpeed)(
        "_headBobTargetRotationZ", _headBobTargetRotationZ)("_headBobDurationTime", _headBobDurationTime)(
        "_camera", _camera)("tools", tools)("moveSpeed", moveSpeed);
}

engine::Transform* PlayerObject::CameraTransform() const {
    return _cameraTransform ? _cameraTransform->transform() : nullptr;
}

void PlayerObject::Start() {
    // A controller set through the fields wins; the one on this object is only the fallback.
    if (!_controller) _controller = GetComponent<engine::CharacterController>();
    collid = GetComponent<engine::Collider>();
    for (auto& tool : tools)
        if (tool) tool->SetActive(false);
}

void PlayerObject::Update() {
    if (inputLocked) return;
    HandleMovement();
    HandleRotation();
}

void PlayerObject::HandleMovement() {
    PlayerInputSystem* input = PlayerInputSystem::Instance();
    _playerMovementInput = input ? input->GetPlayerMovementInput() : engine::Vec2{0};
    // The test is on the squared length, so 1e-10 stands for a vector 0.00001 long. Leaving here
    // also skips the head bob and its step sound.
    if (glm::dot(_playerMovementInput, _playerMovementInput) < 1e-10f) return;
    _playerCurrentSpeed = _playerBaseSpeed;
    const engine::Transform* body = transform();
    // The length of the input scales the speed: (0, 0.5) at a base speed of 3 gives 1.5 along
    // forward.
    const engine::Vec3 velocity = body->forward() * _playerMovementInput.y * _playerCurrentSpeed +
                                  body->right() * _playerMovementInput.x * _playerCurrentSpeed;
    // Kept so that the step can be taken back if it ends outside the allowed circle.
    const engine::Vec3 remembered = transform()->position();
    if (_controller) _controller->SimpleMove(velocity);
    // A step past the leash is undone whole: no sliding along its circle.
    if (!IsPositionAllowed(transform()->position())) transform()->SetPosition(remembered);
    HandleHeadBob();
}

bool PlayerObject::IsPositionAllowed(const engine::Vec3& position) const {
    if (!requiredPoint) return true;
    const engine::Vec3 p = requiredPoint->transform()->position();
    // Height is left out, so the limit is an upright cylinder around the point. The comparison is
    // strict: with a distance of 5, offsets of 3 and 4 give exactly 5 and are refused.
    const engine::Vec2 d{position.x - p.x, position.z - p.z};
    return glm::length(d) < requiredDistance;
}

void PlayerObject::HandleRotation() {
    PlayerInputSystem* input = PlayerInputSystem::Instance();
    _playerRotationInput = input ? input->GetPlayerRotationInput() : engine::Vec2{0};
    if (glm::dot(_playerRotationInput, _playerRotationInput) < 1e-10f) return;
    // The pointer needs no check here: without an input system the vector is zero and the method
    // has already returned.
    const float s = input->RotationInputSensitivity();
    const float dt = engine::Time::deltaTime();
    if (engine::Transform* cam = CameraTransform()) {
        const engine::Vec3 current = cam->eulerAngles();
        // Multiplying on the right turns the camera about its own right axis. At 120 degrees per
        // second, an input of 1 and a frame of 0.02 s, the turn is 2.4 degrees.
        const engine::Quat turned =
            cam->rotation() * engine::math::AngleAxis(-(s * _playerRotationInput.y * dt), engine::math::Right);
        float pitch = Utils::GetEuler360Rotation(engine::math::EulerAngles(turned).x);
        pitch = std::clamp(pitch, -_yLookMaxAngle, _yLookMaxAngle);
        // Yaw and roll come from the angles read before the turn, so only the pitch changes.
        cam->SetRotation(engine::math::Euler(pitch, current.y, current.z));
    }
    // Yaw goes to the body, so the forward and right directions used by HandleMovement follow the
    // look.
    transform()->Rotate(engine::Vec3{0, s * _playerRotationInput.x * dt, 0});
}

void PlayerObject::HandleHeadBob() {
    if (!_playerHeadTransform) return;
    engine::Transform* head = _playerHeadTransform->transform();
    // This is called in each frame with movement, and a running head tween holds back the next
    // bob. That also spaces the step sounds, which start together with a bob.
    if (engine::tween::IsTweening(head)) return;
    const float roll =
        (_isLeftHeadBobTurn ? _headBobTargetRotationZ : -_headBobTargetRotationZ) * glm::length(_playerMovementInput);
    _isLeftHeadBobTurn = !_isLeftHeadBobTurn;
    // The way out and the way back take a quarter each, so 0.6 s gives 0.15 + 0.15 = 0.3 s per
    // bob. Two bobs, one to each side, fill the whole duration.
    const float quarter = _headBobDurationTime / 4.f;
    engine::tween::DOLocalRotate(head, engine::Vec3{0, 0, roll}, quarter).OnComplete([head, quarter] {
        engine::tween::DOLocalRotate(head, engine::Vec3{0}, quarter).OnComplete([head] { engine::tween::Kill(head); });
    });
    if (SoundEngine* sound = SoundEngine::Instance()) sound->PlayWalkEffect();
}

float PlayerObject::MoveDuration(const engine::Transform* tr) const {
    if (!tr) return 0;
    const float byDistance = glm::distance(transform()->position(), tr->position()) / moveSpeed;
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos gives NaN,
    // hence the clamp.
    const float cosAngle =
        std::clamp(glm::dot(glm::normalize(transform()->forward()), glm::normalize(tr->forward())), -1.f, 1.f);
    const float byTurn = std::acos(cosAngle) * engine::math::Rad2Deg / 180.f;
    // The slower part sets the time. At speed 3 a distance of 6 takes 2 s and a turn of 90 degrees
    // 0.5 s, so the result is 2.
    return std::max(byDistance, byTurn);
}

void PlayerObject::MoveTo(engine::Transform* tr) {
    if (!tr) return;
    const float duration = MoveDuration(tr);
    // All the tweens share one duration, so place, heading, head and camera arrive together. Head
    // and camera go to zero local rotation, which removes any pitch or bob left from play.
    engine::tween::DOMove(transform(), tr->position(), duration);
    engine::tween::DORotate(transform(), tr->eulerAngles(), duration);
    if (_playerHeadTransform)
        engine::tween::DOLocalRotate(_playerHeadTransform->transform(), engine::Vec3{0}, duration);
    if (engine::Transform* cam = CameraTransform()) engine::tween::DOLocalRotate(cam, engine::Vec3{0}, duration);
}

void PlayerObject::SetRequiredPointDistance(engine::GameObject* point, float distance) {
    // The limit is checked only after a walking step, so setting it does not move the body. With a
    // point set, a distance of 0 would undo every step.
    requiredPoint = point;
    requiredDistance = distance;
}

void PlayerObject::PrepareForGrabbed(bool flag) {
    if (!_controller) return;
    // Both calls clear the z offset of the centre and keep x and y; only the radius depends on the
    // flag.
    _controller->center = engine::Vec3{_controller->center.x, _controller->center.y, 0};
    _controller->radius = flag ? 0.4f : 0.25f;
}

void PlayerObject::HandleThrow() {
    if (!collid) return;
    collid->SetEnabled(false);
    // A second throw within the second restarts it: the first timer must not turn the
    // collider on while the second object is still leaving the body.
    if (colliderOnRoutine_) StopCoroutine(colliderOnRoutine_);
    colliderOnRoutine_ = StartCoroutine(ScheduledColliderOn());
}

engine::Routine PlayerObject::ScheduledColliderOn() {
    co_await engine::Wait{1.f};
    // The handle is cleared once the wait is over, so a later HandleThrow does not try to stop a
    // routine that is already past its wait.
    colliderOnRoutine_ = {};
    if (collid) collid->SetEnabled(true);
}

void PlayerObject::HideCurrentTool() {
    if (!currentTool) return;
    // The animation is stopped while the object is still active, and the reference is dropped last
    // because both calls need it.
    currentTool->StopUseAnimation();
    currentTool->SetActive(false);
    currentTool = nullptr;
}

// A tool that is already out is not hidden here, so HideCurrentTool has to come first if only one
// is to show. When no nozzle accepts the fuel, currentTool stays as it was.
void PlayerObject::ShowFuelPistol(engine::GameObject* gasPumpLinePoint, const FuelType* fuelType) {
    for (auto& tool : tools)
        if (auto* pistol = dynamic_cast<FuelingPistolTool*>(tool.get()); pistol && pistol->Accepts(fuelType)) {
            // Recorded so that StartToolUse, StopToolUse and HideCurrentTool act on this nozzle.
            currentTool = tool;
            pistol->SetActive(true);
            pistol->SetSecondPoint(gasPumpLinePoint);
            return;
        }
}

void PlayerObject::StartToolUse() {
    if (currentTool) currentTool->StartUseAnimation();
}

void PlayerObject::StopToolUse() {
    if (currentTool) currentTool->StopUseAnimation();
}

void PlayerObject::SetCameraActive(bool value) {
    if (_camera) _camera->SetActive(value);
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::PlayerObject)
