/*
 * Runs one fluid order from purchase to unloading. StartOrder sets the countdown, Update feeds it,
 * and its end reaches EndCurrentOrder through OnCountdownOver, which hands the order to a filler
 * truck. The order pointer stays set while the truck drives and is cleared only by
 * RegisterCompletedDelivery.
 */
#include "game/expansion/carwash/CleaningFluidOrdersManager.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "game/catalogue/Catalogue.h"
#include "game/expansion/carwash/CleaningFluidOrderData.h"
#include "game/expansion/carwash/WashingStationsManager.h"
#include "game/expansion/supplies/AssetFields.h"
#include "game/expansion/supplies/TankersManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::CleaningFluidOrdersManager)

CleaningFluidOrdersManager::CleaningFluidOrdersManager()
    : cleaningFluidOrdersData(Catalogue::Main().CleaningFluidOrders()) {}

void CleaningFluidOrdersManager::Configure(engine::Fields& f) {
    ReadAssetIds(f, "cleaningFluidOrdersData", cleaningFluidOrdersData, "cleaning-fluid orders");
}

const GeneralProduct* CleaningFluidOrdersManager::Order() const { return CleaningFluidOrderData; }

bool CleaningFluidOrdersManager::DeliveryVehicleUnderWay() const {
    // The trucks themselves are asked, not the TankerOnRoad flag; with no truck manager the answer
    // is no.
    const TankersManager* trucks = TankersManager::Instance();
    return trucks && trucks->HasAnyWashingStationFillerIncomingOrTanking();
}

// A null order changes nothing and raises no event. The order and its time are set before
// OnOrderStarted, so listeners already read the new values.
void CleaningFluidOrdersManager::StartOrder(const game::CleaningFluidOrderData* order) {
    if (!order) return;
    CleaningFluidOrderData = order;
    RemainTime = order->GetRandomDeliveryTime();
    lastRemainTimeSave = RemainTime;
    OnOrderStarted.Raise();
}

void CleaningFluidOrdersManager::EndCurrentOrder() {
    // The bay may be null here: without a car-wash manager the truck manager is still called, with
    // a null station.
    const WashingStationsManager* bays = WashingStationsManager::Instance();
    if (TankersManager* trucks = TankersManager::Instance())
        trucks->CreateWashingStationFillerAndStartHisMoveToWashingStation(bays ? bays->GetWashingStation() : nullptr,
                                                                          CleaningFluidOrderData);
    else engine::Log::Error("cleaning-fluid order: no truck can bring it");
    lastRemainTimeSave = 0;
    TankerOnRoad = true;
    RemainTime = 0;
    // Announced once the truck is on the road, so the page redraws without its speed-ups.
    OnOrderEnded.Raise();
}

void CleaningFluidOrdersManager::RegisterCompletedDelivery() {
    // Dropping the pointer is what ends the order for whoever asks Order(). No event is raised
    // here.
    CleaningFluidOrderData = nullptr;
    TankerOnRoad = false;
    lastRemainTimeSave = RemainTime;
}

void CleaningFluidOrdersManager::Update() { CountDown(engine::Time::deltaTime(), savePointInterval); }

}  // namespace game
