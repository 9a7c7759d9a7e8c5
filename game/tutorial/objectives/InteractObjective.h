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

protected:
    // How often a step whose targets have all gone looks for new ones.
    static constexpr float recollectInterval = 0.3f;

    void Update() override;
    // Refills InteractObjects when every target subscribed to has gone; false for a step
    // that cannot find targets of its own (its list is the content's).
    virtual bool CollectTargets() { return false; }

private:
    void OnInteracted();
    // Subscribes to every listed object and points at the first; false when none is there.
    bool Subscribe();
    void Unsubscribe();
    bool AllTargetsGone() const;

    // The objects subscribed to, so each is left even if the list changes meanwhile.
    std::vector<engine::Ref<Interactable>> subscribed_;
    bool active_ = false;
    float lastCollectTime_ = 0;
};

}  // namespace game
