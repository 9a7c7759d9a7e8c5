#pragma once
// The player taps one of the listed objects. Its arrow-position rule serves every step
// that points at something: the top centre of the target's bounds plus an offset.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/tutorial/PlayerObjective.h"

namespace game {

class Interactable;

class InteractObjective : public PlayerObjective {
    ENGINE_COMPONENT(InteractObjective)
public:
    std::vector<engine::Ref<Interactable>> InteractObjects;
    engine::Vec3 ArrowPosDiff{0, 0.2f, 0};
    bool ShowArrow = true;
    bool ForceUseTargetTransformPosition = false;

    void Configure(engine::Fields& f) override;
    void SetActive() override;
    void HandleDone() override;

    static engine::Vec3 GetArrowPos(const engine::Component* target, bool forceUseTargetTransformPosition,
                                    const engine::Vec3& arrowPosDiff);
    static engine::Bounds getBounds(const engine::GameObject* object);
    static engine::Bounds getRenderBounds(const engine::GameObject* object);

private:
    void OnInteracted();
    // The objects subscribed to, so each is left even if the list changes meanwhile.
    std::vector<engine::Ref<Interactable>> subscribed_;
};

}  // namespace game
