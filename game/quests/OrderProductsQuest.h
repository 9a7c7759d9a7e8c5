#pragma once
// Order lines bought on the computer.
#include <string>

#include "game/quests/QuestBase.h"

namespace game {

class OrderProductsQuest : public QuestBase {
    ENGINE_COMPONENT(OrderProductsQuest)
public:
    void SetActive() override;
    void HandleDone() override;

private:
    void OnNewOrders(int lines);
};

}  // namespace game
