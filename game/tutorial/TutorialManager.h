#pragma once
// Runs the tutorial's ordered steps from the saved step on.
#include "game/core/Singleton.h"

namespace game {

class TutorialManager : public Singleton<TutorialManager> {
    ENGINE_COMPONENT(TutorialManager)
public:
    // Starts or resumes the tutorial at the saved step.
    void ShowTutorial();
    int TimesShown() const { return timesShown_; }

private:
    int timesShown_ = 0;
};

}  // namespace game
