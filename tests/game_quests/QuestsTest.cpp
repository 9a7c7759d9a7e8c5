// Quests as the player meets them: the one the save names comes back with its progress,
// counts its events on the panel and pays its reward once, also across a restart.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/random/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "game/flow/GameManager.h"
#include "game/expansion/jobs/JobsManager.h"
#include "game/quests/QuestBase.h"
#include "game/store/services/StoreService.h"
#include "game/store/services/StoreServiceCatalogue.h"
#include "game/quests/QuestsManager.h"
#include "game/save/QuestDatabox.h"
#include "game/ui/tutorial/QuestMessageScreen.h"
#include "game_ui_screens/ScreensFixture.h"

// Launches the game scene with a chosen set of quests, raises the game's own events and reads back
// what the player would see and what the save record holds. Quests are written into the scene's
// JSON before launch, so the manager finds them the way it finds those of a real scene. Progress
// lives in the save, so a restart is a second launch over the same saver data. The manager, panel
// and record helpers look their object up at each call and need a launched scene.
class Quests : public ScreensScene {
protected:
    // The game's kinds of quest, as the scene holds them; `ids` picks and orders them.
    void LaunchWith(const std::vector<std::string>& ids = {"SELL", "SERVE", "EARN", "LEVEL", "VEHICLE"}) {
        // SELL and SERVE set no requiredProgress, so the target of 20 seen in the tests comes from
        // the quests themselves. SELL also leaves out RewardType and pays in dollars, while
        // RewardType 1 pays in premium currency.
        const std::map<std::string, nlohmann::json> all = {
            {"SELL", {{"type", "SellProductsQuest"}, {"description", "QUEST_SELL_PRODUCTS"}, {"RewardValue", 50}}},
            {"SERVE",
             {{"type", "CheckoutClientsQuest"},
              {"description", "QUEST_CHECKOUT_CLIENTS"},
              {"RewardType", 1},
              {"RewardValue", 5}}},
            {"EARN", {{"type", "EarnMoneyQuest"}, {"description", "QUEST_EARN_MONEY"}, {"requiredProgress", 100}}},
            {"LEVEL",
             {{"type", "IncreaseStoreLevelQuest"}, {"description", "QUEST_STORE_LEVEL"}, {"requiredProgress", 1}}},
            {"VEHICLE",
             {{"type", "SellVehicleQuest"}, {"description", "QUEST_SELL_VEHICLE"}, {"requiredProgress", 1}}}};
        nlohmann::json children = nlohmann::json::array(), list = nlohmann::json::array();
        for (const std::string& id : ids) {
            // A copy, so the Id is added without touching the table. An id the table lacks makes
            // at() throw.
            nlohmann::json q = all.at(id);
            q["Id"] = id;
            children.push_back({{"name", id}, {"components", {q}}});
            // The path must match the root object "AllQuests" and the child's name set below, as
            // the manager's list refers to quests by path.
            list.push_back("/AllQuests/" + id);
        }
        Launch([&](nlohmann::json& j) {
            j["objects"].push_back({{"name", "AllQuests"}, {"children", children}});
            j["objects"].push_back(
                {{"name", "Quests"}, {"components", {{{"type", "QuestsManager"}, {"allQuests", list}}}}});
        });
    }
    // A save whose active quest is `id` at `progress`, then a launch over it.
    void LaunchActive(const std::string& id, float progress) {
        // The first launch only provides a saver whose record can be edited. The second reads that
        // record and always offers all five kinds, whatever the id.
        LaunchWith();
        game::QuestDatabox* record = Saver()->GetQuestsData();
        record->ActiveQuestId = id;
        record->QuestProgress = progress;
        Saver()->SaveData();
        Frames(1);
        LaunchWith();
    }
    game::QuestsManager& Manager() { return *game::QuestsManager::Instance(); }
    game::QuestMessageScreen& Panel() { return *dynamic_cast<game::QuestMessageScreen*>(Ui().QuestScreen.get()); }
    std::string Shown() { return TextOf(Panel().ContentText); }
    std::string Reward() { return TextOf(Panel().RewardText); }
    // Returns a copy: changing it leaves the save alone. Tests that edit the record go through the
    // pointer from GetQuestsData().
    game::QuestDatabox Record() { return *Saver()->GetQuestsData(); }
};

TEST_F(Quests, TheSavedQuestComesBackWithItsProgressAndCountsSales) {
    LaunchWith();
    Sounds();
    LaunchActive("SELL", 7);
    ASSERT_TRUE(Manager().activeQuest);
    EXPECT_EQ(Manager().activeQuest->Id, "SELL");
    EXPECT_TRUE(Panel().IsVisible());
    EXPECT_EQ(Shown(), "Sell products: 7/20");
    EXPECT_EQ(Reward(), "Reward: <color=#129A04>$50</color>");
    EXPECT_EQ(Panel().activeQuestGroup->alpha, 1.f);
    Game().OnProductsSell.Raise(3);
    EXPECT_EQ(Shown(), "Sell products: 10/20");
}

