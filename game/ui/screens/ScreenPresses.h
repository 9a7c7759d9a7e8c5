#pragma once
// The screens that pay for something close themselves with the press that paid. A
// press that lands while the screen animates out (a quick second tap) must not pay again.
#include "engine/ui/View.h"
#include "game/ui/BaseUIScreen.h"

namespace game {

// The screen is on its way out or gone: its buttons no longer act.
inline bool IsClosing(BaseUIScreen& screen) {
    const engine::ui::View* view = screen.View();
    return view && (view->IsHiding() || view->IsHidden());
}

}  // namespace game
