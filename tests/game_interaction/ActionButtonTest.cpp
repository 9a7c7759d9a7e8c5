/*
 * Checks action buttons and the data behind them in a bare scene with no running frames. The
 * fixture clears the stored locale, installs a two-language table in the shared localization
 * service and selects English before a test body runs, so one test's switch to French cannot reach
 * the next. The loading test needs neither scene nor table and runs without the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/interaction/ActionButton.h"
#include "game/interaction/ActionData.h"
#include "game/interaction/InteractionSystem.h"
#include "game/text/LocalePreference.h"
#include "game/text/LocalizationManager.h"
#include "game/text/LocalizationService.h"
#include "game/text/StringTable.h"

using namespace game;

namespace {
// The header row names the locales, so a label is found by key and column: ACTION_OPEN under fr
// gives Ouvrir.
const char* kTable =
    "key,en,fr\n"
    "ACTION_THROW,Throw,Lancer\n"
    "ACTION_OPEN,Open,Ouvrir\n";

class ActionButtons : public ::testing::Test {
protected:
    void SetUp() override {
        LocalePreference::Clear();
        std::string error;
        auto table = StringTable::Parse(kTable, &error);
        ASSERT_TRUE(table) << error;
        LocalizationService::UseTable(std::move(*table), LocalizationManager::LocalizationTable);
        LocalizationService::SetSelectedLocale("en");
    }
    void TearDown() override {
        scene.Clear();
        LocalePreference::Clear();
    }
    // The scene owns the objects; the returned pointer is good until TearDown clears it.
    engine::GameObject* MakeButton() {
        engine::GameObject* go = scene.CreateGameObject("Button");
        go->AddComponent<engine::ui::Button>();
        engine::GameObject* label = scene.CreateGameObject("Label", go->transform());
        label->AddComponent<engine::ui::Text>();
        go->AddComponent<ActionButton>();
        return go;
    }
    engine::Scene scene;
};
}  // namespace

TEST_F(ActionButtons, LabelFollowsLatestActionAndLanguage) {
    ActionButton* button = MakeButton()->GetComponent<ActionButton>();
    const ActionData throwAction(ActionType::THROW, "ACTION_THROW");
    const ActionData openAction(ActionType::OPEN, "ACTION_OPEN");
    button->Init(&throwAction);
    EXPECT_EQ(button->Label(), "Throw");
    button->Init(&openAction);
    EXPECT_EQ(button->CurrentAction(), &openAction);
    EXPECT_EQ(button->Label(), "Open");
    // A re-used button follows only its latest action when the language changes.
    LocalizationService::SetSelectedLocale("fr");
    // No Init runs between the locale switch and this check, so the button has to refresh its
    // label by itself.
    EXPECT_EQ(button->Label(), "Ouvrir");
}

TEST_F(ActionButtons, PressHandsTheTypeToTheInteractionSystem) {
    engine::GameObject* sys = scene.CreateGameObject("Interaction");
    auto* interaction = sys->AddComponent<InteractionSystem>();
    ActionButton* button = MakeButton()->GetComponent<ActionButton>();
    const ActionData throwAction(ActionType::THROW, "ACTION_THROW");
    button->Init(&throwAction);
    engine::LogCapture log;
    EXPECT_TRUE(button->GetComponent<engine::ui::Button>()->Press());
    // The match is on the literal log text, capitals included.
    EXPECT_TRUE(log.Contains("PRessed action THROW"));
    (void)interaction;
}

TEST(ActionDataLoad, ReadsNamesAndNumbersAndReportsUnknownTypes) {
    std::vector<std::string> problems;
    ActionData a;
    a.Load(nlohmann::json{{"actionType", "PLACE"}, {"actionName", "ACTION_PLACE"}}, problems);
    EXPECT_EQ(a.actionType, ActionType::PLACE);
    EXPECT_EQ(a.actionName, "ACTION_PLACE");
    ActionData b;
    // A numeric type is accepted as well, and a missing actionName falls back to "Pick up" without
    // being reported.
    b.Load(nlohmann::json{{"actionType", 20}}, problems);
    EXPECT_EQ(b.actionType, ActionType::PICKUP_COOKED_PRODUCTS);
    EXPECT_EQ(b.actionName, "Pick up");
    EXPECT_TRUE(problems.empty());
    ActionData c;
    // An unknown name falls back to PICK_UP and adds one entry to the caller's list, which all
    // three loads share.
    c.Load(nlohmann::json{{"actionType", "FLY"}}, problems);
    EXPECT_EQ(c.actionType, ActionType::PICK_UP);
    EXPECT_EQ(problems.size(), 1u);
}
