// The interface template of the game, built headless: screen switching, the message
// line, the in-game displays and the hold ring, read through the widgets themselves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Resources.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/View.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/GameDataSO.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameTimeManager.h"
#include "game/flow/PlayerManager.h"
#include "game/interaction/ActionButton.h"
#include "game/interaction/ActionData.h"
#include "game/interaction/Interactable.h"
#include "game/save/DataSaver.h"
#include "game/sound/SoundEngine.h"
#include "game/text/LocalizationService.h"
#include "game/ui/ActionsScreen.h"
#include "game/ui/AnimatedButton.h"
#include "game/ui/BaseUIScreen.h"
#include "game/ui/CalendarView.h"
#include "game/ui/CurrencyCounters.h"
#include "game/ui/HoldControl.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/MessageScreen.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/TimedMessageScreen.h"
#include "game/ui/screens/EditPriceScreen.h"
#include "game/ui/screens/SettingsScreen.h"
#include "game/ui/shop/ShopScreen.h"
#include "support/GameSceneTest.h"
#include "support/GameManagers.h"

using namespace game;

namespace {

// An object that offers whatever actions the test gives it.
class OfferingBox : public Interactable {
    ENGINE_COMPONENT(OfferingBox)
public:
    // Borrowed pointers: the test keeps the ActionData alive for as long as the box offers it.
    std::vector<const ActionData*> offered;
    // Hands out a copy of the present list and ignores who asks, so a test can change the offer
    // between two calls.
    std::vector<const ActionData*> GetAvailableActions(InteractionSystem*) override { return offered; }
    void OnInteractionAction(InteractionSystem*) override {}
};

// Loads the whole interface template into a headless scene and calls MainUIManager the way the
// game does. The tests then read the result from the widgets: texts, colours, active flags and
// alpha. Time passes only through Frame(), at 60 frames to the second, so durations are checked by
// counting frames just before and just after the expected moment. Screens pass through showing and
// hiding states, which is why some checks come right after a call and others half a second later.
class Screens : public testing_support::GameSceneTest {
protected:
    // A portrait screen, narrow enough that the hint line has to stop at the left edge when it is
    // moved aside.
    Screens() : GameSceneTest(1080, 1920) {}
    void SetUp() override {
        GameSceneTest::SetUp();
        LocalizationService::Initialize();
        // The tests compare exact English labels, so the locale is fixed before the template loads
        // and its labels take their texts.
        LocalizationService::SetSelectedLocale("en");
        scene->Load(nlohmann::json::parse(R"({"objects": [{"name": "UI", "template": "_Prefabs/UI/MainUI"}]})"));
        ui_ = scene->Find("UI")->GetComponent<MainUIManager>();
        Frame();
    }
    MessageScreen& Line() { return *ui_->BottomMessageScreen; }
    // Looks through the parents as well, so a line inside a hidden message screen does not count
    // as shown.
    bool MainLineShown() { return Line().InteractionHint->activeInHierarchy(); }
    bool SecondLineShown() { return Line().ExtraInteractionHint->activeInHierarchy(); }

    MainUIManager* ui_ = nullptr;
};

}  // namespace

TEST_F(Screens, EveryFieldOfTheTemplateIsSet) {
    ASSERT_TRUE(ui_);
    // The double negation turns fields of different types into plain bools, so one list can hold
    // them all. A failure therefore does not say which field was unset.
    for (bool set :
         {!!ui_->MainCanvas,          !!ui_->BlackFade,        !!ui_->ActionsScreen,          !!ui_->ShopScreen,
          !!ui_->PriceScreen,         !!ui_->CurrencyCounters, !!ui_->GiveChangeScreen,       !!ui_->TerminalScreen,
          !!ui_->BottomMessageScreen, !!ui_->DeliveryScreen,   !!ui_->TutorialScreen,         !!ui_->QuestScreen,
          !!ui_->WelcomeScreen,       !!ui_->DayEndScreen,     !!ui_->ClientNeedHelpInfo,     !!ui_->TimedMessageScreen,
          !!ui_->StoreLevel,          !!ui_->SettingsScreen,   !!ui_->ControlsTutorialScreen, !!ui_->DialogScreen,
          !!ui_->HoldControl,         !!ui_->ControlsView,     !!ui_->IncomeBonusScreen,      !!ui_->helpNeededText,
          !!ui_->WarehouseScreen})
        EXPECT_TRUE(set);
    // ActionButtonsShowAsManyActionsAsTheyCan relies on this number.
    EXPECT_EQ(ui_->ActionsScreen->ActionButtons.size(), 5u);
    EXPECT_TRUE(ui_->BlackFade->IsVisible());
    // At the start the black cover is up and no screen is current yet, which is why the name is
    // empty.
    EXPECT_EQ(ui_->CurrentScreenName(), "");
    // Fixed labels come from the string table, once their object shows.
    ui_->ShowEndDayButton(true);
    auto* endDay = scene->Find("UI/Canvas/ActionsScreen")->transform()->Find("EndDayButton/Label");
    ASSERT_TRUE(endDay);
    EXPECT_EQ(endDay->gameObject()->GetComponent<engine::ui::Text>()->text(), "End day");
}

