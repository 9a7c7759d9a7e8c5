#pragma once
// The scene's picture tool. It takes its pictures in the runner (storegame --screenshot
// FILE), so the component itself does nothing in the game; it is kept so scenes that
// carry it load as they are.
#include "engine/core/Component.h"

namespace Nubra::Misc::Screenshots {

class ScreenshotUtility : public engine::Component {
    ENGINE_COMPONENT(ScreenshotUtility)
};

}  // namespace Nubra::Misc::Screenshots
