#pragma once
// An underground cistern of one fuel: what it holds (within 0 and its capacity), its
// display at the forecourt, and the unloading of a tanker into it. Pumps draw from it,
// deliveries refill it, the store shows its level; a tap opens the computer on the fuel
// supplies.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/spline/SplineComputer.h"
#include "engine/tween/Tween.h"
#include "game/interaction/Interactable.h"

namespace game {

class FillBar3D;
class FuelOrderData;
class FuelType;

class FuelCistern : public Interactable {
    ENGINE_COMPONENT(FuelCistern)
public:
    // After every change of a fill and after every unloading.
    static inline engine::Event<const game::FuelType*> FillAmountChanged;
    // After an unloading, after FillAmountChanged.
    static inline engine::Event<const game::FuelType*> FillingEnd;

    const game::FuelType* FuelType = nullptr;
    // The tanker's ways in and out (the path object; its children are the points).
    engine::Ref<engine::SplineComputer> InTankerPath;
    engine::Ref<engine::SplineComputer> OutTankerPath;
    float fillDuration = 10.f;
    float capacity = 500.f;
    bool isFilling = false;
    float fillAmount = 0.f;
    engine::Ref<engine::GameObject> worldCanvas;
    engine::Ref<FillBar3D> progressor;

    void Configure(engine::Fields& f) override;

    float FillAmount() const { return fillAmount; }
    float Capacity() const { return capacity; }
    float fillRatio() const { return capacity > 0 ? fillAmount / capacity : 0.f; }

    void SetFillAmount(float amount, bool save);
    // A tanker has reached the cistern with the order; it is told through onTankerDone
    // when the unloading is over.
    void StartFilling(std::function<void()> onTankerDone, const FuelOrderData* order);
    void EndFilling();
    void OnInteractionAction(InteractionSystem* context) override;

    // What the interaction line reads while the player aims at it: "Petrol (12/500)".
    std::string FocusText() const;

protected:
    void Update() override;

private:
    void UpdateBar(float value);
    float fillStart_ = 0;
    std::function<void()> tankerDone_;
    engine::Tween fillTween_;
};

}  // namespace game
