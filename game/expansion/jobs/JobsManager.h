#pragma once
// The workshop's jobs. Jobs do not run in this game; the customer director asks only how
// many job clients may come and which part a new one wants.
#include "engine/events/Event.h"
#include "game/core/Singleton.h"

namespace game {

class JobsManager : public Singleton<JobsManager> {
    ENGINE_COMPONENT(JobsManager)
public:
    // A job offer accepted, and a finished job paid (the tutorial and the quests count them).
    static inline engine::Event<> OnAcceptJob;
    static inline engine::Event<> CompleteAndClaimedJob;

    int maxJobsCount = 5;

    void Configure(engine::Fields& f) override;
    // A uniformly random product of the unlocked product licences; -1 when there is none.
    int GetRandomProductIdForJob() const;
};

}  // namespace game
