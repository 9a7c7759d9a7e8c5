#pragma once
// A goal of one kind with a target amount and a reward; its progress lives in the save
// and is counted up by the quest's game event through the quests manager.
#include <string>

#include "game/catalogue/PriceType.h"
#include "game/tutorial/PlayerObjective.h"

namespace game {

class QuestBase : public PlayerObjective {
public:
    std::string Id;
    PriceType RewardType = PriceType::Money;
    int RewardValue = 0;
    float requiredProgress = 20.f;

    void Configure(engine::Fields& f) override;

    bool CanComplete();
    std::string GetDesctiption() override;
    void ClaimReward();
    virtual bool IsAvailable() { return true; }

protected:
    // Adds to the active quest's progress.
    static void Progress(float value);
};

}  // namespace game
