/*
 * Plays the in-game day and the player's wallet in a small scene of managers and compares what the
 * saver holds with what the screens show. Build loads the scene, then puts the day's hours, the
 * level thresholds and the clock speed into the live managers before their first frame. From there
 * the tests move time on with explicit ticks, so the expected clock values follow from the number
 * of ticks. Notices are counted by recorders and saves by their line in the log, and both have to
 * be set up before the step they are to catch.
 */
#include <gtest/gtest.h>

#include "engine/input/InputQueue.h"
#include "engine/ui/InputField.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/input/InputDevices.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "game/catalogue/GameDataSO.h"
#include "game/consent/GDPRMain.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameTimeManager.h"
#include "game/flow/PlayerManager.h"
#include "game/save/DataSaver.h"
#include "engine/ui/Text.h"
#include "game/ui/ActionsScreen.h"
#include "game/ui/CurrencyCounters.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/StoreLevelView.h"
#include "support/GameManagers.h"
#include "support/GameSceneTest.h"
#include "support/NoticeRecorder.h"

using namespace game;

namespace {

class DayAndWallet : public testing_support::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        // The answers are stored before Build, so the consent object finds them when the scene is
        // loaded.
        testing_support::StoreConsent(1, 1, 1);
        std::vector<std::string> problems;
        // Both times are seconds since midnight: 28800 is 8:00 and 72000 is 20:00.
        gameData_.Load(nlohmann::json{{"_dayStartTime", 28800}, {"_dayEndTime", 72000}}, problems);
    }

    // With the default multiplier a second of play is a minute on the game clock. Each entry of
    // levels is the number of checkouts that one store level takes, starting at level 0.
    void Build(float multiplier = 60.f, std::vector<int> levels = {5, 15, 30}) {
        scene->Load(testing_support::ManagersScene(
            {"GDPRMain", "DataSaver", "GameTimeManager", "PlayerManager", "GameManager"}));
        // The managers exist once Load has returned, so their values can't be set earlier. Frame
        // has to stay last, since the first frame already moves the clock by the multiplier.
        GameManager::Instance()->_gameData = &gameData_;
        GameManager::Instance()->checkoutsForLevel = std::move(levels);
        GameTimeManager::Instance()->_timeMultiplier = multiplier;
        Frame();
    }
    MainUIManager* Ui() { return scene->Find("UI")->GetComponent<MainUIManager>(); }
    // What the player sees: the end-of-day button, the level bar's number and fill.
    bool EndDayButtonShown() { return Ui()->ActionsScreen->EndDayAction->activeSelf(); }
    // The label has to start with a number, or stoi throws and the test ends there.
    int ShownLevel() { return std::stoi(Ui()->StoreLevel->label->text()); }
    float ShownLevelProgress() { return Ui()->StoreLevel->progress->Value(); }

    GameDataSO gameData_;
};

}  // namespace

TEST_F(DayAndWallet, ADayRunsToNightAndTheButtonStartsTheNext) {
    Build(3600.f);  // an hour a second: the 12-hour day takes 12 s
    auto* clock = GameTimeManager::Instance();
    ASSERT_EQ(clock->CurrentDayState(), DayStateType::Day);
    // The frame in Build has already run: 1/60 s at 3600 game seconds a second is 60, so the clock
    // stands at 28860.
    EXPECT_FLOAT_EQ(clock->CurrentTime(), 28800.f + 3600.f / 60);
    const uint32_t day = clock->CurrentDayNumber();
    testing_support::NoticeRecorder halves(GameTimeManager::DayInHalf);
    testing_support::NoticeRecorder states(GameTimeManager::e_OnDayStateChanged);
    engine::LogCapture log;
    // 780 ticks are 13 s, one more than the day takes, so the checks below also show that the
    // clock stops at 72000 instead of running on to 75600.
    for (int i = 0; i < 13 * 60; ++i) scene->Tick(1.f / 60);
    EXPECT_EQ(halves.count(), 1);
    EXPECT_EQ(states.values(), std::vector<DayStateType>{DayStateType::Night});
    EXPECT_EQ(clock->CurrentDayState(), DayStateType::Night);
    EXPECT_FLOAT_EQ(clock->CurrentTime(), 72000.f);
    EXPECT_EQ(log.Count("DATA SAVER : SAVE DATA"), 1);  // the forced save of the evening
    EXPECT_TRUE(EndDayButtonShown());
    for (int i = 0; i < 60; ++i) scene->Tick(1.f / 60);  // night: nothing moves
    EXPECT_FLOAT_EQ(clock->CurrentTime(), 72000.f);

    GameManager::Instance()->EndDay();
    EXPECT_EQ(Ui()->CurrentScreenName(), "DayEndScreen");
    EXPECT_FALSE(EndDayButtonShown());
    // The day end screen is up as soon as EndDay returns; the new day is checked a third of a
    // second later.
    for (int i = 0; i < 20; ++i) scene->Tick(1.f / 60);
    EXPECT_EQ(clock->CurrentDayNumber(), day + 1);
    // The weekday is the remainder of the day number by 7, with Monday as 0: day 6 is a Sunday and
    // day 7 a Monday again.
    EXPECT_EQ(static_cast<int>(clock->CurrentDayType()), static_cast<int>((day + 1) % 7));
    EXPECT_EQ(clock->CurrentDayState(), DayStateType::Day);
    EXPECT_EQ(Ui()->CurrentScreenName(), "ActionsScreen");
    EXPECT_EQ(DataSaver::Instance()->GetDayNumber(), static_cast<int>(day + 1));
}

