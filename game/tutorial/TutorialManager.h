#pragma once
// Runs the tutorial's ordered steps from the saved step on, owns the pointing aids the
// steps use (3D arrows that follow scene objects and one hand on the interface), and
// shows the two families of interaction hints: the ones that teach the first sales and
// the ones that explain a refused payment.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/routine/Routine.h"
#include "game/core/Singleton.h"

namespace engine {
class Transform;
}

namespace game {

class FollowingObject;
class PlayerObjective;

// The hints that teach the first sales; the value indexes `initialHints`.
enum class InitialIteractionHint {
    TapToScan = 0,
    TapMoney = 1,
    TapCard = 2,
    GiveTheChange = 3,
    EnterPayment = 4,
    SetPriceUseSlider = 5,
    ScanGymBand = 6,
};

// The hints of a refused payment; the value indexes `errorHints`.
enum class ErrorHint {
    WrongPayment = 0,
    WrongChange = 1,
    ToMuchChange = 2,
    WrongChangeTooMuch = 3,
};

class TutorialManager : public Singleton<TutorialManager> {
    ENGINE_COMPONENT(TutorialManager)
public:
    // Put in front of a refusal text in the interaction line.
    static inline const std::string WrongColorPrefix = "<color=white>";

    engine::Prefab TutorialArrowModel;
    engine::Ref<engine::GameObject> GuiHand;
    std::vector<engine::Ref<FollowingObject>> tutorialArrows;
    std::vector<engine::Ref<PlayerObjective>> PlayerObjectives;
    int currentObjective = 0;
    bool tutorialVisible = false;
    std::string tutorialTitle = "TUTORIAL_TITLE";
    std::string tutorialObjective = "TUTORIAL_OBJECTIVE";

    // First-sales hints are still allowed in this run.
    bool initialInteractionHints = true;
    // They stop once the saved number of completed checkouts reaches this.
    int checkoutsForHints = 5;
    std::array<std::string, 7> initialHints = {"HINT_TAP_PRODUCT",  "HINT_TAP_MONEY",     "HINT_TAP_CARD",
                                               "HINT_GIVE_CHANGE",  "HINT_ENTER_PAYMENT", "HINT_SET_PRICE",
                                               "HINT_SCAN_GYM_BAND"};
    std::array<std::string, 4> errorHints = {"HINT_WRONG_PAYMENT", "HINT_NOT_ENOUGH", "HINT_CANNOT_MORE",
                                             "HINT_CHANGE_TOO_MUCH"};

    void Configure(engine::Fields& f) override;

    // Starts or resumes the tutorial at the saved step.
    void ShowTutorial();
    void ShowCurrent();
    engine::Routine ScheduledShowCurrent(float time);
    // The current step's event arrived: refresh the texts and, when the step is
    // completed, retire it and go on to the next.
    void NotifyObjetiveChanged();
    void UpdateTutorialLabels();
    void CompleteCurrentStep();
    bool IsCompleted();
    void ShowTutorialArrow(const engine::Vec3& pos, engine::Transform* target);
    void HideArrows();
    void ShowGuiHand(engine::Transform* parent, const engine::Vec3& shift, const engine::Vec3& rotation,
                     bool overrideSorting);
    void HideGuiHand();
    void OnLocaleChanged(const std::string& locale);

    // Shows a first-sales hint in the information line while those are on; false when
    // nothing was shown.
    bool ShowInitialInteractionHint(InitialIteractionHint hintType, bool left);
    // Once the saved checkouts reach `checkoutsForHints` the hints stay off for the run
    // (the count only grows, so they never come back).
    bool ShouldShowInitialInteractionHints();
    // Always shown, in the error colour, until the next message replaces it.
    void ShowInteractionError(ErrorHint hintType, bool left);

    // Every step's problem with its content set-up, one line each; empty when the step
    // list can run. A list with a problem is refused: the tutorial shows nothing.
    std::vector<std::string> CheckStepList() const;
    bool StepListRefused() const { return refused_; }
    // The active step, or none while waiting between steps and once the tutorial is over.
    int ActiveStep() const { return stepActive_ ? currentObjective : -1; }
    // How often the tutorial was started in this run.
    int TimesShown() const { return timesShown_; }

protected:
    void AwakeSingleton() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine ScheduledNotify();
    PlayerObjective* Current() const;

    bool refused_ = false;
    bool activating_ = false;
    bool notifiedWhileActivating_ = false;
    bool stepActive_ = false;
    int timesShown_ = 0;
    bool started_ = false;
};

}  // namespace game
