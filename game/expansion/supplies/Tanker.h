#pragma once
// A delivery truck on the road: the fuel tanker bound for a cistern, or the car wash's
// filler truck bound for a bay. It drives in with its obstacle check on, unloads at its
// target (a cistern for as long as the cistern fills; a bay for 10 s, after which the
// fluid is in the tank), and drives out the target's way out, where its manager removes it.
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/expansion/cars/Vehicle.h"

namespace game {

class CleaningFluidOrderData;
class FuelCistern;
class FuelOrderData;
class FuelType;
class WashingStation;

enum class TankerState { MovingToTarget = 0, Tanking = 1, MovingOutCity = 2 };
enum class TankerDestination { Target = 0, OutOfCity = 1 };

class Tanker : public systems::Vehicle {
    ENGINE_COMPONENT(Tanker)
public:
    static constexpr float washingStationUnloadTime = 10.f;

    TankerState State = TankerState::MovingToTarget;
    TankerDestination tankerDestination = TankerDestination::Target;
    engine::Ref<game::FuelCistern> fuelCistern;
    const game::FuelOrderData* fuelOrderData = nullptr;
    engine::Ref<game::WashingStation> washingStation;
    const game::CleaningFluidOrderData* cleaningFluidOrderData = nullptr;

    const game::FuelType* CisternFuelType() const;
    void StartMoveToCistern(game::FuelCistern* cistern, const game::FuelOrderData* order);
    void StartMoveToWashingStation(game::WashingStation* bay, const game::CleaningFluidOrderData* order);
    void StartMoveOutOfCity();
    void OnEndReached(double percent);
    void OnEndFillingCistern();

protected:
    void OnDestroy() override;

private:
    void FollowNextFrame(engine::SplineComputer* path);
    engine::Routine ScheduledStartMove();
    void OnWashingStationUnloaded();
    engine::Tween unloading_;
};

}  // namespace game
