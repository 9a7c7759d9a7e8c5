#pragma once
// The panel between the end-of-day button and the next morning; the game manager shows
// it and replaces it with the in-game display when the new day begins.
#include "game/ui/BaseUIScreen.h"

namespace game {

class DayEndScreen : public BaseUIScreen {
    ENGINE_COMPONENT(DayEndScreen)
};

}  // namespace game
