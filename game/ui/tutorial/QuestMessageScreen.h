#pragma once
// The quest panel: the active quest's description with its progress and the reward;
// when the quest is completed it shows its completed look and hides itself.
#include <string>

#include "engine/core/Object.h"
#include "game/catalogue/PriceType.h"
#include "game/ui/BaseUIScreen.h"

namespace engine::ui {
class Text;
class CanvasGroup;
}  // namespace engine::ui

namespace game {

class QuestMessageScreen : public BaseUIScreen {
    ENGINE_COMPONENT(QuestMessageScreen)
public:
    engine::Ref<engine::ui::Text> Title;
    engine::Ref<engine::ui::Text> ContentText;
    engine::Ref<engine::ui::Text> RewardText;
    engine::Ref<engine::GameObject> Content;
    engine::Ref<engine::ui::CanvasGroup> activeQuestGroup;
    engine::Ref<engine::ui::CanvasGroup> completedQuestGroup;
    engine::Ref<engine::ui::Text> rewardTextInCompletedGroup;

    void Configure(engine::Fields& f) override;

    void ShowMessage(const std::string& content, PriceType type, int value);
    void OnCompletedQuest();
    // The reward line of a reward; empty for a currency it does not know.
    static std::string RewardLine(PriceType type, int value);
};

}  // namespace game
