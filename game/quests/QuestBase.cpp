/*
 * Gives quests their shared target check, panel text and payout. A quest holds no progress of its
 * own: the derived class's event handler calls Progress, which passes the amount to QuestsManager,
 * and CanComplete and GetDesctiption read the total back from there. Both therefore speak of this
 * quest only while it is the active one.
 */
#include "game/quests/QuestBase.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "game/flow/GameManager.h"
#include "game/quests/QuestsManager.h"
#include "game/text/LocalizationManager.h"

namespace game {

namespace {
// Rounds to the nearest whole number, halves away from zero: 2.5 shows as 3.
std::string Whole(float v) { return std::to_string(static_cast<long long>(std::lround(v))); }
}  // namespace

void QuestBase::Configure(engine::Fields& f) {
    PlayerObjective::Configure(f);
    int reward = static_cast<int>(RewardType);
    f("Id", Id)("RewardType", reward)("RewardValue", RewardValue)("requiredProgress", requiredProgress);
    // The enum travels through an int seeded with its current value, so an untouched field keeps
    // its default.
    RewardType = static_cast<PriceType>(reward);
}

bool QuestBase::CanComplete() {
    const QuestsManager* m = QuestsManager::Instance();
    return m && m->GetActiveQuestProgress() >= requiredProgress;
}

std::string QuestBase::GetDesctiption() {
    const QuestsManager* m = QuestsManager::Instance();
    const float progress = m ? m->GetActiveQuestProgress() : 0.f;
    return LocalizationManager::GetLocalizedString(description) + ": " + Whole(progress) + "/" +
           Whole(requiredProgress);
}

void QuestBase::ClaimReward() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    switch (RewardType) {
        case PriceType::Premium: gm->IncreasePremium(RewardValue); break;
        case PriceType::Money: gm->IncreaseDollars(static_cast<float>(RewardValue), true, 0.f); break;
    }
}

void QuestBase::Progress(float value) {
    if (QuestsManager* m = QuestsManager::Instance()) m->IncreaseActiveQuestProgress(value);
}

}  // namespace game
