#pragma once
// Money earned: the raw income of each booked sale, before any bonus.
#include <string>

#include "game/quests/QuestBase.h"

namespace game {

class EarnMoneyQuest : public QuestBase {
    ENGINE_COMPONENT(EarnMoneyQuest)
public:
    void SetActive() override;
    void HandleDone() override;

private:
    void OnMoneyEarn(float income);
};

}  // namespace game