TEST_F(Screens, AFullScreenHidesTheCurrentOneAndScreensOnTopLeaveItCurrent) {
    ui_->ShowInGame();
    EXPECT_EQ(ui_->CurrentScreenName(), "ActionsScreen");
    EXPECT_TRUE(ui_->ActionsScreen->IsVisible());
    ui_->ShowComputerScreen();
    EXPECT_EQ(ui_->CurrentScreenName(), "ShopScreen");
    // IsVisible() turns false as soon as hiding begins, while IsHidden() holds only once the
    // animation is over, hence the 30 frames, half a second, before that check.
    EXPECT_FALSE(ui_->ActionsScreen->IsVisible());  // hiding
    EXPECT_TRUE(ui_->ShopScreen->IsVisible());
    Frame(30);
    EXPECT_TRUE(ui_->ActionsScreen->View()->IsHidden());
    ui_->ShowDayEnd();
    EXPECT_EQ(ui_->CurrentScreenName(), "DayEndScreen");
    EXPECT_FALSE(ui_->ShopScreen->IsVisible());
    ui_->ShowInGame();
    Frame(30);
    EXPECT_TRUE(ui_->ActionsScreen->View()->IsVisible());

    // The settings open on top: the in-game display stays current and visible.
    ui_->ShowSettings();
    // A screen on top does not go through the switch, so the current name must not change either
    // when it opens or when it closes.
    EXPECT_TRUE(ui_->SettingsScreen->IsVisible());
    EXPECT_EQ(ui_->CurrentScreenName(), "ActionsScreen");
    EXPECT_TRUE(ui_->ActionsScreen->IsVisible());
    Frame(30);
    // ... and close themselves with their own button.
    auto* close = ui_->SettingsScreen->transform()->Find("CloseButton")->gameObject()->GetComponent<AnimatedButton>();
    ASSERT_TRUE(close);
    // Press() reports whether the button took the press. The wait before it lets the settings
    // finish opening.
    EXPECT_TRUE(close->Press());
    EXPECT_FALSE(ui_->SettingsScreen->IsVisible());
    EXPECT_EQ(ui_->CurrentScreenName(), "ActionsScreen");

    // Switching to the current screen hides it and shows it again.
    ui_->ShowInGame();
    // IsShowing() right after the call tells the fresh start of the show animation from a screen
    // that was simply left visible.
    EXPECT_TRUE(ui_->ActionsScreen->View()->IsShowing());
}

