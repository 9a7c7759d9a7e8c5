#pragma once
// Runs the tutorial's ordered steps from the saved step on, and shows the two families
// of interaction hints: the ones that teach the first sales and the ones that explain a
// refused payment.
#include <array>
#include <string>

#include "game/core/Singleton.h"

namespace game {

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

    // First-sales hints are still allowed in this run.
    bool initialInteractionHints = true;
    // They stop once the saved number of completed checkouts reaches this.
    int checkoutsForHints = 5;
    std::array<std::string, 7> initialHints = {"HINT_TAP_PRODUCT", "HINT_TAP_MONEY",   "HINT_TAP_CARD",
                                               "HINT_GIVE_CHANGE", "HINT_ENTER_PAYMENT", "HINT_SET_PRICE",
                                               "HINT_SCAN_GYM_BAND"};
    std::array<std::string, 4> errorHints = {"HINT_WRONG_PAYMENT", "HINT_NOT_ENOUGH", "HINT_CANNOT_MORE",
                                             "HINT_CHANGE_TOO_MUCH"};

    void Configure(engine::Fields& f) override;

    // Starts or resumes the tutorial at the saved step.
    void ShowTutorial();
    // Shows a first-sales hint in the information line while those are on; false when
    // nothing was shown.
    bool ShowInitialInteractionHint(InitialIteractionHint hintType, bool left);
    // Once the saved checkouts reach `checkoutsForHints` the hints stay off for the run
    // (the count only grows, so they never come back).
    bool ShouldShowInitialInteractionHints();
    // Always shown, in the error colour, until the next message replaces it.
    void ShowInteractionError(ErrorHint hintType, bool left);
    int TimesShown() const { return timesShown_; }

private:
    int timesShown_ = 0;
};

}  // namespace game
