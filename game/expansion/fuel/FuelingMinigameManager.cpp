/*
 * Runs one fuelling from the driver's request to the payment numbers. StartNew sets the target and
 * the cap, HandleHoldFuel adds fuel while the button is held, and FinishFueling passes the result
 * to the stored handler. Update ends the short pause that HandleHoldFuel starts. The static
 * helpers hold the arithmetic and depend only on their arguments.
 */
#include "game/expansion/fuel/FuelingMinigameManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Fields.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "game/expansion/cars/ClientCar.h"
#include "game/expansion/fuel/CisternsManager.h"
#include "game/expansion/fuel/FuelCistern.h"
#include "game/expansion/fuel/FuelType.h"
#include "game/expansion/fuel/FuelingScreen.h"
#include "game/flow/GameManager.h"
#include "game/ui/MainUIManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::FuelingMinigameManager)

void FuelingMinigameManager::Configure(engine::Fields& f) {
    f("fuelingSpeed", fuelingSpeed)("stoppedTimeMax", stoppedTimeMax);
}

// With fill 30, price 2.99 and r 7, the value 89.7 gives 8 whole tens, and the smaller of 80 and
// 70 is 70. With fill 10 it gives 20, which is raised to 50; that minimum is applied last, so it
// holds for an empty cistern too.
float FuelingMinigameManager::TargetPriceFor(float fill, float price, int r) {
    const float tens = std::floor(fill * price / 10.f);
    // A floor beyond a whole number counts as nothing.
    const float whole = (std::isfinite(tens) && tens <= static_cast<float>(std::numeric_limits<int>::max()) &&
                         tens >= static_cast<float>(std::numeric_limits<int>::min()))
                            ? static_cast<float>(static_cast<int>(tens))
                            : 0.f;
    return std::max(50.f, std::min(whole * 10.f, static_cast<float>(r) * 10.f));
}

// A price of 70 at 2.99 per unit gives 23.411..., rounded to 23.41. The negated test turns away a
// NaN price as well as zero and negative ones.
float FuelingMinigameManager::TargetAmountFor(float targetPrice, float price) {
    if (!(price > 0)) return 0;
    const double amount = static_cast<double>(targetPrice) / static_cast<double>(price);
    return static_cast<float>(std::nearbyint(amount * 100.0) / 100.0);
}

// A limit belongs to the coarser step: a distance of exactly 2.5 gives 0.5.
float FuelingMinigameManager::StepFor(float distance) {
    if (distance >= 5.f) return 1.f;
    if (distance >= 2.5f) return 0.5f;
    if (distance >= 1.f) return 0.25f;
    return 0.1f;
}

float FuelingMinigameManager::HoldMultiplierFor(float heldSeconds) {
    if (heldSeconds < 1.f) return 0.25f;
    if (heldSeconds < 2.f) return 0.5f;
    return 1.f;
}

void FuelingMinigameManager::StartNew(game::ClientCar* car, const game::FuelType* fuel, FinishHandler finish) {
    context = {car, fuel};
    FueledAmount = 0;
    const CisternsManager* cisterns = CisternsManager::Instance();
    const FuelCistern* cistern = cisterns ? cisterns->FindCisternWithFuelType(fuel) : nullptr;
    const float fill = cistern ? cistern->FillAmount() : 0.f;
    const float price = fuel ? fuel->MyStorePrice() : 0.f;
    const int r = engine::Random::Range(5, 11);
    TargetFuelPrice = TargetPriceFor(fill, price, r);
    TargetFuelAmount = TargetAmountFor(TargetFuelPrice, price);
    MaxFuelAmount = TargetFuelAmount + 10.f;
    onFinish = std::move(finish);
    if (GameManager* gm = GameManager::Instance(); gm && gm->mainUIManager && gm->mainUIManager->FuelingScreen)
        gm->mainUIManager->FuelingScreen->Show();
    stopped = false;
    stop = false;
}

void FuelingMinigameManager::HandleHoldFuel(float holdMultiplier) {
    // The distance is absolute, so past the target the steps grow coarser again.
    const float step = StepFor(std::abs(TargetFuelAmount - FueledAmount));
    if (!stop) {
        if (FueledAmount < MaxFuelAmount)
            FueledAmount += step * (engine::Time::deltaTime() * fuelingSpeed) * holdMultiplier;
        else OnExcededMaxAmount.Raise();
    }
    // stopped stays set until the next StartNew, which limits the pause to one per fuelling; stop
    // is the pause itself and is cleared by Update.
    if (!stopped && !stop && FueledAmount > TargetFuelAmount) {
        stopped = true;
        stop = true;
        stoppedTime = engine::Time::time();
    }
}

float FuelingMinigameManager::GetFueledAmountPrice() const {
    return context.FuelType ? FueledAmount * context.FuelType->MyStorePrice() : 0.f;
}

void FuelingMinigameManager::FinishFueling() {
    if (!onFinish) return;
    // The handler is moved out and the member cleared before the call, so a handler that starts a
    // new fuelling does not have its new onFinish wiped.
    const FinishHandler handler = std::move(onFinish);
    onFinish = nullptr;
    handler({TargetFuelAmount, FueledAmount, TargetFuelPrice, GetFueledAmountPrice()});
}

void FuelingMinigameManager::Update() {
    if (stop && engine::Time::time() > stoppedTime + stoppedTimeMax) stop = false;
}

}  // namespace game
