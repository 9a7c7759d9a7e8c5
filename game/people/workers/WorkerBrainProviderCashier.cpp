/*
 * Turns the JSON fields of a hire's brain asset into a provider object, which later builds a new
 * brain for each worker from the delays it holds. FromJson belongs to the base class but sits here
 * because it must know the concrete provider it creates.
 */
#include "game/people/workers/WorkerBrainProviderCashier.h"

#include <nlohmann/json.hpp>

#include "game/catalogue/AssetReader.h"
#include "game/people/workers/WorkerBrainCashier.h"

namespace game {

std::unique_ptr<IWorkerBrain> WorkerBrainProviderCashier::Get(WorkerNPC* npc, WorkerService* workerService) const {
    return std::make_unique<WorkerBrainCashier>(npc, _actionTickDelay, _collectPaymentActionDelay, workerService);
}

std::shared_ptr<WorkerBrainProvider> WorkerBrainProvider::FromJson(const nlohmann::json& fields, AssetReader& read) {
    // Fields that are not an object, or that lack a kind, give an empty kind and so end in the
    // unknown-kind report.
    const std::string kind = fields.is_object() ? fields.value("kind", std::string()) : std::string();
    if (kind == "WorkerBrainProviderCashier") {
        auto provider = std::make_shared<WorkerBrainProviderCashier>();
        // A missing field keeps its default without a report. A negative or non-numeric one is
        // reported and also keeps its default: -1 for _actionTickDelay leaves 0.1. Zero is
        // accepted.
        const auto delay = [&](const char* name, float& field) {
            if (!fields.contains(name)) return;
            if (fields.at(name).is_number() && fields.at(name).get<float>() >= 0.f)
                field = fields.at(name).get<float>();
            else read.Problem(std::string("brainProvider.") + name + ": expected a number of seconds");
        };
        delay("_actionTickDelay", provider->_actionTickDelay);
        delay("_collectPaymentActionDelay", provider->_collectPaymentActionDelay);
        return provider;
    }
    read.Problem("unknown brain provider kind \"" + kind + "\"");
    return nullptr;
}

}  // namespace game
