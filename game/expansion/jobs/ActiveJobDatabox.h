#pragma once
// A workshop repair job the player accepted, held in memory only. The workshop sends no
// job clients in this game; the customer director reads the look of a job's client.
#include "engine/events/Event.h"

namespace game {

enum class JobStatus { IncompleteProducts = 0, WaitingForComplete = 1, Complete = 2 };

struct ActiveJobDatabox {
    // Raised after each change of a record's status.
    static inline engine::Event<ActiveJobDatabox*> StatusChanged;

    JobStatus Status = JobStatus::IncompleteProducts;
    // The look of the job's client in the customer spawner.
    int NpcIndex = 0;
    // The agreed price, in dollars.
    float Price = 0;

    // What the job brings in: the agreed price, a tenth more when the raise was bought.
    float GetIncome(bool upgraded) const { return upgraded ? Price * 1.1f : Price; }
};

}  // namespace game
