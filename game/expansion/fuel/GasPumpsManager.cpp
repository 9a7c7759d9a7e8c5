/*
 * Derives which pumps are on from the owned upgrades and spreads every change to pumps, signs,
 * shop and navigation. AwakeSingleton collects the pumps, and Init sets them up and subscribes to
 * the events that keep them and the shop page current. UnlockUpgrade is the common path for
 * purchases and for the first pump of a fuel. Separately, the manager lists client cars by the
 * kind of help they need and raises HelpNeededClientsChanged when a list changes.
 */
#include "game/expansion/fuel/GasPumpsManager.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/catalogue/Catalogue.h"
#include "game/expansion/cars/ClientCar.h"
#include "game/expansion/fuel/CisternsManager.h"
#include "game/expansion/fuel/FuelCistern.h"
#include "game/expansion/fuel/FuelSupplyManager.h"
#include "game/expansion/fuel/GasPump.h"
#include "game/expansion/fuel/GasPumpUpgrade.h"
#include "game/expansion/supplies/AssetFields.h"
#include "game/flow/GameManager.h"
#include "game/store/premises/Environment.h"
#include "game/store/premises/Store.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/shop/ShopScreen.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::GasPumpsManager)

GasPumpsManager::GasPumpsManager() : gasPumpUpgrades(Catalogue::Main().GasPumpUpgrades()) {}

void GasPumpsManager::Configure(engine::Fields& f) {
    f("gasPumpsContainer", gasPumpsContainer);
    ReadAssetIds(f, "gasPumpUpgrades", gasPumpUpgrades, "gas pumps");
}

void GasPumpsManager::AwakeSingleton() {
    gasPumps.clear();
    helpNeededClients.clear();
    if (!gasPumpsContainer) return;
    for (GasPump* p : gasPumpsContainer->GetComponentsInChildren<GasPump>()) gasPumps.emplace_back(p);
}

void GasPumpsManager::OnDestroy() {
    // Init may never have run, in which case there is nothing to remove.
    if (!subscribed_) return;
    GameManager::StoreLevelChanged.Remove(this, &GasPumpsManager::OnStoreLevelChanged);
    FuelSupplyManager::LicenseUnlocked.Remove(this, &GasPumpsManager::OnStoreLevelChanged);
    FuelSupplyManager::NewCisternUnlocked.Remove(
        this, static_cast<void (GasPumpsManager::*)(const FuelType*)>(&GasPumpsManager::RefreshGasPumpUpgrades));
    FuelCistern::FillAmountChanged.Remove(this, &GasPumpsManager::FuelCisternOnFillAmountChanged);
}

void GasPumpsManager::Init() {
    const CisternsManager* cisterns = CisternsManager::Instance();
    for (const auto& pump : gasPumps) {
        // A pump without fuels has no first fuel to take a level from; UpdateGasPumpsActive below
        // handles it with level -1.
        if (!pump || pump->FuelTypes.empty()) continue;
        pump->Init(GetLevelForFuelType(pump->FuelTypes.front()));
        // Only a base pump shows the sign at start, for its first fuel with a cistern in use.
        for (const FuelType* fuel : pump->FuelTypes) {
            FuelCistern* cistern = cisterns ? cisterns->FindCisternWithFuelType(fuel) : nullptr;
            // The loop stops at the first fuel that qualifies, so later fuels cannot overwrite the
            // sign. If the first fuel's cistern is off and the second's is empty, the sign is
            // cleared and then switched on.
            if (cistern && cistern->gameObject()->activeSelf() && pump->Level == 0) {
                pump->SetLowFuelAmountInfoActive(cistern->FillAmount() <= 0);
                break;
            }
            pump->SetLowFuelAmountInfoActive(false);
        }
    }
    UpdateGasPumpsActive();
    // Init can run again to refresh the pumps; the flag keeps each event from being subscribed
    // twice.
    if (subscribed_) return;
    subscribed_ = true;
    GameManager::StoreLevelChanged.Add(this, &GasPumpsManager::OnStoreLevelChanged);
    FuelSupplyManager::LicenseUnlocked.Add(this, &GasPumpsManager::OnStoreLevelChanged);
    FuelSupplyManager::NewCisternUnlocked.Add(
        this, static_cast<void (GasPumpsManager::*)(const FuelType*)>(&GasPumpsManager::RefreshGasPumpUpgrades));
    FuelCistern::FillAmountChanged.Add(this, &GasPumpsManager::FuelCisternOnFillAmountChanged);
}

// Takes the highest owned level, not the number of upgrades: owning levels 0 and 2 gives 2, so
// pumps of level 1 come on as well. Starting from -1 keeps "none owned" apart from level 0.
int GasPumpsManager::GetLevelForFuelType(const FuelType* fuel) const {
    int level = -1;
    for (const GasPumpUpgrade* u : gasPumpUpgrades)
        if (u && u->FuelType() == fuel && u->IsUnlocked()) level = std::max(level, u->Level());
    return level;
}

// Takes the first unowned level 0 upgrade of the fuel and passes false, so GasPumpUpgradeBought is
// not raised for it.
void GasPumpsManager::UnlockFirstGasPumpOfType(const FuelType* fuel) {
    for (const GasPumpUpgrade* u : gasPumpUpgrades)
        if (u && u->FuelType() == fuel && !u->IsUnlocked() && u->Level() == 0) {
            UnlockUpgrade(u, false);
            return;
        }
}

