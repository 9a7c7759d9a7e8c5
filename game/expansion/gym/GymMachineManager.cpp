/*
 * Resolves gym licences into the machines they list and finds a machine by product id. The licence
 * list starts as the catalogue's, and Configure may replace it. AwakeSingleton turns it into the
 * id map, so a list changed after that does not reach the map, while GetAllGymMachines walks the
 * list afresh on each call. UnlockLicense gives the licence's machines to the shop screen first
 * and tells listeners last.
 */
#include "game/expansion/gym/GymMachineManager.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/catalogue/Catalogue.h"
#include "game/expansion/gym/GymMachineData.h"
#include "game/expansion/gym/GymMachineLicenseData.h"
#include "game/flow/GameManager.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/shop/ShopScreen.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::GymMachineManager)

namespace {
// The licence's products that are gym machines; anything else is a content slip, logged.
std::vector<const GymMachineData*> MachinesOf(const GymMachineLicenseData& license) {
    std::vector<const GymMachineData*> out;
    for (const GeneralProduct* product : license.LicensedProducts()) {
        // The cast of a null product gives null too, so an empty slot is logged as "nothing" and
        // skipped like a product of another type.
        if (const auto* machine = dynamic_cast<const GymMachineData*>(product)) out.push_back(machine);
        else
            engine::Log::Error("gym licence {}: {} is no gym machine", license.AssetName(),
                               product ? product->AssetName() : "nothing");
    }
    return out;
}
}  // namespace

GymMachineManager::GymMachineManager() : LicensedGymMachines(Catalogue::Main().GymLicenses()) {}

void GymMachineManager::Configure(engine::Fields& f) {
    // Without the field the constructor's list stays. A field that is present replaces it whole,
    // even when it names no licences.
    if (!f.Has("LicensedGymMachines")) return;
    std::vector<int> ids;
    f("LicensedGymMachines", ids);
    LicensedGymMachines.clear();
    for (const int id : ids) {
        const auto* license = dynamic_cast<const GymMachineLicenseData*>(Catalogue::Main().GetGeneralProduct(id));
        if (license) LicensedGymMachines.push_back(license);
        else engine::Log::Error("GymMachineManager: LicensedGymMachines names no gym licence {}", id);
    }
}

void GymMachineManager::AwakeSingleton() {
    GymMachinesMap.clear();
    // An id already in the map is not overwritten by emplace, so the first machine in licence
    // order keeps it.
    for (const GymMachineLicenseData* license : LicensedGymMachines)
        if (license)
            for (const GymMachineData* machine : MachinesOf(*license))
                GymMachinesMap.emplace(machine->ProductId(), machine);
}

std::vector<const GymMachineData*> GymMachineManager::GetAllGymMachines() const {
    std::vector<const GymMachineData*> out;
    for (const GymMachineLicenseData* license : LicensedGymMachines) {
        if (!license) continue;
        for (const GymMachineData* machine : MachinesOf(*license)) {
            // The method is const, yet it writes the licence into the shared machine data. A
            // machine listed by two licences is also returned twice, unlike in the map.
            machine->SetLicense(license);
            out.push_back(machine);
        }
    }
    return out;
}

void GymMachineManager::UnlockLicense(const GymMachineLicenseData* license) {
    if (!license) return;
    license->SetUnlocked();
    const std::vector<const GymMachineData*> machines = MachinesOf(*license);
    const GameManager* gm = GameManager::Instance();
    // Without a game manager, UI or shop screen only the refresh is skipped; the purchase is still
    // announced.
    if (ShopScreen* shop = gm && gm->mainUIManager ? gm->mainUIManager->ShopScreen.get() : nullptr)
        shop->RefreshGymMachines(machines);
    if (OnNewLicenseBought) OnNewLicenseBought.Raise(license);
}

const GymMachineData* GymMachineManager::GetGymMachineData(int productId) const {
    const auto it = GymMachinesMap.find(productId);
    return it == GymMachinesMap.end() ? nullptr : it->second;
}

}  // namespace game