TEST_F(Screens, ErrorsHideAfterTheirTimeOrStayUntilReplaced) {
    // The last argument is the time in seconds. The frame counts below stop just before it and
    // just after it.
    ui_->ShowErrorMessage("Not enough money", false, 2.f);
    EXPECT_TRUE(MainLineShown());
    EXPECT_EQ(Line().ActionName->text(), "Not enough money");
    EXPECT_EQ(Line().ActionName->color, engine::Color(1, 0, 0, 1));
    Frame(110);  // 1.83 s
    EXPECT_TRUE(MainLineShown());
    Frame(12);  // past 2 s
    EXPECT_FALSE(MainLineShown());

    // The second argument moves the line aside to the left, and a time of 0 keeps it up: 600
    // frames are ten seconds.
    ui_->ShowErrorMessage("Wrong change", true, 0.f);
    Frame(600);
    EXPECT_TRUE(MainLineShown());
    {
        // On this tall screen the line moves left only as far as it stays on the screen.
        const engine::ui::Rect line = engine::ui::ComputeLayout(Line().InteractionHint.get()).rect;
        const engine::ui::Rect screen = engine::ui::ComputeLayout(Line().gameObject()).rect;
        // Two conditions together: the line did move left, and its left edge is still on the
        // screen. The 0.01 allows for float rounding in the layout.
        EXPECT_LT(Line().InteractionHint->GetComponent<engine::ui::RectTransform>()->anchoredPosition.x, 0.f);
        EXPECT_GE(line.min.x, screen.min.x - 0.01f);
    }
    // An info text has to undo what the error left behind, both the red colour and the shift to
    // the left.
    ui_->ShowInteractionInfo("Open the box", "", false);
    EXPECT_EQ(Line().ActionName->text(), "Open the box");
    EXPECT_EQ(Line().ActionName->color, engine::Color(1, 1, 1, 1));
    EXPECT_FLOAT_EQ(Line().InteractionHint->GetComponent<engine::ui::RectTransform>()->anchoredPosition.x, 0.f);
    ui_->HideInteractionInfo();
    EXPECT_FALSE(MainLineShown());
}

TEST_F(Screens, EachMessageCancelsTheHidingOfTheOneBefore) {
    // An info text posted after a timed error stays.
    ui_->ShowErrorMessage("Not enough money", false, 1.f);
    // The error has half its second left when the info text replaces it. Had its hiding stayed
    // pending, the line would be gone within the 60 frames that follow.
    Frame(30);
    ui_->ShowInteractionInfo("Open the box", "", false);
    Frame(60);
    EXPECT_TRUE(MainLineShown());
    EXPECT_EQ(Line().ActionName->text(), "Open the box");
    // A second timed error gets its own full time, not the rest of the first one's.
    ui_->ShowErrorMessage("Wrong change", false, 1.f);
    Frame(30);
    ui_->ShowErrorMessage("Too much change", false, 1.f);
    Frame(45);  // 1.25 s after the first error, 0.75 s after the second
    EXPECT_TRUE(MainLineShown());
    // That makes 65 frames, 1.08 s, since the second error, so its own time is now over.
    Frame(20);
    EXPECT_FALSE(MainLineShown());
}

TEST_F(Screens, TheSecondHintLineShowsOnlyWithALabelAndNeverWithAnError) {
    ui_->ShowInteractionInfo("Use the machine", "Set price", false);
    EXPECT_TRUE(SecondLineShown());
    EXPECT_EQ(Line().ExtraActionName->text(), "Set price");
    // The main line stays while the extra one goes: an empty label has to hide what the call
    // before it showed.
    ui_->ShowInteractionInfo("Use the machine", "", false);
    EXPECT_TRUE(MainLineShown());
    EXPECT_FALSE(SecondLineShown());
    // The extra line is brought up again first, so that the error has something to hide.
    ui_->ShowInteractionInfo("Use the machine", "Set price", false);
    ui_->ShowErrorMessage("Broken", false, -1.f);
    EXPECT_FALSE(SecondLineShown());
    // Same preparation for HideInteractionInfo(), which has to take both lines down.
    ui_->ShowInteractionInfo("Use the machine", "Set price", false);
    ui_->HideInteractionInfo();
    EXPECT_FALSE(SecondLineShown());
}

TEST_F(Screens, HoldRingShowsFillsAndHides) {
    HoldControl& ring = *ui_->HoldControl;
    EXPECT_FALSE(ring.IsVisible());
    // Ending a hold that never began must leave the ring hidden, so callers need not track whether
    // one is running.
    ui_->EndLongClick();  // nothing to end
    EXPECT_FALSE(ring.IsVisible());
    ui_->StartLongClick();
    EXPECT_TRUE(ring.IsVisible());
    // A new hold starts from an empty ring, whatever the progress was before.
    EXPECT_FLOAT_EQ(ring.progress->Value(), 0.f);
    ui_->UpdateLongClick(0.6f);
    EXPECT_FLOAT_EQ(ring.progress->Value(), 0.6f);
    ui_->EndLongClick();
    EXPECT_FALSE(ring.IsVisible());
}

