/*
 * Trashes objects that hit the bin, if they are on the interaction layer and their ITrashable
 * agrees.
 */
#include "game/store/premises/TrashBin.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "game/interaction/InteractionSystem.h"
#include "game/store/boxes/ITrashable.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::TrashBin)

void TrashBin::Configure(engine::Fields& f) {
    Interactable::Configure(f);
    f("trashPoint", trashPoint);
}

void TrashBin::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject;
    if (!engine::Alive(other) || other->layer() != InteractionSystem::InteractionLayer) return;
    engine::Log::Info("Has interaction {} {}", other->name(), engine::Time::frameCount());
    // The collider that hit may sit on a child object, so the search goes up through its parents.
    // Without a trashPoint, TrashIt receives a null target.
    auto* trashable = other->GetComponentInParent<ITrashable>(true);
    if (trashable && trashable->CanBeTrashed()) trashable->TrashIt(trashPoint ? trashPoint->transform() : nullptr);
}

}  // namespace game
