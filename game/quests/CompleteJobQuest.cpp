/*
 * Adds one unit to the active quest's progress for every CompleteAndClaimedJob event between
 * SetActive and HandleDone, and ties the quest's offer to a store service that Configure resolves.
 */
#include "game/quests/CompleteJobQuest.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/expansion/jobs/JobsManager.h"
#include "game/store/services/StoreServiceCatalogue.h"
#include "game/store/services/StoreServicesManager.h"

namespace game {

void CompleteJobQuest::Configure(engine::Fields& f) {
    QuestBase::Configure(f);
    std::string name;
    f("requiredService", name);
    if (name.empty()) return;
    const StoreServiceCatalogue& catalogue = StoreServiceCatalogue::Main();
    requiredService = catalogue.Get(name);
    // The asset name wins; the id is tried only when no service has that name. If both fail the
    // pointer stays null and IsAvailable answers false.
    if (!requiredService) requiredService = catalogue.GetByID(name);
    if (!requiredService) engine::Log::Error("{}: \"{}\" is not a store service", gameObject()->name(), name);
}

void CompleteJobQuest::SetActive() {
    QuestBase::SetActive();
    JobsManager::CompleteAndClaimedJob.Add(this, &CompleteJobQuest::OnJobClaimed);
}

void CompleteJobQuest::HandleDone() {
    QuestBase::HandleDone();
    // Left subscribed, this quest would go on feeding whichever quest is active next, since
    // Progress does not look at who calls it.
    JobsManager::CompleteAndClaimedJob.Remove(this, &CompleteJobQuest::OnJobClaimed);
}

bool CompleteJobQuest::IsAvailable() {
    const StoreServicesManager* m = StoreServicesManager::Instance();
    return m && requiredService && m->IsServiceActive(requiredService);
}

void CompleteJobQuest::OnJobClaimed() { Progress(1.f); }

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::CompleteJobQuest)