TEST_F(Screens, CountersShowMoneyWithTwoDecimalsAtMost) {
    struct Case {
        float value;
        const char* shown;
    };
    // The cases cover the formatting rules: trailing zeros are dropped (12.5, not 12.50), a third
    // decimal is rounded (1234.567 gives 1234.57), an amount below half a cent shows as a bare 0,
    // and the minus sign is kept.
    for (const Case& c : std::vector<Case>{{10.f, "10"},
                                           {10.05f, "10.05"},
                                           {12.5f, "12.5"},
                                           {3.f, "3"},
                                           {0.004f, "0"},
                                           {1234.567f, "1234.57"},
                                           {-2.5f, "-2.5"}}) {
        ui_->UpdateDollars(c.value);
        EXPECT_EQ(ui_->CurrencyCounters->Dollars->text(), c.shown) << c.value;
    }
    ui_->UpdatePremium(42);
    EXPECT_EQ(ui_->CurrencyCounters->PremiumCurrency->text(), "42");

    CurrencyCounters& counters = *ui_->CurrencyCounters;
    EXPECT_FLOAT_EQ(counters.AddDollarsValueGroup->alpha, 0.f);
    // A change of nothing must not flash a "+0" beside the counter.
    counters.ShowDollarsChange(0.f);
    EXPECT_FLOAT_EQ(counters.AddDollarsValueGroup->alpha, 0.f);
    counters.ShowDollarsChange(2.5f);
    // Gains get an explicit plus sign; losses already carry their minus.
    EXPECT_EQ(counters.AddDollarsValue->text(), "+2.5");
    EXPECT_FLOAT_EQ(counters.AddDollarsValueGroup->alpha, 1.f);
    Frame(50);                          // 0.83 s: still fully shown
    counters.ShowDollarsChange(-2.5f);  // restarts the delay
    EXPECT_EQ(counters.AddDollarsValue->text(), "-2.5");
    // The first change is 116 frames, or 1.93 s, old by now. The text is only part way through its
    // fade because the second change started the wait over.
    Frame(66);  // 1.1 s after the second change: fading
    EXPECT_GT(counters.AddDollarsValueGroup->alpha, 0.f);
    EXPECT_LT(counters.AddDollarsValueGroup->alpha, 1.f);
    // 96 frames, 1.6 s, after the second change the fade is complete.
    Frame(30);
    EXPECT_FLOAT_EQ(counters.AddDollarsValueGroup->alpha, 0.f);
}

TEST_F(Screens, ActionButtonsShowAsManyActionsAsTheyCan) {
    // Seven actions for five buttons. The list below points into this vector, so it must not grow
    // after the pointers are taken.
    std::vector<ActionData> data(7);
    const char* keys[] = {"UI_CLOSE", "UI_START", "UI_SETTINGS", "UI_END_DAY", "UI_QUEST", "UI_DIALOG", "UI_COMPUTER"};
    std::vector<const ActionData*> actions;
    for (size_t i = 0; i < data.size(); ++i) {
        data[i].actionName = keys[i];
        actions.push_back(&data[i]);
    }
    ActionsScreen& screen = *ui_->ActionsScreen;
    ui_->ShowAvailableActions(&actions);
    EXPECT_TRUE(screen.ActionContainer->activeInHierarchy());
    // The first five actions get the buttons in their order, and the last two are left out without
    // an error.
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(screen.ActionButtons[i]->gameObject()->activeSelf());
        EXPECT_EQ(screen.ActionButtons[i]->CurrentAction(), actions[i]);
    }
    // The action carries the key UI_START; the button shows its text from the string table.
    EXPECT_EQ(screen.ActionButtons[1]->Label(), "Start");
    actions.resize(2);
    ui_->ShowAvailableActions(&actions);
    // Buttons left over from the longer list have to be switched off, or they would go on offering
    // old actions.
    for (size_t i = 2; i < 5; ++i) EXPECT_FALSE(screen.ActionButtons[i]->gameObject()->activeSelf());
    // No list at all hides the container itself, not just its buttons.
    ui_->ShowAvailableActions(nullptr);
    EXPECT_FALSE(screen.ActionContainer->activeSelf());
}

