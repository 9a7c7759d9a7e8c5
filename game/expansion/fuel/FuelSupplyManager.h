#pragma once
// The fuel-supply licences and what they allow: the deliveries that can be ordered, by
// product id, and the fuels among them, in order of first appearance (row i of the
// store's tank list shows fuel i). It carries out a licence purchase: the cisterns of
// the licence's fuels come on, a first pump of a fuel with none is unlocked, and the
// store's supply page is redrawn.
#include <map>
#include <vector>

#include "engine/events/Event.h"
#include "game/core/Singleton.h"

namespace game {

class FuelOrderData;
class FuelSupplyLicenseData;
class FuelType;

class FuelSupplyManager : public Singleton<FuelSupplyManager> {
    ENGINE_COMPONENT(FuelSupplyManager)
public:
    // At the end of every licence purchase.
    static inline engine::Event<> LicenseUnlocked;
    // When a licence purchase switched a cistern on, with the last one's fuel.
    static inline engine::Event<const FuelType*> NewCisternUnlocked;

    // Every fuel-supply licence, in list order (the catalogue's unless the scene lists ids).
    std::vector<const FuelSupplyLicenseData*> LicensedFuelSupplies;
    std::map<int, const FuelOrderData*> FuelSuppliesMap;
    std::vector<const FuelType*> FuelTypes;

    FuelSupplyManager();
    void Configure(engine::Fields& f) override;

    // Builds the two tables from the licences (a delivery listed twice counts once).
    void BuildTables();
    std::vector<const FuelOrderData*> LoadAllOrderProducts() const;
    // Each licence's deliveries in order, each linked to the licence that lists it (a
    // delivery in two licences comes twice and keeps the later one).
    std::vector<const FuelOrderData*> GetAllFuelOrderDatas() const;
    void UnlockLicense(const FuelSupplyLicenseData* license);

protected:
    void AwakeSingleton() override;
};

}  // namespace game
