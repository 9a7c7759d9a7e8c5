/*
 * Registers the component with the engine and adds no behaviour of its own.
 */
#include "game/devtools/ScreenshotUtility.h"

ENGINE_REGISTER_COMPONENT(Nubra::Misc::Screenshots::ScreenshotUtility)