TEST_F(Screens, TimedMessagesShowOneAfterTheOther) {
    TimedMessageScreen& banner = *ui_->TimedMessageScreen;
    EXPECT_FALSE(banner._root->gameObject()->activeSelf());
    // With nothing else in the queue a message shows within the call, before any frame has run.
    ui_->EnqueueMessage("first", 1.f);
    EXPECT_TRUE(banner._root->gameObject()->activeSelf());
    EXPECT_EQ(banner._messageText->text(), "first");
    Frame(70);  // the first is over and the queue is empty, the banner gone
    EXPECT_FALSE(banner._root->gameObject()->activeSelf());
    ui_->EnqueueMessage("second", 1.f);
    Frame(30);
    // Queued while the second shows: it waits its turn and keeps the banner up to its end.
    ui_->EnqueueMessage("third", 1.f);
    // The newcomer must neither replace the running message nor cut it short.
    EXPECT_EQ(banner._messageText->text(), "second");
    // 70 frames after the second message was queued its one second is over, and the third has
    // taken its place.
    Frame(40);
    EXPECT_EQ(banner._messageText->text(), "third");
    // At 120 frames the third is still inside its own second; 20 frames later it has run out and
    // the banner goes with it.
    Frame(50);
    EXPECT_TRUE(banner._root->gameObject()->activeSelf());
    Frame(20);
    EXPECT_FALSE(banner._root->gameObject()->activeSelf());
}

// The calendar reads the day clock of a loaded game.
class CalendarScreens : public Screens {
protected:
    void SetUp() override {
        Screens::SetUp();
        std::vector<std::string> problems;
        // The day bounds are seconds since midnight: 28800 / 3600 is 8:00 and 72000 / 3600 is
        // 20:00. The morning reset in the test goes back to the first.
        gameData_.Load(nlohmann::json{{"_dayStartTime", 28800}, {"_dayEndTime", 72000}}, problems);
    }
    GameDataSO gameData_;
};

// Uses the scene twice: first with loose objects that write a save in the middle of a day, then
// with a fresh set that starts from that save, as a loaded game does.
TEST_F(CalendarScreens, ClockAndWeekdayFollowTheGameTime) {
    auto* saver = scene->CreateGameObject("DataSaver")->AddComponent<DataSaver>();
    auto* gm = scene->CreateGameObject("GameManager")->AddComponent<GameManager>();
    gm->_gameData = &gameData_;
    auto* clock = scene->CreateGameObject("Clock")->AddComponent<GameTimeManager>();
    clock->_timeMultiplier = 1.f;
    saver->LoadData(false);
    saver->SetDayNumber(2);
    // 46800 s / 3600 is 13:00, which the twelve-hour label shows as 01:00 PM.
    saver->SetDayTime(46800.f);
    saver->SaveData();
    // This removes the interface built by SetUp() too, so ui_ is of no use until it is looked up
    // again below.
    scene->Clear();
    scene->Load(nlohmann::json::parse(R"({"objects": [
        {"name": "DataSaver", "components": [{"type": "DataSaver"}]},
        {"name": "GameManager", "components": [{"type": "GameManager", "mainUIManager": "/UI"}]},
        {"name": "Clock", "components": [{"type": "GameTimeManager", "_timeMultiplier": 1}]},
        {"name": "UI", "template": "_Prefabs/UI/MainUI"}]})"));
    // The game data is not part of the JSON, so the new manager gets it by hand before the first
    // frame runs.
    GameManager::Instance()->_gameData = &gameData_;
    // Replaces the 1 from the JSON, so that the three frames below cannot move the label off the
    // full hour.
    GameTimeManager::Instance()->_timeMultiplier = 0.f;  // the clock stands still
    ui_ = scene->Find("UI")->GetComponent<MainUIManager>();
    auto* calendar = scene->Find("UI/Canvas/HUD/Calendar")->GetComponent<CalendarView>();
    Frame(3);
    ASSERT_TRUE(DataSaver::Instance()->IsDataLoaded());
    EXPECT_EQ(calendar->hourLabel->text(), "01:00 PM");
    EXPECT_EQ(calendar->dayLabel->text(), "WEDNESDAY");  // day number 2
    LocalizationService::SetSelectedLocale("fr");
    // No frame in between: the label follows the change of language by itself.
    EXPECT_EQ(calendar->dayLabel->text(), "MERCREDI");
    // Back to English, because the weekday after the reset is compared in English.
    LocalizationService::SetSelectedLocale("en");
    // The morning reset jumps back and shows at once; the next day is Thursday.
    GameTimeManager::Instance()->HandleNextDay();
    Frame();
    EXPECT_EQ(calendar->hourLabel->text(), "08:00 AM");
    EXPECT_EQ(calendar->dayLabel->text(), "THURSDAY");
}

