#pragma once
// The gym's catalogue in the scene: the gym licences on offer, every machine they list by
// product id, and the purchase of a licence. The gym does not open in this game: nothing
// lists the machines for sale, and a licence bought keeps nothing (the licence itself
// says so), so the store screen's gym operations it calls build nothing either.
#include <map>
#include <vector>

#include "engine/events/Event.h"
#include "game/core/Singleton.h"

namespace game {

class GymMachineData;
class GymMachineLicenseData;

class GymMachineManager : public Singleton<GymMachineManager> {
    ENGINE_COMPONENT(GymMachineManager)
public:
    // "LicensedGymMachines" names the licences by product id; the catalogue's by default.
    std::vector<const GymMachineLicenseData*> LicensedGymMachines;
    // Each machine once, under the first licence that lists it.
    std::map<int, const GymMachineData*> GymMachinesMap;
    engine::Event<const GymMachineLicenseData*> OnNewLicenseBought;

    GymMachineManager();
    void Configure(engine::Fields& f) override;

    // Every machine of every licence in licence order, each told the licence that lists
    // it (a machine of two licences is told the later one).
    std::vector<const GymMachineData*> GetAllGymMachines() const;
    std::vector<const GymMachineData*> LoadAllProducts() const { return GetAllGymMachines(); }
    void UnlockLicense(const GymMachineLicenseData* license);
    // None for an id no licence lists.
    const GymMachineData* GetGymMachineData(int productId) const;

protected:
    void AwakeSingleton() override;
};

}  // namespace game
