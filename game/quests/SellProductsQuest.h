#pragma once
// Products sold: the units of each booked sale.
#include <string>

#include "game/quests/QuestBase.h"

namespace game {

class SellProductsQuest : public QuestBase {
    ENGINE_COMPONENT(SellProductsQuest)
public:
    void SetActive() override;
    void HandleDone() override;

private:
    void OnProductsSell(int count);
};

}  // namespace game
