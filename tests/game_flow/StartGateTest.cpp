/*
 * Checks when play may begin: the save has to be loaded, the consents answered and the
 * initialisation done, in whatever order the scene brings them. Build picks that order by the
 * place of the consent object, while GiveLaterRunSave and StoreConsent prepare the disk and the
 * answers before it. ShouldStart is true while the start is still pending, and the run count rises
 * when play begins, so the two together tell whether it started and how often. The remaining tests
 * cover the saves on quitting and on focus changes, delayed actions and the field of view.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "engine/render/Camera.h"
#include "engine/core/Screen.h"
#include "game/consent/GDPRMain.h"
#include "game/flow/GameManager.h"
#include "game/save/DataSaver.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/BaseUIScreen.h"
#include "game/ui/MainUIManager.h"
#include "support/GameManagers.h"
#include "support/GameSceneTest.h"

namespace fs = std::filesystem;
using Corvane::GDPR::GDPRMain;
using namespace game;

namespace {

class StartGate : public testing_support::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        // With this off an unanswered consent holds the start back, so a test can look at the
        // state before the answer.
        GDPRMain::AssumeConsentWhenUnanswered = false;
    }

    // The consent object first or last: which of consent and load comes first.
    void Build(bool consentFirst) {
        scene->Load(consentFirst
                        ? testing_support::ManagersScene({"GDPRMain", "DataSaver", "GameManager", "TutorialManager"})
                        : testing_support::ManagersScene({"DataSaver", "GameManager", "TutorialManager", "GDPRMain"}));
    }

    void GiveLaterRunSave() {
        // One earlier run on disk.
        engine::Scene s;
        // This saver lives in a scene of its own that ends with the function, so just the file is
        // left when Build makes the real one.
        auto* saver = s.CreateGameObject("D")->AddComponent<DataSaver>();
        saver->LoadData(false);
        // The count goes from 0 to 1 on disk; a start in the test then makes it 2, and the welcome
        // of a first launch is skipped.
        saver->IncreaseGameRuns();
    }

    // One of the three is stored as 0. Play still starts with it, so the gate asks for an answer
    // and not for a yes.
    static void StoreConsent() { testing_support::StoreConsent(1, 0, 1); }

    MainUIManager* Ui() { return scene->Find("UI")->GetComponent<MainUIManager>(); }
};

}  // namespace

TEST_F(StartGate, ConsentKnownFirstStartsAfterInitialisationAndResumesTutorial) {
    GiveLaterRunSave();
    StoreConsent();
    int initialized = 0;
    bool startedBeforeInit = false;
    // Subscribed before Build so that a notice raised during the load isn't missed. The lambda
    // writes to locals of the test, and t.Reset() ends the subscription once they have been
    // filled.
    auto t = GameManager::Initialized.Subscribe([&] {
        ++initialized;
        startedBeforeInit = !GameManager::Instance()->ShouldStart;
    });
    Build(true);
    scene->Tick(1.f / 60);
    t.Reset();
    EXPECT_EQ(initialized, 1);
    EXPECT_FALSE(startedBeforeInit);
    EXPECT_FALSE(GameManager::Instance()->ShouldStart);
    EXPECT_EQ(Ui()->CurrentScreenName(), "ActionsScreen");
    EXPECT_EQ(DataSaver::Instance()->GetGameRuns(), 2);
    // The tutorial waits half a second after the start, so it isn't up yet; the 40 ticks below are
    // 0.67 s.
    EXPECT_EQ(TutorialManager::Instance()->TimesShown(), 0);
    for (int i = 0; i < 40; ++i) scene->Tick(1.f / 60);  // 0.5 s later
    EXPECT_EQ(TutorialManager::Instance()->TimesShown(), 1);
}

TEST_F(StartGate, FirstLaunchShowsWelcomeWhenConsentIsSubmittedAndStartsOnce) {
    Build(false);
    scene->Tick(1.f / 60);
    EXPECT_TRUE(DataSaver::Instance()->IsDataLoaded());
    EXPECT_TRUE(GameManager::Instance()->ShouldStart);  // consent screens still up
    EXPECT_EQ(Ui()->CurrentScreenName(), "");
    // No tick follows: the submission itself has to bring up the welcome.
    GDPRMain::HandleConsents(true, true, true);
    EXPECT_EQ(Ui()->CurrentScreenName(), "WelcomeScreen");
    EXPECT_EQ(DataSaver::Instance()->GetGameRuns(), 0);  // becomes 1 on confirming
    GameManager::Instance()->CofirmWelcomeMessage();
    EXPECT_EQ(DataSaver::Instance()->GetGameRuns(), 1);
    // The in-game display is current and the controls introduction opens on top of it.
    EXPECT_EQ(Ui()->CurrentScreenName(), "ActionsScreen");
    EXPECT_TRUE(Ui()->ControlsTutorialScreen->IsVisible());
    // Consent submitted again (from the settings) does not start play a second time.
    GDPRMain::onFilledConsentsAction = [] { GameManager::Instance()->OnGDPRDone(); };
    // The callback was set again by hand above, so this submission does reach the manager, and the
    // run count staying at 1 shows that the start is not repeated.
    GDPRMain::HandleConsents(true, true, true);
    EXPECT_EQ(DataSaver::Instance()->GetGameRuns(), 1);
}

TEST_F(StartGate, InTheGameScenesOrderPlayStartsOnlyAfterTheInitialisation) {
    // The game scene puts the consent object after the managers: the load comes first,
    // the stored consent next, and the initialisation waits for the text tables.
    GiveLaterRunSave();
    StoreConsent();
    // Stays at -1 if the notice never comes, which keeps that case apart from a count of 0.
    int runsAtInitialized = -1;
    auto t = GameManager::Initialized.Subscribe([&] { runsAtInitialized = DataSaver::Instance()->GetGameRuns(); });
    Build(false);
    // Waits at most three ticks and stops as soon as play has started.
    for (int i = 0; i < 3 && GameManager::Instance()->ShouldStart; ++i) scene->Tick(1.f / 60);
    t.Reset();
    EXPECT_FALSE(GameManager::Instance()->ShouldStart);
    EXPECT_EQ(runsAtInitialized, 1);  // play had not started when Initialized came
    EXPECT_EQ(DataSaver::Instance()->GetGameRuns(), 2);
}

TEST_F(StartGate, ASecondGameManagerLeavesTheConsentCallbackToTheFirst) {
    GiveLaterRunSave();
    // No consent is stored yet, so the first manager is still waiting for it when the second one
    // appears.
    Build(false);
    scene->Tick(1.f / 60);
    GameManager* first = GameManager::Instance();
    scene->CreateGameObject("Second")->AddComponent<GameManager>();
    EXPECT_EQ(GameManager::Instance(), first);
    // Gives the second manager a frame in which it could take over the callback or clear it.
    scene->Tick(1.f / 60);
    StoreConsent();
    GDPRMain::HandleConsents(true, false, true);
    EXPECT_TRUE(first->GDPRCompleted);
    EXPECT_FALSE(first->ShouldStart);
}

TEST_F(StartGate, TheExitSaveWaitsForTheInitialisationAndQuittingWritesIt) {
    GiveLaterRunSave();
    StoreConsent();
    const auto t0 = engine::DateTime::FromParts(2026, 3, 1, 9, 0, 0);
    auto now = t0;
    const engine::ScopedClock clock([&now] { return now; });
    Build(true);
    // The save is loaded before the game manager has run its initialisation order.
    auto* saver = DataSaver::Instance();
    saver->LoadData(false);
    saver->SaveExitTime();
    // A copy of the whole save as JSON, so a change to any value in it would show in the
    // comparison after the focus gain.
    const auto before = saver->data.ToJson();
    auto* gm = GameManager::Instance();
    engine::LogCapture log;
    gm->OnApplicationQuit();
    EXPECT_EQ(log.Count("Saving state on exit"), 0);  // it would write an empty store
    // A focus gain now leaves the close time alone: no order could take the time away.
    now = t0.AddSeconds(60);
    scene->SendApplicationFocus(true);
    EXPECT_EQ(saver->data.ToJson(), before);
    // The initialisation may need several ticks; the limit of 5 keeps a failure from looping
    // forever.
    for (int i = 0; i < 5 && !gm->IsInitialized(); ++i) scene->Tick(1.f / 60);
    ASSERT_TRUE(gm->IsInitialized());
    now = t0.AddSeconds(600);
    gm->OnApplicationQuit();
    EXPECT_EQ(log.Count("Saving state on exit"), 1);
    // On disk at once, with the close time of the quit.
    engine::Scene next;
    // A second saver reads the file itself, so the result can't come from the memory of the first.
    auto* reread = next.CreateGameObject("D")->AddComponent<DataSaver>();
    reread->LoadData(false);
    EXPECT_EQ(reread->GetLastCloseTime(), now);
}

TEST_F(StartGate, OfflineCatchUpOnlyCountsTimeAwayOfTwoSecondsOrMore) {
    GiveLaterRunSave();
    StoreConsent();
    const auto t0 = engine::DateTime::FromParts(2026, 1, 1, 10, 0, 0);
    auto now = t0;
    const engine::ScopedClock clock([&now] { return now; });
    Build(true);
    scene->Tick(1.f / 60);
    auto* saver = DataSaver::Instance();
    saver->SaveExitTime();
    engine::LogCapture log;
    // Under two seconds nothing is counted and the close time stays at t0. The next absence is
    // therefore measured from t0 as well: 3 * 3600 + 1 = 10801 s, not 10799.5.
    now = t0.AddSeconds(1.5);
    scene->SendApplicationFocus(true);
    EXPECT_EQ(log.Count("Time lasted in seconds"), 0);
    EXPECT_EQ(saver->GetLastCloseTime(), t0);
    now = t0.AddSeconds(3 * 3600 + 1);
    scene->SendApplicationFocus(true);
    EXPECT_TRUE(log.Contains("Time lasted in seconds: 10801"));
    // Counted time moves the close time on, so the same absence isn't counted twice.
    EXPECT_EQ(saver->GetLastCloseTime(), now);
}

TEST_F(StartGate, FocusLossSavesOnlyAfterFiveSecondsAndWhenNotBlocked) {
    GiveLaterRunSave();
    StoreConsent();
    Build(true);
    scene->Tick(1.f / 60);
    engine::LogCapture log;
    scene->SendApplicationFocus(false);
    EXPECT_EQ(log.Count("DATA SAVER : SAVE DATA"), 0);
    // Six seconds take the manager past the five-second wait, so the next loss is held back by the
    // flag alone.
    for (int i = 0; i < 6; ++i) scene->Tick(1.f);
    GameManager::Instance()->BlockSavingOnLostFocus = true;
    scene->SendApplicationFocus(false);
    EXPECT_EQ(log.Count("DATA SAVER : SAVE DATA"), 0);
    GameManager::Instance()->BlockSavingOnLostFocus = false;
    // No time has passed since the blocked loss, so that one hasn't started the five seconds
    // again.
    scene->SendApplicationFocus(false);
    EXPECT_EQ(log.Count("DATA SAVER : SAVE DATA"), 1);
}

TEST_F(StartGate, DelayedActionsFollowScaledTimeAndFrames) {
    Build(true);
    scene->Tick(1.f / 60);
    auto* gm = GameManager::Instance();
    int ran = 0;
    // A delay of zero frames runs inside the call, before any tick.
    gm->DelayedFrameAction(0, [&] { ++ran; });
    EXPECT_EQ(ran, 1);
    engine::Time::SetTimeScale(2.f);
    gm->DelayedAction(0.5f, [&] { ++ran; });
    for (int i = 0; i < 14; ++i) scene->Tick(1.f / 60);  // 0.233 s real = 0.467 s game
    EXPECT_EQ(ran, 1);
    // 16 ticks are now 0.267 s real, or 0.533 s of game time, which is past the 0.5.
    for (int i = 0; i < 2; ++i) scene->Tick(1.f / 60);
    EXPECT_EQ(ran, 2);
    // One tick is too early for a delay of two frames; after three it has run, once.
    gm->DelayedFrameAction(2, [&] { ++ran; });
    scene->Tick(1.f / 60);
    EXPECT_EQ(ran, 2);
    scene->Tick(1.f / 60);
    scene->Tick(1.f / 60);
    EXPECT_EQ(ran, 3);
}

TEST_F(StartGate, FieldOfViewFollowsTheScreenShape) {
    struct Case {
        int w, h;
        float fov;
    };
    // The shapes are 1.78, 1.89 and 2.17 wide to one high. The first two get 80 and the last 60,
    // so the change lies between 1.89 and 2.17.
    const Case cases[] = {{1280, 720, 80.f}, {1700, 900, 80.f}, {2340, 1080, 60.f}};
    for (const auto& c : cases) {
        // Set before the scene is loaded, because the manager picks the field of view while it
        // starts.
        engine::Screen::SetSize(c.w, c.h);
        engine::Scene s;
        s.Load(nlohmann::json::parse(R"({"objects": [
            {"name": "Cam", "components": [{"type": "Camera", "fieldOfView": 60}]},
            {"name": "Tool", "components": [{"type": "Camera", "fieldOfView": 60}]},
            {"name": "GameManager", "components": [{"type": "GameManager", "VirtualCams": ["/Cam"], "toolCam": "/Tool"}]}]})"));
        s.Tick(1.f / 60);
        EXPECT_FLOAT_EQ(s.Find("Cam")->GetComponent<engine::Camera>()->fieldOfView, c.fov) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(s.Find("Tool")->GetComponent<engine::Camera>()->fieldOfView, c.fov);
    }
    // The screen size is static, so it is put back for later tests.
    engine::Screen::SetSize(1280, 720);
}

TEST_F(StartGate, ConsentSubmittedAfterTheManagerIsGoneReachesNothing) {
    Build(false);
    scene->Tick(1.f / 60);
    scene->Clear();
    EXPECT_EQ(GameManager::Instance(), nullptr);
    GDPRMain::HandleConsents(true, true, true);  // must not call into the destroyed manager
    // The answers are kept even with no consent object left in the scene.
    EXPECT_TRUE(GDPRMain::AllConsentsStored());
}
