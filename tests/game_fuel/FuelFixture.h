#pragma once
// The game scene with its forecourt, as the game leaves it (nothing started), and the
// means a test has to start it: upgrades and licences of its own that it owns or not,
// cistern fills, and the fuel store pages filled through the computer store.
#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/catalogue/Catalogue.h"
#include "game/expansion/fuel/CisternsManager.h"
#include "game/expansion/fuel/FuelCistern.h"
#include "game/expansion/fuel/FuelOrdersManager.h"
#include "game/expansion/fuel/FuelSupplyLicenseData.h"
#include "game/expansion/fuel/FuelSupplyManager.h"
#include "game/expansion/fuel/FuelType.h"
#include "game/expansion/fuel/GasPump.h"
#include "game/expansion/fuel/GasPumpUpgrade.h"
#include "game/expansion/fuel/GasPumpsManager.h"
#include "game_ui_shop/ShopFixture.h"

// An upgrade of the test's own, owned or not (a test can buy it by owning it).
class TestUpgrade : public game::GasPumpUpgrade {
public:
    TestUpgrade(const game::FuelType* fuel, int lev, bool unlocked, float price = 100) : owned(unlocked) {
        fuelType = fuel;
        level = lev;
        Load({{"unitPrice", price}, {"productId", 990 + lev}}, problems);
    }
    bool IsUnlocked() const override { return owned; }
    mutable bool owned;
    std::vector<std::string> problems;
};

// A fuel-supply licence of the test's own that it owns or not, over the given deliveries.
class TestLicense : public game::FuelSupplyLicenseData {
public:
    TestLicense(std::vector<const game::GeneralProduct*> orders, bool unlocked, int entry = 0) : owned(unlocked) {
        licensedProducts = std::move(orders);
        storeEntryId = entry;
    }
    bool IsUnlocked() const override { return owned; }
    mutable bool owned;
};

class FuelFixture : public ShopFixture {
protected:
    static const game::FuelType* Petrol() { return game::Catalogue::Main().Get<game::FuelType>(700); }
    static const game::FuelType* Diesel() { return game::Catalogue::Main().Get<game::FuelType>(701); }
    static const game::FuelOrderData* Delivery(int id) { return game::Catalogue::Main().Get<game::FuelOrderData>(id); }
    game::CisternsManager& Cisterns() { return *game::CisternsManager::Instance(); }
    game::GasPumpsManager& Pumps() { return *game::GasPumpsManager::Instance(); }
    game::FuelSupplyManager& Supply() { return *game::FuelSupplyManager::Instance(); }
    game::FuelOrdersManager& FuelOrders() { return *game::FuelOrdersManager::Instance(); }
    game::FuelCistern& CisternOf(const game::FuelType* fuel) { return *Cisterns().FindCisternWithFuelType(fuel); }
    // A pump by name, on or off.
    game::GasPump& Pump(const std::string& name) {
        for (const auto& p : Pumps().GetGasPumps())
            if (p && p->gameObject()->name() == name) return *p;
        throw std::runtime_error("no pump " + name);
    }
    // The pumps run on these upgrades from now on.
    void UseUpgrades(std::vector<const game::GasPumpUpgrade*> upgrades) {
        Pumps().gasPumpUpgrades = std::move(upgrades);
    }
};
