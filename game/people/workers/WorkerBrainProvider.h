#pragma once
// Makes the brain of a hired worker; an asset of the worker hire in the game content,
// written as {"kind": "WorkerBrainProviderCashier", ...its fields}.
#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace game {

class AssetReader;
class IWorkerBrain;
class WorkerNPC;
class WorkerService;

class WorkerBrainProvider {
public:
    virtual ~WorkerBrainProvider() = default;
    virtual std::unique_ptr<IWorkerBrain> Get(WorkerNPC* npc, WorkerService* workerService) const = 0;

    // The provider the fields describe; none, reported to `read`, for an unknown kind.
    static std::shared_ptr<WorkerBrainProvider> FromJson(const nlohmann::json& fields, AssetReader& read);
};

}  // namespace game
