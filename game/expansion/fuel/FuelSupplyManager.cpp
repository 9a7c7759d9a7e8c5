/*
 * Turns the list of fuel licences into lookup tables of deliveries and fuels, and carries out a
 * licence purchase. The constructor takes the catalogue's list, Configure may replace it from the
 * scene, and waking then builds the tables from the result. Null licences and products that are
 * not fuel deliveries are skipped throughout.
 */
#include "game/expansion/fuel/FuelSupplyManager.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/catalogue/Catalogue.h"
#include "game/expansion/fuel/CisternsManager.h"
#include "game/expansion/fuel/FuelCistern.h"
#include "game/expansion/fuel/FuelOrderData.h"
#include "game/expansion/fuel/FuelSupplyLicenseData.h"
#include "game/expansion/fuel/GasPumpsManager.h"
#include "game/expansion/supplies/AssetFields.h"
#include "game/flow/GameManager.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/shop/ShopScreen.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::FuelSupplyManager)

FuelSupplyManager::FuelSupplyManager() : LicensedFuelSupplies(Catalogue::Main().FuelSupplyLicenses()) {}

void FuelSupplyManager::Configure(engine::Fields& f) {
    ReadAssetIds(f, "LicensedFuelSupplies", LicensedFuelSupplies, "fuel supply");
}

void FuelSupplyManager::AwakeSingleton() {
    BuildTables();
    // Calls SetUnlocked directly and not UnlockLicense, so waking updates no cisterns, redraws no
    // shop page and raises no event.
    if (!LicensedFuelSupplies.empty() && LicensedFuelSupplies.front()) LicensedFuelSupplies.front()->SetUnlocked();
}

void FuelSupplyManager::BuildTables() {
    FuelSuppliesMap.clear();
    FuelTypes.clear();
    for (const FuelSupplyLicenseData* license : LicensedFuelSupplies) {
        if (!license) continue;
        for (const GeneralProduct* p : license->LicensedProducts()) {
            const auto* order = dynamic_cast<const FuelOrderData*>(p);
            // try_emplace leaves an existing entry alone, so the first delivery with a product id
            // stays in the map, and a repeat skips the fuel list too.
            if (!order || !FuelSuppliesMap.try_emplace(order->ProductId(), order).second) continue;
            if (std::find(FuelTypes.begin(), FuelTypes.end(), order->FuelType()) == FuelTypes.end())
                FuelTypes.push_back(order->FuelType());
        }
    }
}

std::vector<const FuelOrderData*> FuelSupplyManager::LoadAllOrderProducts() const { return GetAllFuelOrderDatas(); }

std::vector<const FuelOrderData*> FuelSupplyManager::GetAllFuelOrderDatas() const {
    std::vector<const FuelOrderData*> out;
    for (const FuelSupplyLicenseData* license : LicensedFuelSupplies) {
        if (!license) continue;
        for (const GeneralProduct* p : license->LicensedProducts())
            if (const auto* order = dynamic_cast<const FuelOrderData*>(p)) {
                // BuildTables and UnlockLicense do not set this link; each call of this method
                // writes it again on the shared product.
                order->SetLicense(license);
                out.push_back(order);
            }
    }
    return out;
}

void FuelSupplyManager::UnlockLicense(const FuelSupplyLicenseData* license) {
    if (!license) return;
    license->SetUnlocked();
    std::vector<const FuelOrderData*> orders;
    for (const GeneralProduct* p : license->LicensedProducts())
        if (const auto* order = dynamic_cast<const FuelOrderData*>(p)) orders.push_back(order);

    if (CisternsManager* cisterns = CisternsManager::Instance()) {
        // A copy from before the update, to tell which cisterns it switched on: with A and B here
        // and A, B and C afterwards, only C is fresh.
        const std::vector<FuelCistern*> before = cisterns->GetActiveCisterns();
        cisterns->UpdateCisterns(true);
        std::vector<FuelCistern*> fresh;
        for (FuelCistern* c : cisterns->GetActiveCisterns())
            if (std::find(before.begin(), before.end(), c) == before.end()) fresh.push_back(c);
        // A level of -1 marks a fuel that has no pump yet; a fuel with one keeps its pumps as they
        // are.
        if (!fresh.empty()) {
            if (GasPumpsManager* pumps = GasPumpsManager::Instance())
                for (FuelCistern* c : fresh)
                    if (pumps->GetLevelForFuelType(c->FuelType) == -1) pumps->UnlockFirstGasPumpOfType(c->FuelType);
            NewCisternUnlocked.Raise(fresh.back()->FuelType);
        }
    }
    if (GameManager* gm = GameManager::Instance(); gm && gm->mainUIManager && gm->mainUIManager->ShopScreen)
        gm->mainUIManager->ShopScreen->RefreshFuelOrders(orders);
    // Raised last, after the cisterns, pumps and shop page are dealt with, and also when no
    // cistern came on.
    LicenseUnlocked.Raise();
}

}  // namespace game
