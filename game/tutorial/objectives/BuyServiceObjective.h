#pragma once
// Any store service bought; optionally passed when the named service already runs.
#include <string>

#include "game/tutorial/PlayerObjective.h"

namespace game {

class StoreService;

class BuyServiceObjective : public PlayerObjective {
    ENGINE_COMPONENT(BuyServiceObjective)
public:
    // Named in content by its asset name or its id.
    const StoreService* service = nullptr;
    bool checkIfAlreadyOwn = false;

    void Configure(engine::Fields& f) override;
    void SetActive() override;
    void HandleDone() override;
    std::string ContentError() const override;

private:
    void OnServiceBuy(StoreService* bought);
    std::string serviceName_;
};

}  // namespace game
