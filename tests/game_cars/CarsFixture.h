#pragma once
// The game scene with its forecourt and car wash switched on as a test needs them, and the
// client cars' manager, spawner and trucks of the scene: pumps on by owned upgrades, fuel
// and cleaning fluid put in, cars sent with the manager's spawn operations.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/expansion/fuel/FuelOrderData.h"
#include "game/expansion/carwash/WashingStation.h"
#include "game/expansion/carwash/WashingStationsManager.h"
#include "game/expansion/cars/ClientCar.h"
#include "game/expansion/cars/ClientCarManager.h"
#include "game/expansion/cars/ClientCarSpawner.h"
#include "game/expansion/supplies/TankersManager.h"
#include "game/people/StoreClient.h"
#include "game_fuel/FuelFixture.h"

class CarsFixture : public FuelFixture {
protected:
    void SetUp() override {
        FuelFixture::SetUp();
        UseUpgrades({&petrol0, &petrol1});
        Pumps().Init();
        CisternOf(Petrol()).SetFillAmount(300, false);
        CisternOf(Diesel()).SetFillAmount(300, false);
    }
    game::ClientCarManager& CarManager() { return *game::ClientCarManager::Instance(); }
    game::ClientCarSpawner& CarSpawner() { return *CarManager().ClientCarSpawner; }
    game::TankersManager& Trucks() { return *game::TankersManager::Instance(); }
    game::WashingStationsManager& Bays() { return *game::WashingStationsManager::Instance(); }
    // The car wash set up, with fluid in its tank.
    game::WashingStation& OpenCarWash(int fluid) {
        Bays().Init();
        Bays().IncreaseCleaningFluidAmount(0, fluid);
        return *Bays().GetWashingStation();
    }
    game::ClientCar* LastCar() {
        const auto& cars = CarSpawner().ClientCars();
        return cars.empty() ? nullptr : cars.back().get();
    }
    // Frames until the condition holds, at most `seconds` of game time.
    bool RunUntil(const std::function<bool()>& condition, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
            if (condition()) return true;
            Frames(1);
        }
        return condition();
    }
    static constexpr engine::Color kRed{0.8f, 0.1f, 0.1f, 1};

    TestUpgrade petrol0{Petrol(), 0, true}, petrol1{Petrol(), 1, true};
};
