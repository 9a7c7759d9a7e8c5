/*
 * Registers the screen, which adds no behaviour to its base.
 */
#include "game/ui/screens/DayEndScreen.h"

ENGINE_REGISTER_COMPONENT(game::DayEndScreen)
