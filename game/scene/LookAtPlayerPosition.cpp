/*
 * Looks the player's camera up anew through the player manager in every LateUpdate and faces it,
 * so a player that comes later is picked up without any wiring.
 */
#include "game/scene/LookAtPlayerPosition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/flow/PlayerManager.h"
#include "game/player/PlayerObject.h"

namespace game {

engine::Transform* LookAtPlayerPosition::PlayerCamera() {
    const PlayerManager* manager = PlayerManager::Instance();
    // Manager, player and camera may each be absent; a gap at one step passes null down to the
    // check below.
    const PlayerObject* player = manager ? manager->GetPlayerObject() : nullptr;
    engine::Transform* camera = player ? player->CameraTransform() : nullptr;
    if (!camera && !reportedMissing_)
        engine::Log::Error("{}: LookAtPlayerPosition finds no player camera in the scene", gameObject()->name());
    // Once a player comes, a later loss is worth another line.
    reportedMissing_ = camera == nullptr;
    return camera;
}

void LookAtPlayerPosition::LateUpdate() {
    if (const engine::Transform* camera = PlayerCamera()) transform()->LookAt(camera->position());
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::LookAtPlayerPosition)
