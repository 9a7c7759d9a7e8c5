#pragma once
// Store levels gained; shown without a counter.
#include <string>

#include "game/quests/QuestBase.h"

namespace game {

class IncreaseStoreLevelQuest : public QuestBase {
    ENGINE_COMPONENT(IncreaseStoreLevelQuest)
public:
    void SetActive() override;
    void HandleDone() override;
    std::string GetDesctiption() override;

private:
    void OnStoreLevelChanged();
};

}  // namespace game
