#pragma once
// A pump at the forecourt: the fuels it offers (one nozzle slot each; the first decides
// the pump's level), the level of upgrade from which it is switched on, the ways a car
// comes and goes, the nozzle, its labels, the pointer shown while the player is wanted
// here and the low-fuel sign. A car reserves it while on its way or at it; the player can
// tap it only while a driver waits for help there.
#include <vector>

#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/spline/SplineComputer.h"
#include "game/interaction/Interactable.h"

namespace game {

class FuelType;
class FuelTypeLabel;

class GasPump : public Interactable {
    ENGINE_COMPONENT(GasPump)
public:
    std::vector<const FuelType*> FuelTypes;
    int Level = 0;
    engine::Ref<engine::SplineComputer> InSpline;
    engine::Ref<engine::SplineComputer> OutSpline;
    engine::Ref<engine::GameObject> NpcUsePosition;
    engine::Ref<engine::GameObject> FuelPumpObject;
    engine::Ref<engine::GameObject> LinePoint;
    std::vector<engine::Ref<FuelTypeLabel>> fuelTypeLabels;
    engine::Ref<engine::GameObject> arrow;
    engine::Ref<engine::GameObject> lowFuelInfo;
    bool isOccupied = false;
    engine::Event<> OnPlayerInteraction;

    void Configure(engine::Fields& f) override;

    void Init(int level);
    void UpdateActive(int level);
    // A slot's label is shown and bound while its fuel's cistern is in use.
    void UpdateLabelsActive();
    bool IsActive() const;
    bool IsAvailableForFueling() const { return IsActive() && !isOccupied; }
    std::vector<const FuelType*> ActiveFuelTypes() const;
    bool Offers(const FuelType* fuel) const;
    void SetIncomingClientCar() { isOccupied = true; }
    void Release() { isOccupied = false; }
    void SetArrowActive(bool value);
    void SetLowFuelAmountInfoActive(bool value);
    bool IsLowFuelAmountInfoActive() const;
    void SetEnablePlayerInteraction(bool value) { CanInteract = value; }
    void ClearOnPlayerInteractionAction() { OnPlayerInteraction.Clear(); }
    void OnInteractionAction(InteractionSystem* context) override;
    void PickUpFuelPump();
    void ReleaseFuelPump();
    void OnFuelingComplete();
};

}  // namespace game
