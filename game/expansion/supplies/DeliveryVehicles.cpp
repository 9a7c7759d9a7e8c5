/*
 * Answers the questions about trucks with a fixed no and turns the request for a filler truck into
 * a log line, so callers need no special case.
 */
#include "game/expansion/supplies/DeliveryVehicles.h"

#include "engine/core/Log.h"

namespace game::DeliveryVehicles {

bool HasAnyTankerIncomingOrTankingCistern() { return false; }

bool HasAnyTankerIncomingOrTankingCisternWithFuelType(const FuelType*) { return false; }

bool HasAnyWashingStationFillerIncomingOrTanking() { return false; }

// The bay is only tested for null to choose the wording; the order is ignored.
void CreateWashingStationFillerAndStartHisMoveToWashingStation(WashingStation* bay, const CleaningFluidOrderData*) {
    engine::Log::Info("no filler truck drives to {}", bay ? "the washing bay" : "a missing washing bay");
}

}  // namespace game::DeliveryVehicles
