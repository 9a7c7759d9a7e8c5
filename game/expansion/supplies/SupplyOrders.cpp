/*
 * Ends a countdown by frame time or by speed-up, both through OnCountdownOver.
 */
#include "game/expansion/supplies/SupplyOrders.h"

#include <cmath>

namespace game {

void SupplyOrders::SpeedupCurrentOrder() {
    if (!HasActiveOrder()) return;
    // Zeroed before the hook, so HasActiveOrder is already false inside it.
    RemainTime = 0;
    OnCountdownOver();
}

int SupplyOrders::SpeedUpPremium(float remainTime) {
    if (remainTime < 0.01f) return 0;
    // 29 s costs 1, 61 s costs 3, and exactly 30 s already costs 2.
    return static_cast<int>(remainTime / 30.f) + 1;
}

void SupplyOrders::CountDown(float dt, float savePointInterval) {
    if (!Order() || RemainTime <= 0) return;
    RemainTime -= dt;
    if (savePointInterval > 0 && std::abs(RemainTime - lastRemainTimeSave) > savePointInterval)
        lastRemainTimeSave = RemainTime;
    if (RemainTime <= 0) OnCountdownOver();
}

}  // namespace game
