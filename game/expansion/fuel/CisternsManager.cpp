/*
 * Matches the forecourt's cisterns to the supply licences the player owns. AwakeSingleton collects
 * the cisterns, UpdateCisterns turns the unlocked licences into a list of fuels and sets each
 * cistern's active flag from it, and the lookups read that same flag as the sign of being in use.
 * No separate record of use is kept, so switching a cistern's object elsewhere changes the answers
 * here.
 */
#include "game/expansion/fuel/CisternsManager.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/expansion/fuel/FuelCistern.h"
#include "game/expansion/fuel/FuelOrderData.h"
#include "game/expansion/fuel/FuelSupplyLicenseData.h"
#include "game/expansion/fuel/FuelSupplyManager.h"
#include "game/expansion/fuel/FuelType.h"
#include "game/store/premises/Environment.h"
#include "game/store/premises/Store.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::CisternsManager)

void CisternsManager::Configure(engine::Fields& f) { f("cisternsContainer", cisternsContainer); }

void CisternsManager::AwakeSingleton() {
    // The list is built once from what is active at this moment. It has to precede UpdateCisterns,
    // which switches objects off: a search made afterwards would miss those and they could not be
    // switched on again.
    fuelCisterns.clear();
    if (!cisternsContainer) return;
    for (FuelCistern* c : cisternsContainer->GetComponentsInChildren<FuelCistern>()) fuelCisterns.emplace_back(c);
}

// Passes false, so the first setup never rebuilds the navigation mesh, even if cisterns were
// switched.
void CisternsManager::Init() { UpdateCisterns(false); }

void CisternsManager::UpdateCisterns(bool updateNavMesh) {
    const FuelSupplyManager* supply = FuelSupplyManager::Instance();
    // Without a supply manager the cisterns keep their state; with one but no unlocked licence,
    // all of them are switched off.
    if (!supply) return;
    // A fuel may appear twice when two licences deliver it; that does no harm, as the list is only
    // searched.
    std::vector<const FuelType*> licensed;
    for (const FuelSupplyLicenseData* license : supply->LicensedFuelSupplies) {
        if (!license || !license->IsUnlocked()) continue;
        for (const GeneralProduct* p : license->LicensedProducts())
            if (const auto* order = dynamic_cast<const FuelOrderData*>(p)) licensed.push_back(order->FuelType());
    }
    bool changed = false;
    for (const auto& cistern : fuelCisterns) {
        if (!cistern) continue;
        const bool on = std::find(licensed.begin(), licensed.end(), cistern->FuelType) != licensed.end();
        // Skipping cisterns already in the right state keeps changed honest. If fuels A and B are
        // licensed while B and C are on, A goes on, B is skipped, C goes off, and changed becomes
        // true.
        if (cistern->gameObject()->activeSelf() == on) continue;
        cistern->gameObject()->SetActive(on);
        changed = true;
    }
    if (!updateNavMesh || !changed) return;
    if (Environment* env = Environment::Instance(); env && env->Store) env->Store->UpdateNavmesh();
}

FuelCistern* CisternsManager::FindCisternWithFuelType(const FuelType* fuel) const {
    // Inactive cisterns match too, so a caller that needs one in use must also ask
    // IsCisternActive.
    for (const auto& c : fuelCisterns)
        if (c && c->FuelType == fuel) return c.get();
    return nullptr;
}

FuelCistern* CisternsManager::FindCisternWithFuelType(const FuelOrderData* order) const {
    return order ? FindCisternWithFuelType(order->FuelType()) : nullptr;
}

bool CisternsManager::IsCisternActive(const FuelType* fuel) const {
    const FuelCistern* cistern = FindCisternWithFuelType(fuel);
    if (!cistern) {
        engine::Log::Error("no cistern holds {}", fuel ? fuel->AssetName() : "no fuel");
        return false;
    }
    return cistern->gameObject()->activeSelf();
}

std::vector<FuelCistern*> CisternsManager::GetActiveCisterns() const {
    std::vector<FuelCistern*> out;
    for (const auto& c : fuelCisterns)
        if (c && c->gameObject()->activeSelf()) out.push_back(c.get());
    return out;
}

void CisternsManager::SaveCisterns() {
    // Nothing of a cistern is saved: a new game's cisterns hold what the scene gives them.
    (void)GetActiveCisterns();
}

}  // namespace game
