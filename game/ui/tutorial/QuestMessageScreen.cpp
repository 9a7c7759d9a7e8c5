/*
 * Fills and drives the quest panel. ShowMessage puts the panel into its active look, shows it and
 * writes the texts; OnCompletedQuest later swaps to the completed look, punches the panel and
 * schedules its hiding. The two looks are canvas groups whose alpha is switched between 0 and 1,
 * so both stay in place and ShowMessage can prepare the completed one's reward text in advance.
 */
#include "game/ui/tutorial/QuestMessageScreen.h"

#include "engine/core/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/sound/SoundEngine.h"
#include "game/text/LocalizationManager.h"

namespace game {

void QuestMessageScreen::Configure(engine::Fields& f) {
    BaseUIScreen::Configure(f);
    f("Title", Title)("ContentText", ContentText)("RewardText", RewardText)("Content", Content);
    f("activeQuestGroup", activeQuestGroup)("completedQuestGroup", completedQuestGroup);
    f("rewardTextInCompletedGroup", rewardTextInCompletedGroup);
}

// Premium with 5 gives the localized reward word and then ": 5 <sprite=1>"; Money with 250 gives
// ": <color=#129A04>$250</color>". The tags are markup for the text component. The switch has no
// default, so another type falls through to the empty string, which ShowMessage tests for.
std::string QuestMessageScreen::RewardLine(PriceType type, int value) {
    const std::string reward = LocalizationManager::GetLocalizedString("UI_REWARD");
    switch (type) {
        case PriceType::Premium: return reward + ": " + std::to_string(value) + " <sprite=1>";
        case PriceType::Money: return reward + ": <color=#129A04>$" + std::to_string(value) + "</color>";
    }
    return {};
}

void QuestMessageScreen::ShowMessage(const std::string& content, PriceType type, int value) {
    // Asked before Show, which would make the answer true: the sound marks the panel's appearance,
    // not a text update on a panel already open.
    if (!IsVisible())
        if (SoundEngine* sound = SoundEngine::Instance()) sound->PlayClip(ClipType::UI_EFFECT, 3);
    // OnCompletedQuest leaves the alphas the other way round, so each message sets them back.
    if (activeQuestGroup) activeQuestGroup->alpha = 1.f;
    if (completedQuestGroup) completedQuestGroup->alpha = 0.f;
    Show();
    if (ContentText) ContentText->SetText(content);
    const std::string line = RewardLine(type, value);
    if (line.empty()) return;
    if (RewardText) RewardText->SetText(line);
    // Written now because OnCompletedQuest takes no reward; it only reveals the group that holds
    // this text.
    if (rewardTextInCompletedGroup) rewardTextInCompletedGroup->SetText(line);
}

void QuestMessageScreen::OnCompletedQuest() {
    engine::Transform* t = Content ? Content->transform() : transform();
    // Finishing a running punch first puts the scale back at rest, so a second one does not start
    // from a half-swung size.
    engine::tween::Kill(t, true);
    engine::tween::DOPunchScale(t, engine::Vec3{0.1f}, 0.5f, 5, 1.f);
    if (activeQuestGroup) activeQuestGroup->alpha = 0.f;
    if (completedQuestGroup) completedQuestGroup->alpha = 1.f;
    // The completed look stays for 2 seconds, well past the half-second punch. Without a game
    // manager no hide is scheduled.
    if (GameManager* gm = GameManager::Instance()) {
        // The callback runs later, when the screen may be gone; unlike a plain this, the reference
        // can be tested then.
        const engine::Ref<QuestMessageScreen> self(this);
        gm->DelayedAction(2.f, [self] {
            if (self) self->Hide();
        });
    }
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::QuestMessageScreen)
