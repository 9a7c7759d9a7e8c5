#include "game/interaction/InteractionSystem.h"

namespace game {

void InteractionSystem::PerformAction(ActionType) {}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::InteractionSystem)
