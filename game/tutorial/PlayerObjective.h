#pragma once
// One step of the tutorial (and the base of a quest): it does nothing until the manager
// activates it, then listens to one game event, decides at each arrival whether it is
// completed and tells the manager; the manager retires it once completed.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"

namespace game {

class Cupboard;

class PlayerObjective : public engine::Component {
    ENGINE_COMPONENT(PlayerObjective)
public:
    std::string description;
    bool stepCompleted = false;
    // Chooses the panel's title: "TUTORIAL_TITLE" when set, "TUTORIAL_OBJECTIVE" when not.
    bool TutorialObjective = true;

    // What the three notices switch on and off is scene content: the content lists the
    // objects to show and to hide at each.
    engine::Event<> OnStepActivate;
    engine::Event<> OnStepBecameCompleted;
    engine::Event<> OnInactiveStep;

    void Configure(engine::Fields& f) override;

    virtual void SetActive();
    virtual void HandleDone();
    virtual std::string GetDesctiption();
    virtual bool IsCompleted();
    virtual void OnCompletedAndInactiveStep();
    // Marks the step completed without telling anyone.
    void Complete() { stepCompleted = true; }

    // Why this step cannot run as the content sets it up; empty when it can. The
    // tutorial refuses a step list that has such a step.
    virtual std::string ContentError() const { return {}; }

protected:
    void Awake() override;

    // The object and its active descendants, in hierarchy order (none for no object).
    static std::vector<engine::GameObject*> ActiveTree(engine::GameObject* root);
    // The store's cupboards, in the store's order.
    static std::vector<Cupboard*> StoreCupboards();
    // An arrow over the target, following it; nothing for no target.
    static void ShowArrowOver(const engine::Component* target, bool forceUseTargetTransformPosition,
                              const engine::Vec3& diff);
    static void HideArrows();
    static void HideGuiHand();
    // Runs the check 1 s of game time from now, unless this step is gone or completed by then.
    void ScheduleDelayedCheck(std::function<bool()> condition);

    // Completed: the flag, then the manager is told.
    void NotifyDone();
    void NotifyManager();

private:
    struct Switches {
        std::vector<engine::Ref<engine::GameObject>> show, hide;
        void Apply() const;
    };
    Switches onActivate_, onCompleted_, onInactive_;
};

}  // namespace game
