#pragma once
// Makes cashier brains with the asset's two delays.
#include "game/people/workers/WorkerBrainProvider.h"

namespace game {

class WorkerBrainProviderCashier : public WorkerBrainProvider {
public:
    // Between two steps of the cashier's work.
    float _actionTickDelay = 0.1f;
    // From starting to collect a payment to booking it.
    float _collectPaymentActionDelay = 2.f;

    std::unique_ptr<IWorkerBrain> Get(WorkerNPC* npc, WorkerService* workerService) const override;
};

}  // namespace game
