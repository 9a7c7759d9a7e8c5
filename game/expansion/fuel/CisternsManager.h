#pragma once
// The forecourt's cisterns, one per fuel, looked up by fuel. A cistern is in use exactly
// while its object is active: the cisterns of the fuels that owned supply licences
// deliver are switched on, the others off. The fuel station does not open in this game,
// so nothing starts the cisterns and they stand as the scene has them.
#include <vector>

#include "engine/core/Object.h"
#include "game/core/Singleton.h"

namespace game {

class FuelCistern;
class FuelOrderData;
class FuelType;

class CisternsManager : public Singleton<CisternsManager> {
    ENGINE_COMPONENT(CisternsManager)
public:
    engine::Ref<engine::GameObject> cisternsContainer;
    // The container's active cisterns at creation, in hierarchy order.
    std::vector<engine::Ref<FuelCistern>> fuelCisterns;

    void Configure(engine::Fields& f) override;

    void Init();
    // Switches on the cisterns of the fuels the owned licences deliver, and off the rest;
    // the store's way-finding is rebuilt when asked and anything changed.
    void UpdateCisterns(bool updateNavMesh);
    // The first cistern of the fuel, in use or not; none when the scene has none.
    FuelCistern* FindCisternWithFuelType(const FuelType* fuel) const;
    FuelCistern* FindCisternWithFuelType(const FuelOrderData* order) const;
    // False, and logged, for a fuel the scene has no cistern for.
    bool IsCisternActive(const FuelType* fuel) const;
    std::vector<FuelCistern*> GetActiveCisterns() const;
    // Fills are not kept from one game to the next.
    void SaveCisterns();

protected:
    void AwakeSingleton() override;
};

}  // namespace game
