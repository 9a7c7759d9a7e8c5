/*
 * Drives a quest from activation to payout, with the save's quest record as the only store of
 * progress. A game event reaches the quest's handler, which ends in IncreaseActiveQuestProgress;
 * that adds to the record, asks the quest whether the target is met, and lets
 * NotifyQuestProgressChanged refresh the panel and finish the quest. Init has to run after the
 * save is loaded, because it picks the quest to resume by the id found there.
 */
#include "game/quests/QuestsManager.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameTimeManager.h"
#include "game/quests/QuestBase.h"
#include "game/save/DataSaver.h"
#include "game/save/QuestDatabox.h"
#include "game/sound/SoundEngine.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/tutorial/QuestMessageScreen.h"

namespace game {

using engine::Log;

namespace {
// Null when the manager, the UI or the screen is absent, or the screen is of another type; callers
// then skip the display and the quest logic goes on.
QuestMessageScreen* Panel() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->mainUIManager) return nullptr;
    return dynamic_cast<QuestMessageScreen*>(gm->mainUIManager->QuestScreen.get());
}
}  // namespace

void QuestsManager::Configure(engine::Fields& f) { f("allQuests", allQuests); }

QuestDatabox* QuestsManager::Record() {
    DataSaver* saver = DataSaver::Instance();
    return saver ? saver->GetQuestsData() : nullptr;
}

void QuestsManager::Init() {
    if (const QuestDatabox* record = Record(); record && !record->ActiveQuestId.empty()) {
        for (const auto& quest : allQuests)
            if (quest && quest->Id == record->ActiveQuestId) {
                // ActiveQuest and not StartNewQuest: the latter would set the saved progress back
                // to 0.
                ActiveQuest(quest.get());
                break;
            }
    }
    // Keeps a second Init from adding the day handlers twice.
    if (!subscribed_) {
        GameTimeManager::DayBegin.Add(this, &QuestsManager::TryActiveNewRandomQuest);
        GameTimeManager::DayInHalf.Add(this, &QuestsManager::TryActiveNewRandomQuest);
        subscribed_ = true;
    }
}

void QuestsManager::OnDestroy() {
    GameTimeManager::DayBegin.Remove(this, &QuestsManager::TryActiveNewRandomQuest);
    GameTimeManager::DayInHalf.Remove(this, &QuestsManager::TryActiveNewRandomQuest);
}

void QuestsManager::Update() {
    // Stops by itself once below zero, so the initial -1 never moves and the 10 set at a
    // completion runs down once.
    if (timeout >= 0.f) timeout -= engine::Time::deltaTime();
}

void QuestsManager::TryActiveNewRandomQuest() { Log::Info("TRY ACTIVE NEW RANDOM QUEST"); }

void QuestsManager::ActiveNewRandomQuest() {
    if (QuestBase* quest = GetRandomQuest()) StartNewQuest(quest);
}

QuestBase* QuestsManager::GetRandomQuest() {
    std::vector<QuestBase*> candidates;
    for (const auto& quest : allQuests)
        if (quest && quest->IsAvailable()) candidates.push_back(quest.get());
    const std::string last = GetLastQuestId();
    // The last completed quest is left out only if there is another choice: from A, B and C with B
    // last, A and C remain, while B alone stays and may repeat.
    if (candidates.size() > 1 && !last.empty())
        std::erase_if(candidates, [&](const QuestBase* q) { return q->Id == last; });
    if (candidates.empty()) return nullptr;
    // The index relies on Range leaving out its upper bound: 3 candidates give 0 to 2.
    return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

void QuestsManager::StartNewQuest(QuestBase* quest) {
    if (!quest) return;
    ActiveQuest(quest);
    if (QuestDatabox* record = Record()) {
        record->ActiveQuestId = quest->Id;
        record->QuestProgress = 0.f;
    }
    // ActiveQuest has already drawn the panel, but with the previous progress; this second call
    // shows the 0 just stored.
    UpdateLabels();
}

void QuestsManager::ActiveQuest(QuestBase* quest) {
    activeQuest = quest;
    quest->SetActive();
    UpdateLabels();
    Log::Info("ACTIVE QUEST: {}", quest->Id);
}

void QuestsManager::IncreaseActiveQuestProgress(float value) {
    QuestDatabox* record = Record();
    if (!record || !activeQuest) return;
    record->QuestProgress += value;
    // CanComplete reads the record, so the amount must be added first: with a target of 20, 18
    // plus 3 gives 21 and completes.
    if (activeQuest->CanComplete()) activeQuest->Complete();
    NotifyQuestProgressChanged();
}

float QuestsManager::GetActiveQuestProgress() const {
    const QuestDatabox* record = Record();
    return record ? record->QuestProgress : 0.f;
}

void QuestsManager::NotifyQuestProgressChanged() {
    // Drawn before completion so the panel gets the final count; afterwards activeQuest is null
    // and UpdateLabels does nothing.
    UpdateLabels();
    if (!activeQuest || !activeQuest->IsCompleted()) return;
    CompleteActiveQuest();
    if (SoundEngine* sound = SoundEngine::Instance()) sound->PlayGameEffect(GameplayEffect::TUTORIAL_DONE);
    if (QuestMessageScreen* panel = Panel()) panel->OnCompletedQuest();
}

void QuestsManager::CompleteActiveQuest() {
    QuestBase* quest = activeQuest.get();
    if (!quest) return;
    const std::string id = quest->Id;
    quest->HandleDone();
    // Cleared before the payout, so an event raised by booking the reward finds no active quest
    // and counts towards nothing.
    activeQuest = nullptr;
    // The record is cleared before the reward is booked: booking saves, and a save that
    // held both the paid reward and the quest still active would pay it again after a
    // restart, at the quest's next event.
    if (QuestDatabox* record = Record()) {
        record->ActiveQuestId.clear();
        record->QuestProgress = 0.f;
        record->LastCompletedQuestId = id;
    }
    quest->ClaimReward();
    timeout = 10.f;
}

void QuestsManager::UpdateLabels() {
    if (!activeQuest) return;
    if (QuestMessageScreen* panel = Panel())
        panel->ShowMessage(activeQuest->GetDesctiption(), activeQuest->RewardType, activeQuest->RewardValue);
}

std::string QuestsManager::GetLastQuestId() const {
    const QuestDatabox* record = Record();
    return record ? record->LastCompletedQuestId : std::string();
}

void QuestsManager::CompleteActiveQuestForTesting() {
    if (!activeQuest) return;
    // Marks the quest done whatever its progress, then takes the normal path, so the reward is
    // really paid and the record really changes.
    activeQuest->Complete();
    NotifyQuestProgressChanged();
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::QuestsManager)
