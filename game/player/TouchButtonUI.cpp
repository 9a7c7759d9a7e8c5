/*
 * Registers the touch button, whose behaviour is written inline in its header.
 */
#include "game/player/TouchButtonUI.h"

ENGINE_REGISTER_COMPONENT(game::TouchButtonUI)