TEST_F(Quests, ReachingTheTargetShowsTheFinalCountPaysOnceAndClearsTheRecord) {
    LaunchActive("SELL", 18);
    const float money = Saver()->GetDollars();
    Sounds();
    Game().OnProductsSell.Raise(5);
    // 18 + 5 = 23 passes the target of 20, and the count is shown as it is, not cut to 20.
    EXPECT_EQ(Shown(), "Sell products: 23/20");
    EXPECT_NEAR(Saver()->GetDollars(), money + 50.f, 0.001f);
    EXPECT_TRUE(Has(Sounds(), "Sounds/Gameplay/TutorialDone"));
    EXPECT_EQ(Panel().completedQuestGroup->alpha, 1.f);
    EXPECT_EQ(Panel().activeQuestGroup->alpha, 0.f);
    // The active id and progress are emptied, while the finished id stays, since the next pick
    // leaves it out.
    EXPECT_EQ(Record(), game::QuestDatabox("", 0, "SELL"));
    EXPECT_FALSE(Manager().activeQuest);
    Seconds(2.5f);
    EXPECT_FALSE(Panel().IsVisible());
    // With no quest active, further sales must not pay a second time.
    Game().OnProductsSell.Raise(5);
    EXPECT_NEAR(Saver()->GetDollars(), money + 50.f, 0.001f);
}

TEST_F(Quests, AKillRightAfterTheRewardPaysItOnce) {
    LaunchActive("SERVE", 19);
    const int premium = Saver()->GetPremium();
    Game().OnCheckoutDone.Raise();
    Frames(1);  // the frame's save; the game is killed here
    LaunchWith();
    // 19 + 1 reaches the target. The reward and the cleared record must be in the same save: with
    // the reward alone, the quest would return at 19 and pay again, and with the record alone, the
    // reward would be lost.
    EXPECT_EQ(Saver()->GetPremium(), premium + 5);
    EXPECT_FALSE(Manager().activeQuest);
    EXPECT_EQ(Record().LastCompletedQuestId, "SERVE");
    Game().OnCheckoutDone.Raise();
    EXPECT_EQ(Saver()->GetPremium(), premium + 5);
}

TEST_F(Quests, DescriptionsAndRewardLinesOfEachKind) {
    LaunchActive("EARN", 0);
    Game().OnMoneyEarn.Raise(2.4f);
    Game().OnMoneyEarn.Raise(2.4f);
    // 2.4 + 2.4 = 4.8 is shown rounded as 5, while the record keeps the fraction. Rounding each
    // sum on its own would give 4.
    EXPECT_EQ(Shown(), "Earn dollars: 5/100");
    EXPECT_NEAR(Record().QuestProgress, 4.8f, 1e-4f);
    LaunchActive("LEVEL", 0);
    EXPECT_EQ(Shown(), "Reach the next store level");
    LaunchActive("SERVE", 3);
    EXPECT_EQ(Reward(), "Reward: 5 <sprite=1>");
    EXPECT_EQ(TextOf(Panel().rewardTextInCompletedGroup), "Reward: 5 <sprite=1>");
}

TEST_F(Quests, ASavedIdNoQuestCarriesActivatesNothingAndKeepsTheRecord) {
    LaunchActive("GONE", 4);
    EXPECT_FALSE(Manager().activeQuest);
    EXPECT_FALSE(Panel().IsVisible());
    // The unknown id and its progress of 4 stay in the record, neither cleared nor replaced by a
    // new quest.
    EXPECT_EQ(Record(), game::QuestDatabox("GONE", 4, ""));
}

TEST_F(Quests, ANewQuestIsPickedAmongTheAvailableOnesLeavingOutTheLastCompleted) {
    LaunchWith({"SELL", "SERVE", "VEHICLE"});
    Saver()->GetQuestsData()->LastCompletedQuestId = "SELL";
    // SELL was completed last and VEHICLE is not available here, so SERVE must come out for each
    // of the eight seeds, not by a lucky draw.
    for (int seed = 0; seed < 8; ++seed) {
        engine::Random::Seed(static_cast<uint32_t>(seed));
        ASSERT_TRUE(Manager().GetRandomQuest());
        EXPECT_EQ(Manager().GetRandomQuest()->Id, "SERVE");
    }
    // Leaving out SELL would now leave nothing to offer, so the last completed quest may be
    // repeated.
    LaunchWith({"SELL", "VEHICLE"});
    Saver()->GetQuestsData()->LastCompletedQuestId = "SELL";
    ASSERT_TRUE(Manager().GetRandomQuest());
    EXPECT_EQ(Manager().GetRandomQuest()->Id, "SELL");
    Manager().StartNewQuest(Manager().GetRandomQuest());
    EXPECT_EQ(Record().ActiveQuestId, "SELL");
    EXPECT_EQ(Shown(), "Sell products: 0/20");
}

TEST_F(Quests, AJobQuestIsOfferedOnlyWhileItsServiceRunsAndCountsPaidJobs) {
    const auto& all = game::StoreServiceCatalogue::Main().All();
    // Stops the test before front() is called on an empty list.
    ASSERT_FALSE(all.empty());
    Launch([&](nlohmann::json& j) {
        j["objects"].push_back({{"name", "Job"},
                                {"components",
                                 {{{"type", "CompleteJobQuest"},
                                   {"Id", "JOB"},
                                   {"description", "QUEST_ORDER_PRODUCTS"},
                                   {"requiredProgress", 2},
                                   {"requiredService", all.front()->ServiceID}}}}});
        j["objects"].push_back(
            {{"name", "Quests"}, {"components", {{{"type", "QuestsManager"}, {"allQuests", {"/Job"}}}}}});
    });
    EXPECT_EQ(Manager().GetRandomQuest(), nullptr);  // its service does not run
    // The service is checked when a quest is picked, not when it is started, so the job quest can
    // be started directly here.
    Manager().StartNewQuest(Manager().allQuests.front().get());
    game::JobsManager::CompleteAndClaimedJob.Raise();
    EXPECT_EQ(Shown(), "Order goods: 1/2");
    // The second paid job reaches the required 2, which completes the quest and records its id.
    game::JobsManager::CompleteAndClaimedJob.Raise();
    EXPECT_EQ(Record().LastCompletedQuestId, "JOB");
}
