#pragma once
// A workshop repair job the player accepted: the part the client's vehicle needs, the parts
// handed in, the repair countdown, the agreed price, and the look, lift, model and colour
// that belong to it. Its status only runs forward, from waiting for parts through the
// repair to complete, and every change is announced. Jobs live in memory only: a restart
// loses them.
#include <memory>

#include "engine/events/Event.h"
#include "game/catalogue/CatalogueTypes.h"
#include "game/expansion/jobs/WorkshopManager.h"

namespace game {

enum class JobStatus { IncompleteProducts = 0, WaitingForComplete = 1, Complete = 2 };

struct ActiveJobDatabox {
    // Raised after each change of a record's status.
    static inline engine::Event<ActiveJobDatabox*> StatusChanged;

    int Id = 0;
    game::JobDifficulty JobDifficulty = game::JobDifficulty::Easy;
    JobStatus Status = JobStatus::IncompleteProducts;
    int RequiredProductId = 0;
    int RequiredProductCount = 1;
    int OwnedProductCount = 0;
    // Repair seconds left while the job waits for its repair to end.
    float Timer = 0;
    // The agreed price, in dollars.
    float AcceptedPrice = 0;
    // The look of the job's client in the customer spawner.
    int NpcIndex = 0;
    int JobVehiclePointIndex = -1;
    int JobVehicleIndex = -1;
    int JobVehicleColorIndex = -1;
    // The job's vehicle on its lift, none when it has none.
    std::shared_ptr<WorkshopManager::JobVehicleData> JobVehicleData;

    ActiveJobDatabox() = default;
    ActiveJobDatabox(int id, game::JobDifficulty difficulty, JobStatus status, int requiredProductId,
                     int requiredProductCount, int ownedProductCount, float timer, float acceptedPrice, int npcIndex,
                     int jobVehiclePointIndex, int jobVehicleIndex, int jobVehicleColorIndex);

    // What the part costs the player now: the store's selling price of the product.
    float GetCost() const;
    // The agreed price, a tenth more when the raise was bought, in whole cents (ties to even).
    float GetIncome(bool upgraded) const;
    // Parts handed in; enough of them start the repair clock and raise the lift.
    void IncreaseOwnedProductCount(int value);
    // The repair clock; at 0 or below the job is complete and the lift comes down.
    void RegisterTimePassed(float passedTime);
};

}  // namespace game
