#pragma once
// Asks the player to rate the game through the store's in-app review flow: at most three
// times a saved game, at the start of a day, spaced out by days (from day 1, 3 and 5).
// An ask counts when it starts, whatever the review flow answers.
#include "engine/routine/Routine.h"
#include "game/core/Singleton.h"

namespace game {

class RateMyApp : public Singleton<RateMyApp> {
    ENGINE_COMPONENT(RateMyApp)
public:
    static constexpr float MinSecondsSinceStart = 10.f;
    static constexpr int MaxAsks = 3;

    // The gated prompt, at each new day.
    void ShowRateApp();
    // The review flow with no conditions.
    void ShowRating();
    // Whether a prompt is due with `asks` made so far on day `dayNumber`.
    static bool ShouldAsk(float secondsSinceStart, int asks, int dayNumber);

private:
    engine::Routine requireRate();
};

}  // namespace game
