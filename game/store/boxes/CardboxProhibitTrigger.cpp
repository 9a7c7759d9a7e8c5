/*
 * Reacts to a collider entering the zone by finding the goods box it belongs to, stopping its
 * motion and moving it to the spawner's save area.
 */
#include "game/store/boxes/CardboxProhibitTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/interaction/InteractionSystem.h"
#include "game/store/boxes/Cardbox.h"
#include "game/store/premises/Environment.h"
#include "game/store/premises/ObjectSpawner.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::CardboxProhibitTrigger)

void CardboxProhibitTrigger::OnTriggerEnter(engine::Collider* other) {
    // The search goes up through the parents, because the collider may sit on a child of the box.
    Cardbox* box = other ? other->gameObject()->GetComponentInParent<Cardbox>() : nullptr;
    if (!box) return;
    const InteractionSystem* system = InteractionSystem::Instance();
    if (system && system->GetGrabbedObject() == box) return;
    if (auto* body = box->GetComponent<engine::Rigidbody>()) {
        // Both speeds are cleared before the move, or the box would carry its fall and spin into
        // the new place.
        body->SetVelocity(engine::Vec3{0});
        body->SetAngularVelocity(engine::Vec3{0});
    }
    Environment* env = Environment::Instance();
    if (env && env->CardboxSpawner) box->transform()->SetPosition(env->CardboxSpawner->GetSaveAreaPosition());
    engine::Log::Info("cardbox '{}' in CardboxProhibitTrigger '{}'", box->gameObject()->name(), gameObject()->name());
}

}  // namespace game
