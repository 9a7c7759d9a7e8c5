/*
 * Gives delivery boxes their shared lid state, action list and way out of the world. The closed
 * flag drives both the lid clips and the choice between OPEN and CLOSE, while the leaving mark
 * keeps a box that is being removed from being trashed twice.
 */
#include "game/store/boxes/CardboxGeneral.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/interaction/InteractionSystem.h"
#include "game/store/boxes/CardboxAnimation.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::CardboxGeneral)

void CardboxGeneral::Configure(engine::Fields& f) {
    GrabbedObject::Configure(f);
    f("closed", closed)("Animation", Animation)("spots", spots);
}

void CardboxGeneral::Close() {
    if (closed) return;
    if (Animation) Animation->Play("Close");
    closed = true;
}

void CardboxGeneral::Open() {
    if (!closed) return;
    if (Animation) Animation->Play("Open");
    closed = false;
}

std::vector<const ActionData*> CardboxGeneral::GetAvailableActions(InteractionSystem* context) {
    std::vector<const ActionData*> list = GrabbedObject::GetAvailableActions(context);
    // Without a context there is nowhere to look the action up, so the base list is returned as it
    // is.
    if (context) list.insert(list.begin(), context->GetAction(closed ? ActionType::OPEN : ActionType::CLOSE));
    return list;
}

bool CardboxGeneral::IsCarried() const {
    const InteractionSystem* system = InteractionSystem::Instance();
    // Either sign is enough: the box's own flag or the interaction system naming it as the held
    // object.
    return grabbed || (system && system->GetGrabbedObject() == this);
}

bool CardboxGeneral::CanBeTrashed() { return !IsCarried() && !HasProducts(); }

void CardboxGeneral::TrashIt(engine::Transform*) {
    if (IsLeavingFloor()) return;
    MarkLeavingFloor();
    RemoveColliders();
    engine::tween::DOScale(transform(), 0.f, trashTime);
    // The delay equals the length of the shrink, so the box stays until the tween has run.
    engine::Destroy(gameObject(), trashTime);
}

bool CardboxGeneral::IsLeavingFloor() const { return leavingFloor_ || gameObject()->IsDestroying(); }

void CardboxGeneral::RemoveColliders() {
    for (engine::Collider* c : gameObject()->GetComponentsInChildren<engine::Collider>()) {
        // Switched off first, so the collider stops counting whenever the destroy takes effect.
        c->SetEnabled(false);
        engine::Destroy(c);
    }
}

}  // namespace game