// Here the interface asks the object for its actions, whereas ShowAvailableActions() is handed the
// list.
TEST_F(Screens, UpdateAvailableActionsShowsWhatTheObjectOffersNow) {
    std::vector<ActionData> data(2);
    data[0].actionName = "UI_START";
    data[1].actionName = "UI_CLOSE";
    auto* box = scene->CreateGameObject("Box")->AddComponent<OfferingBox>();
    box->offered = {&data[0], &data[1]};
    ActionsScreen& screen = *ui_->ActionsScreen;
    ui_->UpdateAvailableActions(box);
    EXPECT_TRUE(screen.ActionContainer->activeSelf());
    EXPECT_EQ(screen.ActionButtons[0]->Label(), "Start");
    EXPECT_TRUE(screen.ActionButtons[1]->gameObject()->activeSelf());
    EXPECT_FALSE(screen.ActionButtons[2]->gameObject()->activeSelf());
    box->offered.clear();  // an empty offer shows the container with every button hidden
    ui_->UpdateAvailableActions(box);
    EXPECT_TRUE(screen.ActionContainer->activeSelf());
    EXPECT_FALSE(screen.ActionButtons[0]->gameObject()->activeSelf());
    // No object, unlike an object with nothing to offer, takes the container away as well.
    ui_->UpdateAvailableActions(nullptr);
    EXPECT_FALSE(screen.ActionContainer->activeSelf());
}

TEST_F(Screens, WelcomeDayEndAndDeliveryReadyPlayTheNotificationOtherSwitchesNothing) {
    // The recorder takes the place of the audio device before the sound engine is created, so it
    // hears the first notification too.
    engine::RecordingAudioDevice& rec = engine::Audio::UseRecorder();
    const nlohmann::json sound = testing_support::GameSceneSoundEngine();
    ASSERT_FALSE(sound.is_null());
    scene->InstantiateJson(sound);
    ASSERT_TRUE(SoundEngine::Instance());
    // Returns the clips played since the last call and empties the record, so a comparison covers
    // only the steps just before it.
    const auto played = [&rec] {
        std::vector<std::string> clips;
        for (const auto& p : rec.played()) clips.push_back(p.clip);
        rec.ClearRecord();
        return clips;
    };
    const std::vector<std::string> notification = {"Sounds/UI/Notification"};
    ui_->ShowWelcome();
    EXPECT_EQ(played(), notification);
    ui_->ShowDayEnd();
    EXPECT_EQ(played(), notification);
    ui_->ShowDeliveryReady();
    EXPECT_EQ(played(), notification);
    ui_->ShowInGame();
    // The computer store has its own sound.
    ui_->ShowComputerScreen();
    // ShowInGame() had no check of its own. A sound from it would turn up here as an extra clip.
    EXPECT_EQ(played(), std::vector<std::string>{"Sounds/UI/ShowShop"});
    // The cast picks the overload for products, as a bare nullptr names no kind. It opens the
    // editor without an item.
    ui_->ShowPriceChange(static_cast<const ProductData*>(nullptr));
    ui_->ShowSettings();
    ui_->ShowGiveChange();
    ui_->ShowTerminal();
    ui_->ShowInteractionInfo("Open the box", "", false);
    ui_->ShowErrorMessage("Wrong", false, 1.f);
    // One check for all six calls above: a sound from any of them would be left in the record.
    EXPECT_TRUE(played().empty());
}

