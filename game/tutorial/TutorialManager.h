#pragma once
// Runs the tutorial's ordered steps from the saved step on.
#include "game/core/Singleton.h"

namespace game {

// The hints that teach the first sales.
enum class InitialIteractionHint {
    TapToScan = 0,
    TapMoney = 1,
    TapCard = 2,
    GiveTheChange = 3,
    EnterPayment = 4,
    SetPriceUseSlider = 5,
    ScanGymBand = 6,
};

class TutorialManager : public Singleton<TutorialManager> {
    ENGINE_COMPONENT(TutorialManager)
public:
    // Put in front of a refused action's hint in the interaction line.
    static constexpr const char* WrongColorPrefix = "<color=white>";

    // Starts or resumes the tutorial at the saved step.
    void ShowTutorial();
    // Shows a first-sales hint while those are on; false when nothing was shown.
    bool ShowInitialInteractionHint(InitialIteractionHint hintType, bool left);
    int TimesShown() const { return timesShown_; }

private:
    int timesShown_ = 0;
};

}  // namespace game
