#include "game/expansion/supplies/DeliveryVehicles.h"

#include "engine/core/Log.h"

namespace game::DeliveryVehicles {

bool AnyTankerIncomingOrTankingCistern() { return false; }

bool AnyTankerIncomingOrTankingCisternWithFuelType(const FuelType*) { return false; }

bool AnyWashingStationFillerIncomingOrTanking() { return false; }

void SendWashingStationFiller(WashingStation* bay, const CleaningFluidOrderData*) {
    engine::Log::Info("no filler truck drives to {}", bay ? "the washing bay" : "a missing washing bay");
}

}  // namespace game::DeliveryVehicles
