#pragma once
// The hire of one worker for a chosen number of whole days, paid in premium currency on
// the hiring screen. Every day after the first costs one less than the first day.
#include <memory>
#include <string>

#include "game/catalogue/IBuyable.h"
#include "game/store/services/StoreService.h"

namespace game {

class WorkerBrainProvider;

class WorkerService : public StoreService, public IBuyable {
public:
    static constexpr int MinDays = 1;
    static constexpr int MaxDays = 7;

    // Makes the behaviour of the hired worker; owned by the asset.
    std::shared_ptr<WorkerBrainProvider> brainProvider;

    WorkerService() { TimeBasedServiceDuration = GameTimeSpan{7, 0.f}; }

    bool CanRun() override { return true; }
    void StartService() override {}
    void StopService() override {}
    void PlayUnlockSequence() override {}
    // The hiring screen checks the premium balance itself, for the chosen days.
    bool CanAfford() override { return true; }
    float GetPrice() const override { return static_cast<float>(Price); }
    std::string GetName() const override { return NameKey; }

    // The price of a hire of `daysCount` days (1 to 7; fewer is one day, more is seven) and
    // what it saves against paying the day price every day. Never below the day price,
    // nor below nothing.
    int GetPrice(int daysCount, int& discount) const;

protected:
    void ReadFields(AssetReader& read) override;
    void Check(AssetReader& read) const override;
};

}  // namespace game
