/*
 * Keeps the list of washing bays and the shared fluid stock of the car wash. The constructor takes
 * fluids and price from the catalogue, Configure may replace them, and AwakeSingleton then resets
 * the stock and collects the bays that Init and GetWashingStation work on. Stock changes go
 * through a lookup by id and end in CleaningFluidAmountChanged, so listeners need not poll.
 */
#include "game/expansion/carwash/WashingStationsManager.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "game/catalogue/Catalogue.h"
#include "game/expansion/carwash/CleaningFluidType.h"
#include "game/expansion/carwash/WashingData.h"
#include "game/expansion/carwash/WashingStation.h"
#include "game/expansion/supplies/AssetFields.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::WashingStationsManager)

WashingStationsManager::WashingStationsManager()
    : cleaningFluidTypes(Catalogue::Main().CleaningFluidTypes()),
      WashingData(Catalogue::Main().Washing().empty() ? nullptr : Catalogue::Main().Washing().front()) {}

void WashingStationsManager::Configure(engine::Fields& f) {
    f("washingStationsContainer", washingStationsContainer)("InitOnStart", InitOnStart);
    ReadAssetIds(f, "cleaningFluidTypes", cleaningFluidTypes, "car wash");
    ReadAssetId(f, "WashingData", WashingData, "car wash");
}

// The amounts sit in the fluid objects themselves, not in this manager, so they would outlive it
// without this reset.
void WashingStationsManager::AwakeSingleton() {
    // Nothing of the fluid stock is saved: a new scene starts with empty tanks.
    for (const CleaningFluidType* fluid : cleaningFluidTypes)
        if (fluid) fluid->ResetAmount();
    washingStations.clear();
    // Without a container the bay list stays empty: Init then does nothing and GetWashingStation
    // returns null.
    if (!washingStationsContainer) return;
    for (WashingStation* bay : washingStationsContainer->GetComponentsInChildren<WashingStation>(true))
        washingStations.emplace_back(bay);
}

void WashingStationsManager::Start() {
    if (InitOnStart) Init();
}

void WashingStationsManager::Init() {
    for (const auto& bay : washingStations)
        if (bay) bay->Init();
}

WashingStation* WashingStationsManager::GetWashingStation() const {
    if (washingStations.empty()) return nullptr;
    // The upper bound is exclusive: with 3 bays the draw gives 0, 1 or 2, each a valid index.
    return washingStations[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(washingStations.size())))]
        .get();
}

float WashingStationsManager::GetCleaningFluidAmount(int productId) const {
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index. With 3
    // fluids, places 0 to 2 pass unless the entry there is null.
    if (productId < 0 || productId >= static_cast<int>(cleaningFluidTypes.size()) ||
        !cleaningFluidTypes[static_cast<size_t>(productId)]) {
        engine::Log::Error("car wash: no cleaning fluid at place {}", productId);
        return 0;
    }
    return cleaningFluidTypes[static_cast<size_t>(productId)]->GetAmount();
}

// Searches by the fluid's own Id, while GetCleaningFluidAmount indexes by place. Both reach the
// same fluid as long as ids follow list order, so a list set by the scene must keep that order.
const CleaningFluidType* WashingStationsManager::FluidById(int productId) const {
    for (const CleaningFluidType* fluid : cleaningFluidTypes)
        if (fluid && fluid->Id() == productId) return fluid;
    return nullptr;
}

void WashingStationsManager::IncreaseCleaningFluidAmount(int productId, int amount) {
    const CleaningFluidType* fluid = FluidById(productId);
    if (!fluid) return;
    fluid->AddAmount(static_cast<float>(amount));
    // Raised after the change, so listeners read the new amount. An unknown id returns earlier and
    // raises nothing.
    CleaningFluidAmountChanged.Raise(fluid);
}

void WashingStationsManager::DecreaseCleaningFluidAmount(int productId, int amount) {
    const CleaningFluidType* fluid = FluidById(productId);
    if (!fluid) return;
    fluid->DecreaseAmount(static_cast<float>(amount));
    CleaningFluidAmountChanged.Raise(fluid);
}

}  // namespace game
