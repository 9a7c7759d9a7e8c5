/*
 * Opens and closes a box whose units are shown outside it. Open activates the units, detaches them
 * and gives them a follower, then a delayed sequence lowers and shrinks the box;
 * CloseAndHideVehicle undoes this, either animated or at once. The whileOpenClose flag locks Open
 * and Close until EndShow, and the action list is refreshed as the lock changes.
 */
#include "game/store/boxes/VehicleCardbox.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/interaction/InteractionSystem.h"
#include "game/store/boxes/Vehicle.h"
#include "game/store/furniture/FixedReferencedPosition.h"
#include "game/store/shelves/ShopProduct.h"
#include "game/ui/MainUIManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::VehicleCardbox)

void VehicleCardbox::OnEnable() {
    Cardbox::OnEnable();
    // Remembered as the full size that closing brings back after the open box has shrunk.
    originScale = transform()->localScale();
}

void VehicleCardbox::OnDestroy() {
    // The units left the box when it opened; nothing else would take them out of the world.
    for (const auto& unit : products)
        if (unit) engine::Destroy(unit->gameObject());
    Cardbox::OnDestroy();
}

void VehicleCardbox::Init(const GeneralProduct* pr, int number) {
    Cardbox::Init(pr, number);
    for (const auto& unit : products)
        if (unit) unit->gameObject()->SetActive(false);
}

void VehicleCardbox::RefreshActions(Interactable* shown) {
    if (MainUIManager* ui = InteractionSystem::MainUI()) ui->UpdateAvailableActions(shown);
}

void VehicleCardbox::Open() {
    if (whileOpenClose) return;
    Cardbox::Open();
    // The lock lasts about one second: 0.5 s of showDelay, then the 0.5 s move, with the 0.3 s
    // scaling running beside it.
    whileOpenClose = true;
    for (const auto& unit : products) {
        if (!unit) continue;
        unit->gameObject()->SetActive(true);
        if (Vehicle* vehicle = unit->GetComponent<Vehicle>()) vehicle->SetEnabledColliderAndNavmeshObstacle(false);
        // Without a parent the unit no longer shrinks with the box, and it also stays behind when
        // the box is destroyed, which is why OnDestroy removes it.
        unit->transform()->SetParent(nullptr, true);
        // Reopening must not add a second follower to the same unit.
        if (!unit->GetComponent<FixedReferencedPosition>()) unit->gameObject()->AddComponent<FixedReferencedPosition>();
    }
    if (showRoutine) StopCoroutine(showRoutine);
    showRoutine = StartCoroutine(ScheduledShrink());
    RefreshActions(this);
}

engine::Routine VehicleCardbox::ScheduledShrink() {
    co_await engine::Wait{showDelay};
    // The wait is over, so the handle is dropped and a later close has no routine to stop.
    showRoutine = 0;
    engine::tween::NewSequence()
        .Append(engine::tween::DOLocalMove(transform(), GetGrabShift() - engine::Vec3{0, openDrop, 0}, moveTime))
        .Join(engine::tween::DOScale(transform(), openScale, scaleTime))
        .AppendCallback([self = engine::Ref<VehicleCardbox>(this)] {
            if (self) self->EndShow();
        })
        .SetLink(gameObject());
}

void VehicleCardbox::EndShow() {
    whileOpenClose = false;
    // The show may end after the box has left the hands, and then the actions on screen are no
    // longer this box's.
    if (IsCarried()) RefreshActions(this);
}

void VehicleCardbox::Close() {
    if (whileOpenClose) return;
    CloseAndHideVehicle(true);
    if (IsCarried()) RefreshActions(this);
}

void VehicleCardbox::CloseAndHideVehicle(bool playCardboxMoveAnim) {
    // A show still under way would shrink the box again after this.
    if (showRoutine) StopCoroutine(showRoutine);
    showRoutine = 0;
    engine::tween::Kill(transform());
    whileOpenClose = true;
    for (const auto& unit : products) {
        if (!unit) continue;
        unit->gameObject()->SetActive(false);
        RemoveFollower(unit.get());
    }
    if (playCardboxMoveAnim) {
        engine::tween::NewSequence()
            .Append(engine::tween::DOLocalMove(transform(), GetGrabShift(), moveTime))
            .Join(engine::tween::DOScale(transform(), originScale, scaleTime))
            .AppendCallback([self = engine::Ref<VehicleCardbox>(this)] {
                if (self) self->EndShow();
            })
            .SetLink(gameObject());
    } else {
        // A throw cannot wait for a tween: position and size are set at once and the lock is
        // released, so the box is whole again before the base class throws it.
        transform()->SetLocalPosition(GetGrabShift());
        transform()->SetLocalScale(originScale);
        whileOpenClose = false;
    }
    Cardbox::Close();
}

std::vector<const ActionData*> VehicleCardbox::GetAvailableActions(InteractionSystem* context) {
    std::vector<const ActionData*> list = Cardbox::GetAvailableActions(context);
    if (whileOpenClose)
        std::erase_if(list, [](const ActionData* a) { return a && a->actionType == ActionType::THROW; });
    return list;
}

void VehicleCardbox::ThrowAway(const engine::Vec3& dir) {
    CloseAndHideVehicle(false);
    Cardbox::ThrowAway(dir);
}

void VehicleCardbox::PlaceItem(Shelf* shelf) {
    Cardbox::PlaceItem(shelf);
    // A box with units left stays in the hands as it was.
    if (HasProducts()) return;
    // The carry ends first, so its end is announced (price labels answer taps again) and
    // nothing keeps holding a box that is gone.
    InteractionSystem* system = InteractionSystem::Instance();
    if (system && system->GetGrabbedObject() == this) system->ResetGrabbed();
    MarkLeavingFloor();
    engine::Destroy(gameObject());
    RefreshActions(nullptr);
}

}  // namespace game