// Depends on both upgrades and cisterns: the first decide whether a pump is on, the second which
// of its labels show.
void GasPumpsManager::UpdateGasPumpsActive() {
    for (const auto& pump : gasPumps) {
        if (!pump) continue;
        pump->UpdateActive(pump->FuelTypes.empty() ? -1 : GetLevelForFuelType(pump->FuelTypes.front()));
        pump->UpdateLabelsActive();
    }
}

void GasPumpsManager::FuelCisternOnFillAmountChanged(const FuelType* fuel) {
    const CisternsManager* cisterns = CisternsManager::Instance();
    const FuelCistern* cistern = nullptr;
    if (cisterns)
        for (const FuelCistern* c : cisterns->GetActiveCisterns())
            if (c->FuelType == fuel) {
                cistern = c;
                break;
            }
    GasPump* base = nullptr;
    // Only the first active base pump offering the fuel carries the sign; other base pumps of that
    // fuel are not touched while it exists.
    for (const auto& pump : gasPumps)
        if (pump && pump->Level == 0 && pump->IsActive() && pump->Offers(fuel)) {
            base = pump.get();
            break;
        }
    if (cistern && base) {
        // An amount of exactly 1 already shows the sign and 1.5 clears it. Init, by contrast,
        // shows it only at 0 or below.
        base->SetLowFuelAmountInfoActive(cistern->FillAmount() <= 1.f);
        return;
    }
    // Without an active cistern or a base pump there is no level to report, so the sign is cleared
    // on the active pumps offering this fuel.
    for (const auto& pump : gasPumps)
        if (pump && pump->IsActive() && pump->Offers(fuel)) pump->SetLowFuelAmountInfoActive(false);
}

void GasPumpsManager::UnlockUpgrade(const GasPumpUpgrade*, bool notify) {
    UpdateGasPumpsActive();
    RefreshGasPumpUpgrades();
    // Comes after the pumps are switched, so that the navigation update follows the new set of
    // active pumps.
    if (Environment* env = Environment::Instance(); env && env->Store) env->Store->UpdateNavmesh();
    // Raised last, so that listeners find pumps and shop already refreshed.
    if (notify) GasPumpUpgradeBought.Raise();
}

void GasPumpsManager::RefreshGasPumpUpgrades() {
    // Does nothing until the game manager, main UI and shop screen all exist, so it can be called
    // early.
    if (GameManager* gm = GameManager::Instance(); gm && gm->mainUIManager && gm->mainUIManager->ShopScreen)
        gm->mainUIManager->ShopScreen->RefreshGasPumpUpgrades(gasPumpUpgrades);
}

// Gives NewCisternUnlocked a handler with a matching parameter; the whole list is refreshed
// whatever the fuel.
void GasPumpsManager::RefreshGasPumpUpgrades(const FuelType*) { RefreshGasPumpUpgrades(); }

std::vector<GasPump*> GasPumpsManager::GetActiveGasPumps() const {
    std::vector<GasPump*> out;
    for (const auto& p : gasPumps)
        if (p && p->IsActive()) out.push_back(p.get());
    return out;
}

// A subset of the active pumps: with three on and one reserved by a car, it returns two. The list
// is a snapshot and does not follow later reservations.
std::vector<GasPump*> GasPumpsManager::GetFreeGasPumps() const {
    std::vector<GasPump*> out;
    for (const auto& p : gasPumps)
        if (p && p->IsAvailableForFueling()) out.push_back(p.get());
    return out;
}

void GasPumpsManager::AddClientToHelpNeeded(ClientCar* car, HelpTypes kind) {
    const auto it = helpNeededClients.find(kind);
    if (!car || it == helpNeededClients.end()) return;
    auto& set = it->second;
    // A car is listed once per kind; adding it again raises no event.
    if (std::find(set.begin(), set.end(), engine::Ref<ClientCar>(car)) != set.end()) return;
    set.emplace_back(car);
    HelpNeededClientsChanged.Raise(kind);
}

void GasPumpsManager::RemoveClientFromHelpNeeded(ClientCar* car) {
    for (auto& [kind, set] : helpNeededClients) {
        const auto it = std::find(set.begin(), set.end(), engine::Ref<ClientCar>(car));
        if (it == set.end()) continue;
        set.erase(it);
        HelpNeededClientsChanged.Raise(kind);
        // Stops at the first kind that holds the car, so a car waiting under two kinds needs two
        // calls. Returning right after the event also means that a handler may change the map
        // without disturbing this loop.
        return;
    }
}

int GasPumpsManager::GetClientsHelpNeededCount(HelpTypes kind) const {
    // Uses find because the method is const and operator[] would insert a missing kind; such a
    // kind counts as 0.
    const auto it = helpNeededClients.find(kind);
    return it == helpNeededClients.end() ? 0 : static_cast<int>(it->second.size());
}

int GasPumpsManager::GetClientsHelpNeededCountTotal() const {
    int total = 0;
    // Sums list entries, not distinct cars: one car under two kinds counts twice.
    for (const auto& [kind, set] : helpNeededClients) total += static_cast<int>(set.size());
    return total;
}

}  // namespace game
