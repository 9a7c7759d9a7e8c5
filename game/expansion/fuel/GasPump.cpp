/*
 * Switches a pump and its parts on and off and answers which fuels it can serve. The pump decides
 * nothing about upgrades itself: a caller hands it a level, and it compares that with its own.
 * UpdateLabelsActive derives the labels from the cisterns, and ActiveFuelTypes later reads those
 * labels, so the labels must be refreshed first whenever a cistern comes into use.
 */
#include "game/expansion/fuel/GasPump.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/catalogue/Catalogue.h"
#include "game/expansion/fuel/CisternsManager.h"
#include "game/expansion/fuel/FuelType.h"
#include "game/expansion/fuel/FuelTypeLabel.h"
#include "game/expansion/supplies/AssetFields.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::GasPump)

void GasPump::Configure(engine::Fields& f) {
    Interactable::Configure(f);
    ReadAssetIds(f, "FuelTypes", FuelTypes, gameObject()->name());
    f("Level", Level)("InSpline", InSpline)("OutSpline", OutSpline)("NpcUsePosition", NpcUsePosition)(
        "FuelPumpObject", FuelPumpObject)("LinePoint", LinePoint)("fuelTypeLabels", fuelTypeLabels)("arrow", arrow)(
        "lowFuelInfo", lowFuelInfo);
}

void GasPump::Init(int level) {
    UpdateLabelsActive();
    // After this the pump may be inactive; the arrow and tapping start off in either case, until a
    // caller enables them.
    UpdateActive(level);
    SetArrowActive(false);
    CanInteract = false;
}

// Level -1 switches off even a pump whose Level is 0; level 2 switches on pumps of Level 0, 1 and
// 2.
void GasPump::UpdateActive(int level) { gameObject()->SetActive(level >= Level); }

void GasPump::UpdateLabelsActive() {
    const CisternsManager* cisterns = CisternsManager::Instance();
    for (size_t i = 0; i < fuelTypeLabels.size(); ++i) {
        FuelTypeLabel* label = fuelTypeLabels[i].get();
        if (!label) continue;
        // Labels and fuels are paired by index: with three labels and two fuels, the third label
        // is hidden.
        const bool shown = i < FuelTypes.size() && cisterns && cisterns->IsCisternActive(FuelTypes[i]);
        label->gameObject()->SetActive(shown);
        if (shown) label->Init(FuelTypes[i]);
    }
}

bool GasPump::IsActive() const { return gameObject()->activeSelf(); }

// Reads the labels' own active flags, so a fuel without an active cistern is left out, in contrast
// to Offers, which looks at the full list.
std::vector<const FuelType*> GasPump::ActiveFuelTypes() const {
    std::vector<const FuelType*> out;
    for (const auto& label : fuelTypeLabels)
        if (label && label->gameObject()->activeSelf() && label->FuelType()) out.push_back(label->FuelType());
    return out;
}

bool GasPump::Offers(const FuelType* fuel) const {
    return std::find(FuelTypes.begin(), FuelTypes.end(), fuel) != FuelTypes.end();
}

void GasPump::SetArrowActive(bool value) {
    if (arrow) arrow->SetActive(value);
}

void GasPump::SetLowFuelAmountInfoActive(bool value) {
    if (lowFuelInfo) lowFuelInfo->SetActive(value);
}

bool GasPump::IsLowFuelAmountInfoActive() const { return lowFuelInfo && lowFuelInfo->activeSelf(); }

void GasPump::OnInteractionAction(InteractionSystem*) {
    if (OnPlayerInteraction.HasSubscribers()) OnPlayerInteraction.Raise();
}

void GasPump::PickUpFuelPump() {
    if (FuelPumpObject) FuelPumpObject->SetActive(false);
}

void GasPump::ReleaseFuelPump() {
    if (FuelPumpObject) FuelPumpObject->SetActive(true);
}

// Leaves isOccupied alone: the pump stays reserved until Release is called.
void GasPump::OnFuelingComplete() {
    ReleaseFuelPump();
    CanInteract = false;
}

}  // namespace game
