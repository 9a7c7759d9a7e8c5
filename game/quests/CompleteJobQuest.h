#pragma once
// Workshop jobs finished and paid; offered only while its service (the workshop) runs.
#include <string>

#include "game/quests/QuestBase.h"

namespace game {

class StoreService;

class CompleteJobQuest : public QuestBase {
    ENGINE_COMPONENT(CompleteJobQuest)
public:
    // Named in content by its asset name or its id.
    const StoreService* requiredService = nullptr;

    void Configure(engine::Fields& f) override;
    void SetActive() override;
    void HandleDone() override;
    bool IsAvailable() override;

private:
    void OnJobClaimed();
};

}  // namespace game
