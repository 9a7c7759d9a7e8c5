// Client cars in the game scene, from their spawn to their removal: a self-serving driver
// at a pump who pays for his fuel at the checkout, and a driver at the washing bay whom
// the player washes by hand and who pays in cash on the spot.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "game/expansion/carwash/WashingData.h"
#include "game/expansion/carwash/WashingMinigameManager.h"
#include "game/people/workers/WorkerManager.h"
#include "game/save/DataSaver.h"
#include "game/store/checkout/PaymentObject.h"
#include "game/store/services/CashierWorkerService.h"
#include "game/store/services/RunServiceContext.h"
#include "game/store/services/StoreServicesManager.h"
#include "CarsFixture.h"

using namespace game;

namespace {

using CarsScene = CarsFixture;

// Fuel price times amount can have fractions of a cent, while money is booked in whole cents:
// 7.2549 becomes 725.49, then 725, then 7.25.
float Cents(float v) { return std::nearbyint(v * 100.f) / 100.f; }

TEST_F(CarsScene, ASelfServingPumpCarDrawsFuelShopsPaysForItAtTheCheckoutAndLeavesWithItsDriver) {
    auto* services = StoreServicesManager::Instance();
    // A cashier is put to work, so the checkout serves the driver without any action by the
    // player.
    services->RunService(dynamic_cast<CashierWorkerService*>(services->GetByID("cashier_worker")),
                         RunWorkerServiceContext(1));
    GasPump* pump = CarManager().GetTargetGasPump();
    ASSERT_TRUE(pump);
    ASSERT_TRUE(CarManager().TrySpawnCarGoingToGasPump(pump, kRed, false));
    // The Ref turns empty when its object is destroyed, and the end of the test relies on this to
    // see that the car and driver are gone. A plain pointer would dangle there.
    engine::Ref<ClientCar> car = LastCar();
    ASSERT_TRUE(car);
    engine::Ref<StoreClient> driver = car->storeClient;
    ASSERT_TRUE(driver);
    // The pump is taken as soon as the car is spawned, not when it arrives, so no other car can be
    // sent to it meanwhile.
    EXPECT_TRUE(pump->isOccupied);
    EXPECT_FALSE(driver->gameObject()->activeSelf()) << "the driver sits in the car";
    EXPECT_EQ(car->BodyRenderer()->sharedMaterial()->color.r, kRed.r);

    ASSERT_TRUE(RunUntil([&] { return driver->gameObject()->activeSelf(); }, 40.f)) << "the car reaches its pump";
    EXPECT_FALSE(car->CheckObstacles());
    // The car may take either fuel, so both cisterns are added up; the sum must drop by exactly
    // the amount drawn.
    const float fills = CisternOf(Petrol()).FillAmount() + CisternOf(Diesel()).FillAmount();
    ASSERT_TRUE(RunUntil([&] { return car->FueledFuelAmount > 0; }, 20.f)) << "the driver walks to the pump";
    // The amount is checked in the very frame it first rises above zero, so it must be set in one
    // step and not grow while filling.
    EXPECT_GE(car->FueledFuelAmount, 6.f);
    EXPECT_LE(car->FueledFuelAmount, 19.f);
    EXPECT_FLOAT_EQ(CisternOf(Petrol()).FillAmount() + CisternOf(Diesel()).FillAmount(), fills - car->FueledFuelAmount);
    EXPECT_FLOAT_EQ(car->FueledFuelPrice, car->FuelUpFuelType->MyStorePrice() * car->FueledFuelAmount);

    // Both values are read after the filling and before the payment, so the differences below come
    // from the checkout alone.
    const float money = Saver().GetDollars();
    const int checkouts = Saver().GetCheckouts();
    ASSERT_TRUE(RunUntil([&] { return Saver().GetCheckouts() > checkouts; }, 120.f)) << "served at the checkout";
    EXPECT_NEAR(Saver().GetDollars() - money, Cents(car->FueledFuelPrice), 0.001f) << "the fuel is on the bill";
    EXPECT_FALSE(pump->isOccupied) << "free once the driver walks back";
    ASSERT_TRUE(RunUntil([&] { return !car; }, 120.f)) << "the car drives off and is removed";
    EXPECT_FALSE(driver) << "with its driver";
    EXPECT_TRUE(CarSpawner().ClientCars().empty());
    // The count is checked again after the car has left, so a driver who paid twice would be
    // noticed.
    EXPECT_EQ(Saver().GetCheckouts(), checkouts + 1);
}

TEST_F(CarsScene, AWaitingBayCarIsWashedByHandPaysInCashAndLeaves) {
    WashingStation& bay = OpenCarWash(100);
    // The last argument is true here and false for the self-serving car: this driver waits for the
    // player.
    ASSERT_TRUE(CarManager().TrySpawnCarGoingToWashingStation(&bay, kRed, true));
    engine::Ref<ClientCar> car = LastCar();
    engine::Ref<StoreClient> driver = car->storeClient;
    EXPECT_TRUE(car->IsDirty()) << "a car comes to the wash dirty";
    ASSERT_TRUE(RunUntil([&] { return bay.CanInteract; }, 60.f)) << "the driver waits for help";
    auto& minigame = *WashingMinigameManager::Instance();
    EXPECT_TRUE(minigame.IsRunning);

    bay.OnInteractionAction(nullptr);  // the player takes the gun
    EXPECT_TRUE(car->PlayerIsWhileHelping);
    // Progress is registered once per frame until the minigame ends by itself; the limit of 1800
    // rounds keeps a wash that never finishes from hanging the test.
    for (int i = 0; i < 60 * 30 && minigame.IsRunning; ++i) {
        minigame.RegisterProgress();
        Frames(1);
    }
    EXPECT_FALSE(car->IsDirty());
    EXPECT_FALSE(bay.CanInteract);
    const float money = Saver().GetDollars();
    // The payment object is null until the driver holds out his cash, so it is tested before its
    // CanInteract is read.
    ASSERT_TRUE(RunUntil([&] { return driver->paymentObject && driver->paymentObject->CanInteract; }, 5.f))
        << "the driver holds out cash";
    driver->paymentObject->OnInteractionAction(nullptr);
    EXPECT_NEAR(Saver().GetDollars() - money, Cents(Bays().WashingData->MyStorePrice()), 0.001f);
    // From the 100 put in, a wash leaves 90 or 80, and both pass; an untouched tank would fail.
    EXPECT_FLOAT_EQ(Bays().GetCleaningFluidAmount(0) <= 90 ? 1.f : 0.f, 1.f) << "a wash takes 10 or 20";
    ASSERT_TRUE(RunUntil([&] { return !car; }, 120.f));
    EXPECT_FALSE(driver);
    EXPECT_FALSE(bay.isOccupied);
}

}  // namespace
