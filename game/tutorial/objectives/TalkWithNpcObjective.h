#pragma once
// A talk with a tutorial NPC: the NPC becomes tappable and the step completes when the
// dialog ends. A step resumed past it sends the NPC away for good.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/tutorial/PlayerObjective.h"

namespace game {

class TalkableClient;

class TalkWithNpcObjective : public PlayerObjective {
    ENGINE_COMPONENT(TalkWithNpcObjective)
public:
    engine::Ref<TalkableClient> talkableClient;
    bool ShowArrow = true;
    bool HideArrowOnInteraction = false;
    engine::Vec3 ArrowPosDiff{0, 0.2f, 0};
    bool ForceUseTargetTransformPosition = false;

    void Configure(engine::Fields& f) override;
    void SetActive() override;
    void HandleDone() override;
    void OnCompletedAndInactiveStep() override;

protected:
    // Watches for an NPC that went away while the step waits for it.
    void Update() override;

private:
    void OnDialogFinished();
    void OnNpcTapped();
    bool NpcGone() const;
    void PassWithoutNpc();
    bool active_ = false;
};

}  // namespace game