TEST_F(DayAndWallet, SundayIsFollowedByMonday) {
    Build();
    DataSaver::Instance()->SetDayNumber(6);
    DataSaver::Instance()->SetDayTime(72000.f);
    // Written before Clear takes this saver away, because the second Build makes a new one that
    // has to read the day and time back.
    DataSaver::Instance()->SaveData();
    engine::Scene second;
    scene->Clear();
    Build();
    auto* clock = GameTimeManager::Instance();
    EXPECT_EQ(clock->CurrentDayState(), DayStateType::Night);  // saved at the end time
    EXPECT_EQ(clock->CurrentDayType(), DayType::Sunday);
    EXPECT_TRUE(EndDayButtonShown());
    // Called directly, without EndDay and its screen, so the new day is there with no tick in
    // between.
    clock->HandleNextDay();
    EXPECT_EQ(clock->CurrentDayNumber(), 7u);
    EXPECT_EQ(clock->CurrentDayType(), DayType::Monday);
}

TEST_F(DayAndWallet, SaleBookingWithIncomeBonusAndLevelUp) {
    Build();
    auto* gm = GameManager::Instance();
    auto* saver = DataSaver::Instance();
    // Later amounts are compared with this balance, so the test doesn't depend on what a new save
    // starts with.
    const float start = saver->GetDollars();
    PlayerManager::Instance()->EnableIncomeBonus(600, 10.f);
    testing_support::NoticeRecorder earned(gm->OnMoneyEarn);
    testing_support::NoticeRecorder sold(gm->OnProductsSell);
    testing_support::NoticeRecorder done(gm->OnCheckoutDone);
    testing_support::NoticeRecorder levels(GameManager::StoreLevelChanged);
    // Bill 20, one dollar too much change given, +10 %: 19 * 1.1 booked, 20 reported.
    gm->OnCheckoutCompleted(20.f, 19.f, 3, nullptr);
    EXPECT_NEAR(saver->GetDollars(), start + 20.9f, 1e-3);
    EXPECT_FLOAT_EQ(earned.last(), 20.f);
    EXPECT_EQ(saver->GetCheckouts(), 1);
    // The sale still counts as a checkout and raises the money notice with zero, but the products
    // notice stays away without units.
    gm->OnCheckoutCompleted(0.f, 0.f, 0, nullptr);  // a sale with no units
    EXPECT_EQ(sold.count(), 1);
    EXPECT_EQ(earned.count(), 2);
    // Level 0 at 2 of 5 checkouts: the bar shows level 1 at 0.4.
    EXPECT_EQ(ShownLevel(), 1);
    EXPECT_FLOAT_EQ(ShownLevelProgress(), 0.4f);
    // These are checkouts 3, 4 and 5. The last one meets the threshold of 5 exactly, so the level
    // rises once.
    for (int i = 0; i < 3; ++i) gm->OnCheckoutCompleted(1.f, 1.f, 1, nullptr);
    EXPECT_EQ(levels.count(), 1);
    EXPECT_EQ(saver->GetStoreLevel(), 1);
    EXPECT_EQ(ShownLevel(), 1);  // the finished level with a full bar
    EXPECT_FLOAT_EQ(ShownLevelProgress(), 1.f);
    for (int i = 0; i < 20; ++i) scene->Tick(1.f / 60);
    EXPECT_EQ(ShownLevel(), 2);  // 0.3 s later the next level, empty
    EXPECT_FLOAT_EQ(ShownLevelProgress(), 0.f);
    // One sale of 20, the one without units and three of 1 make five.
    EXPECT_EQ(done.count(), 5);
}

