#pragma once
// A washing bay: the ways a car comes and goes, where a driver stands (serving himself or
// waiting for the player), its automatic wash, its price tag (a tap opens the price
// editor for the wash), the washing gun hanging on it, the pointer shown while the
// player is wanted and the low-fluid sign, shown while less fluid is left than a wash
// may take.
#include <functional>

#include "engine/core/Object.h"
#include "game/expansion/cars/ClientCar.h"
#include "engine/events/Event.h"
#include "engine/spline/SplineComputer.h"
#include "engine/tween/Tween.h"
#include "game/interaction/Interactable.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class CleaningFluidType;
class PriceLabel;

// The bay's price tag is the shelves' own price tag; this kind only names its place.
class WashingStationPriceLabel {};

class WashingStation : public Interactable {
    ENGINE_COMPONENT(WashingStation)
public:
    static constexpr float autoWashingEmission = 300.f;
    static constexpr float hitEmission = 50.f;

    engine::Ref<engine::SplineComputer> InSpline;
    engine::Ref<engine::SplineComputer> OutSpline;
    engine::Ref<engine::GameObject> NpcUsePosition;
    engine::Ref<engine::GameObject> NpcNeedHelpPosition;
    float AutoWashingDuration = 8.f;
    engine::Ref<engine::ParticleSystem> WashingParticles;
    engine::Ref<engine::GameObject> CenterPoint;
    engine::Event<> OnPlayerInteraction;
    engine::Ref<PriceLabel> priceLabel;
    engine::Ref<engine::GameObject> washingGun;
    engine::Ref<engine::GameObject> arrow;
    engine::Ref<engine::GameObject> lowSupplyInfo;
    // Below this much of fluid 0 the sign shows.
    float lowSupplyAmount = 20.f;
    bool isOccupied = false;
    bool isAutoWashingOn = false;
    engine::Tween autoWashingSequence;
    engine::Ref<game::ClientCar> clientCar;

    void Configure(engine::Fields& f) override;

    void Init();
    bool IsAvailable() const;
    void SetIncomingClientCar() { isOccupied = true; }
    void Release() { isOccupied = false; }
    void SetEnablePlayerInteraction(bool value) { CanInteract = value; }
    void SetArrowActive(bool value);
    void UpdatePriceLabel();
    void UpdateLowSupplyInfoActive();
    void SetLowSupplyAmountInfoActive(bool value);
    bool IsLowSupplyAmountInfoActive() const;
    void StartAutoWashing(game::ClientCar* car, std::function<void()> autoWashingCompleted);
    void EndAutoWashing(const std::function<void()>& autoWashingCompleted);
    void StartWashingByHand(game::ClientCar* car) { clientCar = car; }
    void OnInteractionAction(InteractionSystem* context) override;
    void ClearOnPlayerInteractionAction() { OnPlayerInteraction.Clear(); }
    void PickUpWashingGun();
    void ReleaseWashingGun();
    void EnableWashingParticlesOnWashingToolHit();
    void DisableWashingParticlesOnWashingToolHit();
    void OnPriceLabelClick();

protected:
    void OnDestroy() override;

private:
    void PriceChanged() { UpdatePriceLabel(); }
    void WashingStationsManagerOnCleaningFluidAmountChanged(const CleaningFluidType*) { UpdateLowSupplyInfoActive(); }
    bool subscribed_ = false;
};

}  // namespace game
