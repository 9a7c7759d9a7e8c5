/*
 * Gives the shared delivery countdown its fuel side: the order held, whether a tanker is busy, and
 * the tick of each frame.
 */
#include "game/expansion/fuel/FuelOrdersManager.h"

#include "engine/time/Time.h"
#include "game/expansion/fuel/FuelOrderData.h"
#include "game/expansion/supplies/TankersManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::FuelOrdersManager)

const GeneralProduct* FuelOrdersManager::Order() const { return FuelOrderData; }

// Asks the tankers themselves, not the TankerOnRoad flag; without a tanker manager the answer is
// no.
bool FuelOrdersManager::DeliveryVehicleUnderWay() const {
    const TankersManager* trucks = TankersManager::Instance();
    return trucks && trucks->HasAnyTankerIncomingOrTankingCistern();
}

void FuelOrdersManager::StartFuelOrder(const game::FuelOrderData*) {}

void FuelOrdersManager::EndCurrentOrder() {}

void FuelOrdersManager::Init() {}

void FuelOrdersManager::Save() {}

// Order() gives null again from here on.
void FuelOrdersManager::RegisterCompletedDelivery() {
    FuelOrderData = nullptr;
    TankerOnRoad = false;
}

// The countdown has no save points, and its end sends no tanker.
void FuelOrdersManager::Update() { CountDown(engine::Time::deltaTime(), 0.f); }

}  // namespace game
