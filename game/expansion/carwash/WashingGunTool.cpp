/*
 * Turns a held finger into washing progress and spray. Each frame Update asks HitsCar whether the
 * gun meets a car, reports a hit to the minigame, and lets SetSpray switch the gun's particles and
 * the bay's effect together. The minigame's IsRunning flag gates all of it.
 */
#include "game/expansion/carwash/WashingGunTool.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "game/expansion/carwash/WashingMinigameManager.h"
#include "game/expansion/carwash/WashingStation.h"
#include "game/expansion/carwash/WashingStationsManager.h"
#include "game/expansion/cars/ClientCar.h"
#include "game/interaction/PrimaryPointer.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::WashingGunTool)

void WashingGunTool::Configure(engine::Fields& f) { f("rayDistance", rayDistance)("particles", particles); }

bool WashingGunTool::HitsCar() {
    const PrimaryPointer* pointer = PrimaryPointer::Current();
    // The finger only triggers the gun. On a screen 1200 wide, x = 400 still does nothing and x =
    // 401 sprays.
    if (!pointer || !pointer->IsHeld()) return false;
    // The left third belongs to the walking stick.
    if (pointer->Position().x <= static_cast<float>(engine::Screen::width()) / 3.f) return false;
    if (!camera) camera = engine::Camera::main(scene());
    if (!camera) return false;
    // The ray leaves from the middle of the view, wherever the finger is, and reaches rayDistance.
    const engine::Ray ray = camera->ViewportPointToRay({0.5f, 0.5f, 0});
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(scene(), ray, hit, rayDistance)) return false;
    // The collider hit may sit on a part of the car, so the car is looked for up the hierarchy.
    return hit.gameObject && hit.gameObject->GetComponentInParent<ClientCar>(true);
}

void WashingGunTool::Update() {
    WashingMinigameManager* wash = WashingMinigameManager::Instance();
    if (!wash || !wash->IsRunning) {
        SetSpray(false);
        return;
    }
    if (HitsCar()) {
        lastHitTime = engine::Time::time();
        wash->RegisterProgress();
    }
    // IsRunning is read again because RegisterProgress may just have completed the wash; the spray
    // then stops in this same frame, without the 0.2 s hold.
    SetSpray(wash->IsRunning && engine::Time::time() - lastHitTime < sprayHold);
}

// Put away, the gun stops spraying as it would 0.2 s after its last hit.
void WashingGunTool::OnDisable() { SetSpray(false); }

void WashingGunTool::SetSpray(bool on) {
    // Called every frame, but only a change goes further, so the bay's effect is not set anew each
    // time.
    if (on == particlesActive) return;
    particlesActive = on;
    if (particles) particles->SetEmission(on);
    const WashingStationsManager* bays = WashingStationsManager::Instance();
    WashingStation* bay = bays ? bays->GetWashingStation() : nullptr;
    if (!bay) return;
    if (on) bay->EnableWashingParticlesOnWashingToolHit();
    else bay->DisableWashingParticlesOnWashingToolHit();
}

}  // namespace game
