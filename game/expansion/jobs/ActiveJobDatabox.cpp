/*
 * Moves a job record through its repair: parts handed in start the countdown, and passed time ends
 * it. Both steps set the new status first, then raise StatusChanged, then move the vehicle's lift
 * if there is one, so listeners already see the new state.
 */
#include "game/expansion/jobs/ActiveJobDatabox.h"

#include <algorithm>
#include <limits>

#include "game/catalogue/Catalogue.h"
#include "game/catalogue/ProductData.h"
#include "game/core/MyExtensions.h"
#include "game/expansion/jobs/JobsManager.h"
#include "game/expansion/jobs/VehiclePoint.h"

namespace game {

ActiveJobDatabox::ActiveJobDatabox(int id, game::JobDifficulty difficulty, JobStatus status, int requiredProductId,
                                   int requiredProductCount, int ownedProductCount, float timer, float acceptedPrice,
                                   int npcIndex, int jobVehiclePointIndex, int jobVehicleIndex,
                                   int jobVehicleColorIndex)
    : Id(id),
      JobDifficulty(difficulty),
      Status(status),
      RequiredProductId(requiredProductId),
      RequiredProductCount(requiredProductCount),
      OwnedProductCount(ownedProductCount),
      Timer(timer),
      AcceptedPrice(acceptedPrice),
      NpcIndex(npcIndex),
      JobVehiclePointIndex(jobVehiclePointIndex),
      JobVehicleIndex(jobVehicleIndex),
      JobVehicleColorIndex(jobVehicleColorIndex) {}

float ActiveJobDatabox::GetCost() const {
    const ProductData* product = Catalogue::Main().GetProductData(RequiredProductId);
    // A product id the catalogue does not know costs 0.
    return product ? product->MyStorePrice() : 0.f;
}

float ActiveJobDatabox::GetIncome(bool upgraded) const {
    // For example, an agreed 49.99 with the raise is 54.989, which becomes 54.99.
    return MyExtensions::RoundToPlaces(AcceptedPrice * (upgraded ? 1.1f : 1.f), 2);
}

void ActiveJobDatabox::IncreaseOwnedProductCount(int value) {
    OwnedProductCount += value;
    // The status test lets the repair start once: a surplus part still adds to the count but does
    // not draw a new duration.
    if (OwnedProductCount < RequiredProductCount || Status != JobStatus::IncompleteProducts) return;
    Status = JobStatus::WaitingForComplete;
    // The drawn duration is in minutes and the timer in seconds, so 5 becomes 300.
    Timer = JobsManager::GetRandomDurationForJob(JobDifficulty) * 60.f;
    StatusChanged.Raise(this);
    if (JobVehicleData && JobVehicleData->Point) JobVehicleData->Point->StartChangePositionTween(true);
}

void ActiveJobDatabox::RegisterTimePassed(float passedTime) {
    if (Status != JobStatus::WaitingForComplete || !(Timer > 0)) return;
    // An overshoot stops at -1: with 0.5 seconds left and 3 passed, the timer holds -1 and not
    // -2.5.
    Timer = std::clamp(Timer - passedTime, -1.f, std::numeric_limits<float>::max());
    if (Timer > 0) return;
    Status = JobStatus::Complete;
    StatusChanged.Raise(this);
    if (JobVehicleData && JobVehicleData->Point) JobVehicleData->Point->StartChangePositionTween(false);
}

}  // namespace game
