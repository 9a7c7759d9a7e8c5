#pragma once
// The road trucks that bring the fuel station's and the car wash's deliveries, as the
// order pages and managers ask about them. The trucks drive with the client cars, which
// do not come in this game: no truck is ever under way, and a finished order sends none.
namespace game {

class CleaningFluidOrderData;
class FuelType;
class WashingStation;

namespace DeliveryVehicles {

// A fuel tanker is on its way to a cistern or unloading there.
bool HasAnyTankerIncomingOrTankingCistern();
// The same for a cistern of that fuel.
bool HasAnyTankerIncomingOrTankingCisternWithFuelType(const FuelType* fuel);
// The car wash's filler truck is on its way to a bay or unloading there.
bool HasAnyWashingStationFillerIncomingOrTanking();
// Sends the filler truck with the order to the bay.
void CreateWashingStationFillerAndStartHisMoveToWashingStation(WashingStation* bay,
                                                               const CleaningFluidOrderData* order);

}  // namespace DeliveryVehicles
}  // namespace game