TEST_F(DayAndWallet, LevelThresholdsExtrapolateAndMoneyRules) {
    Build();
    auto* gm = GameManager::Instance();
    EXPECT_EQ(gm->GetCheckoutsForLevel(0), 5);
    EXPECT_EQ(gm->GetCheckoutsForLevel(2), 30);
    // Past the end of the table the last step is repeated: 30 - 15 = 15, so level 3 takes 45 and
    // level 4 takes 60.
    EXPECT_EQ(gm->GetCheckoutsForLevel(3), 45);
    EXPECT_EQ(gm->GetCheckoutsForLevel(4), 60);
    auto* saver = DataSaver::Instance();
    const float before = saver->GetDollars();
    // The third argument is a fraction added on top: 100 * (1 + 0.1) = 110.
    gm->IncreaseDollars(100.f, false, 0.1f);
    EXPECT_NEAR(saver->GetDollars(), before + 110.f, 1e-3);
    gm->IncreaseDollars(100.f, false, -0.5f);  // a negative multiplier never lowers it
    EXPECT_NEAR(saver->GetDollars(), before + 210.f, 1e-3);
    // Asking for 8 more than there is empties the wallet and doesn't leave it at -8.
    gm->DecreaseDollars(saver->GetDollars() + 8.f);
    EXPECT_FLOAT_EQ(saver->GetDollars(), 0.f);
    // Read without a tick, so the counter has to follow the balance at once.
    EXPECT_EQ(Ui()->CurrencyCounters->Dollars->text(), "0");
    gm->HackStoreLevel();
    gm->HackStoreLevel();
    EXPECT_EQ(saver->GetStoreLevel(), 2);
    EXPECT_EQ(saver->GetCheckouts(), 0);
}

TEST_F(DayAndWallet, IncomeBonusEndsOnceAndReachesDiskAtOnce) {
    auto now = engine::DateTime::FromParts(2026, 3, 1, 9, 0, 0);
    // The clock reads now through a reference, so changing the variable moves the date while the
    // ticks move play. It is in place before Build, so the managers see this date from their
    // start.
    const engine::ScopedClock clock([&now] { return now; });
    Build();
    testing_support::NoticeRecorder enabled(PlayerManager::IncomeBonusEnabled);
    testing_support::NoticeRecorder disabled(PlayerManager::IncomeBonusDisabled);
    engine::LogCapture log;
    PlayerManager::Instance()->EnableIncomeBonus(600, 5.f);
    // Counted before any tick, so the save has to come from the call itself.
    EXPECT_EQ(log.Count("DATA SAVER : SAVE DATA"), 1);
    EXPECT_EQ(enabled.count(), 1);
    EXPECT_FLOAT_EQ(PlayerManager::Instance()->GetIncomeBonusMultiplier(), 0.05f);
    scene->Tick(1.f / 60);
    // One second past the 600 of the bonus, though only a few ticks of play have gone by: the end
    // goes by the date.
    now = now.AddSeconds(601);
    scene->Tick(1.f / 60);
    // One more tick after the end shows that the notice isn't raised again.
    scene->Tick(1.f / 60);
    EXPECT_EQ(disabled.count(), 1);
    EXPECT_FLOAT_EQ(PlayerManager::Instance()->GetIncomeBonusPercentage(), 0.f);
}

TEST_F(DayAndWallet, NumberKeysSetTheTimeScale) {
    Build();
    // The key 0 stands for ten. The 1 comes last so that the typing part below starts from the
    // normal scale.
    const std::pair<const char*, float> keys[] = {{"3", 3.f}, {"0", 10.f}, {"1", 1.f}};
    for (auto [key, scale] : keys) {
        engine::input::InputDevices::SetKey(key, true);
        scene->Tick(1.f / 60);
        engine::input::InputDevices::SetKey(key, false);
        // A tick with the key up lets the next key count as a new press, and shows that the scale
        // stays after the release.
        scene->Tick(1.f / 60);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), scale) << key;
    }
    // A digit typed into a field (an amount, a price) goes to the field alone.
    auto* field = scene->CreateGameObject("Amount")->AddComponent<engine::ui::InputField>();
    scene->Tick(1.f / 60);
    field->ActivateInputField();
    ASSERT_TRUE(field->isFocused());
    engine::input::InputQueue::Key("5", true);
    scene->Tick(1.f / 60);
    engine::input::InputQueue::Key("5", false);
    scene->Tick(1.f / 60);
    EXPECT_EQ(field->text(), "5");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
    // The time scale is static and outlives the scene, so it is set to 1 for the tests that
    // follow.
    engine::Time::SetTimeScale(1.f);
}
