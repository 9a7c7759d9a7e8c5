#pragma once
// Customers served: one a booked sale.
#include <string>

#include "game/quests/QuestBase.h"

namespace game {

class CheckoutClientsQuest : public QuestBase {
    ENGINE_COMPONENT(CheckoutClientsQuest)
public:
    void SetActive() override;
    void HandleDone() override;

private:
    void OnCheckoutDone();
};

}  // namespace game
