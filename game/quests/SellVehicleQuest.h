#pragma once
// Vehicles sold; never offered as a new quest.
#include <string>

#include "game/quests/QuestBase.h"

namespace game {

class SellVehicleQuest : public QuestBase {
    ENGINE_COMPONENT(SellVehicleQuest)
public:
    void SetActive() override;
    void HandleDone() override;
    bool IsAvailable() override { return false; }

private:
    void OnSellVehicle();
};

}  // namespace game
