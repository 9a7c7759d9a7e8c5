#pragma once
// A number of sales: completed once the saved count of checkouts reaches the target; the
// panel's counter refreshes at every sale.
#include <string>

#include "game/tutorial/PlayerObjective.h"

namespace game {

class CheckoutObjective : public PlayerObjective {
    ENGINE_COMPONENT(CheckoutObjective)
public:
    int CheckoutsNumber = 20;

    void Configure(engine::Fields& f) override;
    void SetActive() override;
    void HandleDone() override;
    std::string GetDesctiption() override;

private:
    void OnCheckoutDone();
};

}  // namespace game