TEST_F(Screens, TheIncomeBonusLineCountsDownFromItsNoticeToTheDisabledNotice) {
    engine::DateTime now = engine::Clock::Now();
    // The clock reads the local variable by reference, so assigning to now moves the time. It is
    // declared after now and therefore ends before it.
    const engine::ScopedClock clock([&now] { return now; });
    auto* saver = scene->CreateGameObject("DataSaver")->AddComponent<DataSaver>();
    auto* player = scene->CreateGameObject("PlayerManager")->AddComponent<PlayerManager>();
    // The new saver and player manager get a frame before the save is loaded.
    Frame();
    saver->LoadData(false);
    engine::ui::Text& line = *ui_->CurrencyCounters->ExtraDollarsIncome;
    EXPECT_FALSE(line.gameObject()->activeSelf());
    // 3725 s are 3600 + 125, and 125 s show as 02:05. The 10.9 percent are cut to 10, not rounded
    // to 11.
    player->EnableIncomeBonus(3725, 10.9f);  // 1 h 2 min 5 s: the hours are not shown
    EXPECT_TRUE(line.gameObject()->activeSelf());
    Frame();
    EXPECT_EQ(line.text(), "+10% | 02:05");
    // Moving the clock does not hide the line: it stays at 00:00 until the disabled notice
    // arrives.
    now = now.AddSeconds(3725 + 30);  // past the end: no negative time left
    Frame();
    EXPECT_EQ(line.text(), "+10% | 00:00");
    // Raised by hand, so the hiding is tied to the notice alone and not to the time running out.
    PlayerManager::IncomeBonusDisabled.Raise();
    EXPECT_FALSE(line.gameObject()->activeSelf());
}

TEST_F(Screens, ALocaleChangeHidesTheHintLineOnlyWhileTheSettingsShow) {
    ui_->ShowInteractionInfo("Open the box", "Set price", false);
    // With the settings closed, a change of language leaves both lines up.
    LocalizationService::SetSelectedLocale("fr");
    EXPECT_TRUE(MainLineShown());
    EXPECT_TRUE(SecondLineShown());
    // The settings open on top without touching the hint, so the hiding checked below comes from
    // the locale change.
    ui_->ShowSettings();
    LocalizationService::SetSelectedLocale("en");
    EXPECT_FALSE(MainLineShown());
    EXPECT_FALSE(SecondLineShown());
}

TEST_F(Screens, TheHelpBannerRestartsItsThreeSecondsOnEachCall) {
    engine::ui::View& banner = *ui_->ClientNeedHelpInfo;
    ui_->ShowClientNeedHelpInfo(0);
    // Accepts either state, since the banner may still be in its show animation.
    EXPECT_TRUE(banner.IsShowing() || banner.IsVisible());
    Frame(120);  // 2 s
    ui_->ShowClientNeedHelpInfo(1);
    EXPECT_TRUE(banner.IsShowing());  // shown afresh
    Frame(150);                       // 2.5 s after the second call, 4.5 s after the first
    EXPECT_TRUE(banner.IsVisible());
    // 190 frames, 3.17 s, since the second call.
    Frame(40);  // past 3 s after the second call
    EXPECT_FALSE(banner.IsVisible() || banner.IsShowing());
}

TEST_F(Screens, TheTutorialPanelShowsTheGivenTitleAndTextAndThePriceEditorKeepsItsProduct) {
    ui_->ShowTutorialMessage("Shelves", "Put the units on the shelf.");
    EXPECT_TRUE(ui_->TutorialScreen->IsVisible());
    // Reads a text below the panel's Content object. The child has to exist, as nothing on the way
    // is checked for null.
    const auto text = [this](const char* child) {
        return ui_->TutorialScreen->transform()
            ->Find(std::string("Content/") + child)
            ->gameObject()
            ->GetComponent<engine::ui::Text>()
            ->text();
    };
    EXPECT_EQ(text("Title"), "Shelves");
    EXPECT_EQ(text("Body"), "Put the units on the shelf.");
    // The next line takes the first product, so an empty catalogue has to stop the test here.
    ASSERT_FALSE(Catalogue::Main().Products().empty());
    const ProductData* product = Catalogue::Main().Products().front();
    ui_->ShowPriceChange(product);
    // Compares addresses: the editor has to hold the very product it was given.
    EXPECT_EQ(ui_->PriceScreen->editedProduct, product);
    EXPECT_EQ(ui_->CurrentScreenName(), "PriceScreen");
}
