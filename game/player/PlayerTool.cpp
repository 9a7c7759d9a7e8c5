/*
 * Switches the tool's whole game object, so its other components go with it.
 */
#include "game/player/PlayerTool.h"

#include "engine/core/GameObject.h"

namespace game {

void PlayerTool::SetActive(bool value) { gameObject()->SetActive(value); }

}  // namespace game
