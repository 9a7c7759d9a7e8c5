/*
 * Passes an interaction to the game manager's OpenComputer, doing nothing without a manager.
 */
#include "game/store/orders/Computer.h"

#include "game/flow/GameManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::Computer)

void Computer::OnInteractionAction(InteractionSystem*) {
    if (GameManager* gm = GameManager::Instance()) gm->OpenComputer();
}

}  // namespace game
