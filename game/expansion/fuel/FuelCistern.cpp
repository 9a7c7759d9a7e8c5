/*
 * Holds the fuel level of one cistern and runs the timed unloading of a tanker. StartFilling
 * begins a sequence, Update moves the bar with the elapsed time, and when the sequence ends the
 * fuel is added at one stroke and EndFilling saves, reports and releases the tanker. Outside an
 * unloading the bar shows the level; during one it shows progress.
 */
#include "game/expansion/fuel/FuelCistern.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/catalogue/Catalogue.h"
#include "game/expansion/fuel/CisternsManager.h"
#include "game/expansion/fuel/FuelOrderData.h"
#include "game/expansion/fuel/FuelOrdersManager.h"
#include "game/expansion/fuel/FuelType.h"
#include "game/expansion/supplies/AssetFields.h"
#include "game/expansion/supplies/FillBar3D.h"
#include "game/flow/GameManager.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/shop/ShopScreen.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::FuelCistern)

void FuelCistern::Configure(engine::Fields& f) {
    Interactable::Configure(f);
    ReadAssetId(f, "FuelType", FuelType, gameObject()->name());
    f("InTankerPath", InTankerPath)("OutTankerPath", OutTankerPath)("fillDuration", fillDuration)("capacity", capacity)(
        "fillAmount", fillAmount)("worldCanvas", worldCanvas)("progressor", progressor);
    // Clamped after both fields are read, since the limit is the configured capacity: 700 in a
    // cistern of 500 becomes 500. The capacity must not be negative, or the clamp has no valid
    // range.
    fillAmount = std::clamp(fillAmount, 0.f, capacity);
}

void FuelCistern::UpdateBar(float value) {
    if (progressor) progressor->UpdateValue(value);
}

void FuelCistern::SetFillAmount(float amount, bool save) {
    if (worldCanvas) worldCanvas->SetActive(true);
    fillAmount = std::clamp(amount, 0.f, capacity);
    UpdateBar(fillRatio());
    FillAmountChanged.Raise(FuelType);
    if (save)
        if (CisternsManager* cisterns = CisternsManager::Instance()) cisterns->SaveCisterns();
}

void FuelCistern::StartFilling(std::function<void()> onTankerDone, const FuelOrderData* order) {
    isFilling = true;
    tankerDone_ = std::move(onTankerDone);
    fillStart_ = engine::Time::time();
    UpdateBar(0);
    if (worldCanvas) worldCanvas->SetActive(true);
    // A sequence still running is dropped, so its delivery is not added and its callback cannot
    // end the new unloading early.
    fillTween_.Kill();
    // The quantity is copied now, so the order object is not needed when the sequence ends.
    const int delivered = order ? order->Capacity() : 0;
    engine::Ref<FuelCistern> self(this);
    fillTween_ = engine::tween::NewSequence(scene()).AppendInterval(fillDuration).AppendCallback([self, delivered] {
        // The cistern may have been destroyed during the wait.
        if (!self) return;
        self->UpdateBar(1);
        // Added to the level at the end of the wait, so fuel drawn meanwhile counts. With 300 of
        // 500 left, a delivery of 400 gives 500 and the surplus is lost.
        self->fillAmount = std::clamp(self->fillAmount + static_cast<float>(delivered), 0.f, self->capacity);
        self->EndFilling();
    });
}

void FuelCistern::Update() {
    Interactable::Update();
    // With a duration of 10, a bar started at time 20 stands at 0.4 at time 24. The test for a
    // positive duration avoids a division by zero.
    if (isFilling && fillDuration > 0) UpdateBar((engine::Time::time() - fillStart_) / fillDuration);
}

// Adds no fuel itself: the level must be final before the call, as the bar, the save and both
// events use it. Listeners still see isFilling as true.
void FuelCistern::EndFilling() {
    if (worldCanvas) worldCanvas->SetActive(true);
    UpdateBar(fillRatio());
    if (CisternsManager* cisterns = CisternsManager::Instance()) cisterns->SaveCisterns();
    if (FuelOrdersManager* orders = FuelOrdersManager::Instance()) orders->RegisterCompletedDelivery();
    FillAmountChanged.Raise(FuelType);
    FillingEnd.Raise(FuelType);
    isFilling = false;
    // The callback is moved to a local first, so it may start another unloading without
    // overwriting the function being run.
    if (auto done = std::move(tankerDone_)) done();
}

void FuelCistern::OnInteractionAction(InteractionSystem*) {
    GameManager* gm = GameManager::Instance();
    if (gm && gm->mainUIManager && gm->mainUIManager->ShopScreen) gm->mainUIManager->ShopScreen->ShowFuelSupplies();
}

std::string FuelCistern::FocusText() const {
    // The casts drop fractions: 12.9 of 500 reads as 12/500.
    return (FuelType ? FuelType->LocalizedName() : std::string()) + " (" +
           std::to_string(static_cast<long long>(fillAmount)) + "/" + std::to_string(static_cast<long long>(capacity)) +
           ")";
}

}  // namespace game
