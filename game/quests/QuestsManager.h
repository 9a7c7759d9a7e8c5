#pragma once
// Runs at most one quest: restores the one the save names as active, counts its
// progress in the save, books the reward when the target is met and shows the quest
// panel. In this configuration no new quest is started by the game itself.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/Singleton.h"

namespace game {

class QuestBase;
struct QuestDatabox;

class QuestsManager : public Singleton<QuestsManager> {
    ENGINE_COMPONENT(QuestsManager)
public:
    std::vector<engine::Ref<QuestBase>> allQuests;
    engine::Ref<QuestBase> activeQuest;
    // Counts down after a completion; nothing reads it in this configuration.
    float timeout = -1.f;

    void Configure(engine::Fields& f) override;

    void Init();
    void TryActiveNewRandomQuest();
    void ActiveNewRandomQuest();
    QuestBase* GetRandomQuest();
    void StartNewQuest(QuestBase* quest);
    void ActiveQuest(QuestBase* quest);
    void IncreaseActiveQuestProgress(float value);
    float GetActiveQuestProgress() const;
    void NotifyQuestProgressChanged();
    void CompleteActiveQuest();
    void UpdateLabels();
    std::string GetLastQuestId() const;
    void CompleteActiveQuestForTesting();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static QuestDatabox* Record();
    bool subscribed_ = false;
};

}  // namespace game
