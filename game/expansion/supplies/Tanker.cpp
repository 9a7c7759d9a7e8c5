/*
 * Drives a delivery truck through its trip: along a path to a cistern or washing bay, a stop to
 * unload, then along a second path out of the city, where it is removed. Each leg starts in
 * FollowNextFrame and ends in OnEndReached, which picks the next step from tankerDestination and
 * from whether fuelCistern is set. A cistern reports the end of its filling by callback, while a
 * bay's unloading is a timed sequence kept here.
 */
#include "game/expansion/supplies/Tanker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/spline/SplineFollower.h"
#include "engine/tween/Tweens.h"
#include "game/expansion/carwash/CleaningFluidOrderData.h"
#include "game/expansion/carwash/CleaningFluidOrdersManager.h"
#include "game/expansion/carwash/CleaningFluidType.h"
#include "game/expansion/carwash/WashingStation.h"
#include "game/expansion/carwash/WashingStationsManager.h"
#include "game/expansion/fuel/FuelCistern.h"
#include "game/expansion/supplies/TankersManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::Tanker)

const game::FuelType* Tanker::CisternFuelType() const { return fuelCistern ? fuelCistern->FuelType : nullptr; }

// Cistern and order are kept for the whole trip: the order is handed over on arrival, and the
// cistern also gives the way out.
void Tanker::StartMoveToCistern(game::FuelCistern* cistern, const game::FuelOrderData* order) {
    State = TankerState::MovingToTarget;
    tankerDestination = TankerDestination::Target;
    fuelCistern = cistern;
    fuelOrderData = order;
    FollowNextFrame(cistern ? cistern->InTankerPath.get() : nullptr);
}

void Tanker::StartMoveToWashingStation(game::WashingStation* bay, const game::CleaningFluidOrderData* order) {
    State = TankerState::MovingToTarget;
    tankerDestination = TankerDestination::Target;
    washingStation = bay;
    cleaningFluidOrderData = order;
    FollowNextFrame(bay ? bay->InSpline.get() : nullptr);
}

// A cistern is looked at before a bay, here as in OnEndReached, so a truck bound for a bay must
// have no fuelCistern set.
void Tanker::StartMoveOutOfCity() {
    tankerDestination = TankerDestination::OutOfCity;
    State = TankerState::MovingOutCity;
    FollowNextFrame(fuelCistern      ? fuelCistern->OutTankerPath.get()
                    : washingStation ? washingStation->OutSpline.get()
                                     : nullptr);
}

void Tanker::FollowNextFrame(engine::SplineComputer* path) {
    if (!path) engine::Log::Error("tanker {}: no way to drive", gameObject()->name());
    SetFollowedPath(path);
    if (engine::SplineFollower* follower = Follower()) {
        // Removing before adding keeps a single subscription even if a leg starts while the last
        // one is unfinished.
        follower->onEndReached.Remove(this, &Tanker::OnEndReached);
        follower->onEndReached.Add(this, &Tanker::OnEndReached);
    }
    StartCoroutine(ScheduledStartMove());
}

engine::Routine Tanker::ScheduledStartMove() {
    // The path is set in this frame and the drive starts in the next.
    co_await engine::NextFrame{};
    StartMove(true);
}

void Tanker::OnEndReached(double) {
    // One arrival is handled per leg; the next FollowNextFrame subscribes again.
    if (engine::SplineFollower* follower = Follower()) follower->onEndReached.Remove(this, &Tanker::OnEndReached);
    TankersManager* manager = TankersManager::Instance();
    if (tankerDestination == TankerDestination::OutOfCity) {
        // Trucks leave through the manager by their kind; the object is destroyed directly only
        // when there is no manager.
        if (!manager) engine::Destroy(gameObject());
        else if (fuelCistern) manager->DestroyTanker(this);
        else manager->DestroyWashingStationFiller(this);
        return;
    }
    // The truck stands still while it unloads, so its wheels stop and it no longer looks for
    // obstacles.
    SetWheelsRotate(false);
    SetCheckObstacles(false);
    State = TankerState::Tanking;
    if (fuelCistern) {
        fuelCistern->StartFilling(
            [self = engine::Ref<Tanker>(this)] {
                // The filling may outlast the truck; the Ref is then empty and nothing happens.
                if (self) self->OnEndFillingCistern();
            },
            fuelOrderData);
        return;
    }
    // No cistern means a washing bay, whose unloading is just a wait of washingStationUnloadTime.
    engine::Ref<Tanker> self(this);
    unloading_ = engine::tween::NewSequence(scene()).AppendInterval(washingStationUnloadTime).AppendCallback([self] {
        if (self) self->OnWashingStationUnloaded();
    });
}

// Completes the order, adds its capacity to the stock of that fluid type, and only then raises the
// notice, so listeners see the new amount. Without order data nothing is added, but the truck
// still leaves.
void Tanker::OnWashingStationUnloaded() {
    if (CleaningFluidOrdersManager* orders = CleaningFluidOrdersManager::Instance())
        orders->RegisterCompletedDelivery();
    if (WashingStationsManager* bays = WashingStationsManager::Instance();
        bays && cleaningFluidOrderData && cleaningFluidOrderData->CleaningFluidType())
        bays->IncreaseCleaningFluidAmount(cleaningFluidOrderData->CleaningFluidType()->Id(),
                                          cleaningFluidOrderData->Capacity());
    if (WashingStationsManager::WashingStationEndFilling.HasSubscribers())
        WashingStationsManager::WashingStationEndFilling.Raise();
    StartMoveOutOfCity();
}

// Nothing is credited here, as the order went to the cistern with StartFilling.
void Tanker::OnEndFillingCistern() { StartMoveOutOfCity(); }

// Stops a pending unload, so a truck destroyed during the wait completes no delivery.
void Tanker::OnDestroy() { unloading_.Kill(); }

}  // namespace game
