/*
 * Runs one washing bay. Init must be called before use: it sets up the price tag and subscribes
 * the bay to price and fluid changes, which then refresh the tag and the low-fluid sign. An
 * automatic wash is a timed tween ending in EndAutoWashing, while a hand wash only records the car
 * and lets the gun switch the particles. Both share one particle system, so each sets its own
 * emission rate.
 */
#include "game/expansion/carwash/WashingStation.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/expansion/carwash/WashingData.h"
#include "game/expansion/carwash/WashingStationsManager.h"
#include "game/flow/GameManager.h"
#include "game/store/shelves/PriceLabel.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::WashingStation)

void WashingStation::Configure(engine::Fields& f) {
    Interactable::Configure(f);
    f("InSpline", InSpline)("OutSpline", OutSpline)("NpcUsePosition", NpcUsePosition)(
        "NpcNeedHelpPosition", NpcNeedHelpPosition)("AutoWashingDuration", AutoWashingDuration)(
        "WashingParticles", WashingParticles)("CenterPoint", CenterPoint)("priceLabel", priceLabel)(
        "washingGun", washingGun)("arrow", arrow)("lowSupplyInfo", lowSupplyInfo)("lowSupplyAmount", lowSupplyAmount);
}

void WashingStation::Init() {
    UpdatePriceLabel();
    if (priceLabel)
        priceLabel->OverridenOnInteractionAction = [self = engine::Ref<WashingStation>(this)] {
            // The tag keeps this action and may outlive the bay, hence the check of the reference.
            if (self) self->OnPriceLabelClick();
        };
    // The player can use the bay only after SetEnablePlayerInteraction(true).
    CanInteract = false;
    SetArrowActive(false);
    // Init may run again; the tag and sign are refreshed each time, but the bay subscribes once.
    if (!subscribed_) {
        subscribed_ = true;
        WashingData::PriceChanged.Add(this, &WashingStation::PriceChanged);
        WashingStationsManager::CleaningFluidAmountChanged.Add(
            this, &WashingStation::WashingStationsManagerOnCleaningFluidAmountChanged);
    }
    // The event reports changes only, so the sign's first state has to be worked out here.
    UpdateLowSupplyInfoActive();
}

// Both events are static and would go on calling a destroyed bay. Killing the sequence also drops
// a wash that is still being timed.
void WashingStation::OnDestroy() {
    WashingData::PriceChanged.Remove(this, &WashingStation::PriceChanged);
    WashingStationsManager::CleaningFluidAmountChanged.Remove(
        this, &WashingStation::WashingStationsManagerOnCleaningFluidAmountChanged);
    autoWashingSequence.Kill();
}

bool WashingStation::IsAvailable() const {
    const WashingStationsManager* wash = WashingStationsManager::Instance();
    // Any fluid above 0 is enough: with 5 left the bay still takes cars although the low-fluid
    // sign is on. Without a manager no bay is available.
    return gameObject()->activeSelf() && !isOccupied && wash && wash->GetCleaningFluidAmount(0) > 0;
}

void WashingStation::SetArrowActive(bool value) {
    if (arrow) arrow->SetActive(value);
}

void WashingStation::UpdatePriceLabel() {
    const WashingStationsManager* wash = WashingStationsManager::Instance();
    // Shows 0 when there is no manager or no wash product.
    if (priceLabel) priceLabel->UpdatePrice(wash && wash->WashingData ? wash->WashingData->MyStorePrice() : 0.f);
}

void WashingStation::OnPriceLabelClick() {
    const WashingStationsManager* wash = WashingStationsManager::Instance();
    if (GameManager* gm = GameManager::Instance(); gm && wash && wash->WashingData)
        gm->ShowPriceChangeLabel(wash->WashingData);
}

void WashingStation::UpdateLowSupplyInfoActive() {
    const WashingStationsManager* wash = WashingStationsManager::Instance();
    const float amount = wash ? wash->GetCleaningFluidAmount(0) : 0.f;
    // With the default limit of 20, 19.5 shows the sign and 20 hides it. The first test keeps it
    // on for an empty tank even if the limit is set to 0. A missing manager counts as empty.
    SetLowSupplyAmountInfoActive(amount <= 0 || amount < lowSupplyAmount);
}

void WashingStation::SetLowSupplyAmountInfoActive(bool value) {
    if (lowSupplyInfo) lowSupplyInfo->SetActive(value);
}

bool WashingStation::IsLowSupplyAmountInfoActive() const { return lowSupplyInfo && lowSupplyInfo->activeSelf(); }

// The car stays recorded after the wash, and the bay stays occupied until Release is called.
void WashingStation::StartAutoWashing(game::ClientCar* car, std::function<void()> autoWashingCompleted) {
    clientCar = car;
    isAutoWashingOn = true;
    if (WashingParticles) {
        WashingParticles->emissionRate = autoWashingEmission;
        WashingParticles->Play();
    }
    // An earlier wash's timer must go first, or its end would stop the particles in the middle of
    // this one.
    autoWashingSequence.Kill();
    // The tween belongs to the scene, so the callback holds a reference it can test instead of a
    // bare this.
    engine::Ref<WashingStation> self(this);
    autoWashingSequence = engine::tween::NewSequence(scene())
                              .AppendInterval(AutoWashingDuration)
                              .AppendCallback([self, done = std::move(autoWashingCompleted)] {
                                  if (self) self->EndAutoWashing(done);
                              });
}

// Particles and flag are settled before the callback, which therefore finds the bay already done
// washing.
void WashingStation::EndAutoWashing(const std::function<void()>& autoWashingCompleted) {
    if (WashingParticles) WashingParticles->Stop();
    isAutoWashingOn = false;
    if (autoWashingCompleted) autoWashingCompleted();
}

void WashingStation::OnInteractionAction(InteractionSystem*) {
    if (OnPlayerInteraction.HasSubscribers()) OnPlayerInteraction.Raise();
}

void WashingStation::PickUpWashingGun() {
    if (washingGun) washingGun->SetActive(false);
}

void WashingStation::ReleaseWashingGun() {
    if (washingGun) washingGun->SetActive(true);
}

void WashingStation::EnableWashingParticlesOnWashingToolHit() {
    engine::Log::Info("EnableWashingParticlesOnWashingToolHit");
    // Without a car recorded by StartWashingByHand or StartAutoWashing, the gun's hit has no
    // effect here.
    if (!clientCar || !WashingParticles) return;
    // Set on every switch-on, since an automatic wash leaves the rate at 300.
    WashingParticles->emissionRate = hitEmission;
    WashingParticles->SetEmission(true);
}

void WashingStation::DisableWashingParticlesOnWashingToolHit() {
    // Only the emission is switched, without a Stop, and no car is needed for it.
    if (WashingParticles) WashingParticles->SetEmission(false);
    engine::Log::Info("DisableWashingParticlesOnWashingToolHit");
}

}  // namespace game
