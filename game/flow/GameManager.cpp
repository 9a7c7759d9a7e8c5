#include "game/flow/GameManager.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "game/ads/AdvertisingManager.h"
#include "game/ads/AnalyticsManager.h"
#include "game/consent/GDPRMain.h"
#include "game/save/DataSaver.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/MainUIManager.h"

namespace game {

using Corvane::GDPR::GDPRMain;
using engine::Log;

void GameManager::Configure(engine::Fields& f) {
    f("mainUIManager", mainUIManager)("checkoutsForLevel", checkoutsForLevel);
}

void GameManager::Awake() {
    Singleton::Awake();
    engine::Time::SetTargetFrameRate(60);
    GDPRMain::onFilledConsentsAction = [this] { OnGDPRDone(); };
}

void GameManager::Start() {
    SetFov();
    InitGame();
    if (DataSaver* saver = DataSaver::Instance()) {
        saver->e_OnCloudSaveInitialized.Add(this, &GameManager::OnCloudSaveInitialized);
        saver->StartLoad();
    }
}

void GameManager::OnDestroy() {
    if (DataSaver* saver = DataSaver::Instance())
        saver->e_OnCloudSaveInitialized.Remove(this, &GameManager::OnCloudSaveInitialized);
    DataSaver::OnDataLoaded.Remove(this, &GameManager::OnDataLoaded);
}

void GameManager::SetFov() {
    // The camera rig comes with the window's renderer; until then the scene's values stay.
}

void GameManager::InitGame() { DataSaver::OnDataLoaded.Add(this, &GameManager::OnDataLoaded); }

void GameManager::OnCloudSaveInitialized(bool) {
    if (DataSaver* saver = DataSaver::Instance()) saver->LoadData(false);
}

void GameManager::OnDataLoaded() {
    if (dataLoaded) return;
    dataLoaded = true;
    PlayMusic();
    StartCoroutine(ScheduledInitGame());
    if (mainUIManager) mainUIManager->HideBlackFade();
}

void GameManager::PlayMusic() {}

engine::Routine GameManager::ScheduledInitGame() {
    Log::Info("Before localization laod {}", engine::Time::realtimeSinceStartup());
    Log::Info("After localization laod {}", engine::Time::realtimeSinceStartup());
    InitData();
    UpdateUI();
    co_return;
}

void GameManager::InitData() {
    UpdateTimePassed();
    Initialized.Raise();
    PostInitialized.Raise();
}

void GameManager::UpdateUI() {
    if (DataSaver* saver = DataSaver::Instance(); saver && mainUIManager) {
        mainUIManager->UpdateDollars(saver->GetDollars());
        mainUIManager->UpdatePremium(saver->GetPremium());
    }
    OnInitializationDone();
}

void GameManager::OnGDPRDone() {
    Log::Info("GDPR DONE!{}", engine::Time::realtimeSinceStartup());
    InitServices();
    GDPRCompleted = true;
    if (DataSaver* saver = DataSaver::Instance(); saver && saver->IsDataLoaded()) OnInitializationDone();
}

void GameManager::InitServices() {
    if (AnalyticsManager* a = AnalyticsManager::Instance()) a->Initialize(GDPRMain::IsAnalyticsConsent());
    if (AdvertisingManager* ads = AdvertisingManager::Instance()) ads->InitAds(GDPRMain::IsAdvertisementConsent());
}

void GameManager::OnInitializationDone() {
    DataSaver* saver = DataSaver::Instance();
    if (!GDPRCompleted || !saver || !saver->IsDataLoaded() || !ShouldStart) return;
    ShouldStart = false;
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    if (saver->GetGameRuns() != 0) {
        if (analytics) analytics->ReportCV(1, false);
        HandleGameStarted(true);
    } else {
        if (analytics) {
            analytics->ReportCV(0, false);
            analytics->ReportCV(1, false);
        }
        if (mainUIManager) mainUIManager->ShowWelcome();
    }
}

void GameManager::HandleGameStarted(bool showTutorial) {
    if (DataSaver* saver = DataSaver::Instance()) saver->IncreaseGameRuns();
    ShowInGame();
    if (showTutorial) StartCoroutine(ScheduledStartTutorial(0.5f));
    CheckShowMoreProductsInfo(true);
}

engine::Routine GameManager::ScheduledStartTutorial(float time) {
    co_await engine::Wait{time};
    ShowTutorial();
}

void GameManager::CofirmWelcomeMessage() {
    if (AnalyticsManager* a = AnalyticsManager::Instance())
        if (DataSaver* saver = DataSaver::Instance()) a->ReportDayStart(saver->GetDayNumber());
    HandleGameStarted(false);
    if (mainUIManager) mainUIManager->ShowControlsTutorial();
}

void GameManager::ShowTutorial() {
    if (TutorialManager* t = TutorialManager::Instance()) t->ShowTutorial();
}

void GameManager::ShowInGame() {
    if (mainUIManager) mainUIManager->ShowInGame();
}

void GameManager::CheckShowMoreProductsInfo(bool) {}

void GameManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        UpdateTimePassed();
    } else if (engine::Time::realtimeSinceStartup() > 5.f) {
        SaveOnExit();
    }
}

void GameManager::SaveOnExit() {
    if (BlockSavingOnLostFocus) return;
    DataSaver* saver = DataSaver::Instance();
    if (!saver) return;
    Log::Info("Saving state on exit {}", engine::Time::realtimeSinceStartup());
    saver->SaveExitTime();
    saver->SaveData();
}

void GameManager::UpdateTimePassed() {
    DataSaver* saver = DataSaver::Instance();
    if (!saver || !saver->IsDataLoaded()) return;
    Log::Info("Focusing laod close time");
    const double elapsed = engine::Clock::Now().SecondsSince(saver->GetLastCloseTime());
    if (elapsed < 2.0) return;
    Log::Info("Time lasted in seconds: {}", elapsed);
    saver->SaveExitTime();
}

void GameManager::DelayedAction(float delay, std::function<void()> action) {
    StartCoroutine(ScheduledAction(delay, std::move(action)));
}

engine::Routine GameManager::ScheduledAction(float delay, std::function<void()> action) {
    co_await engine::Wait{delay};
    if (action) action();
}

void GameManager::DelayedFrameAction(int frameCount, std::function<void()> action) {
    if (frameCount <= 0) {
        if (action) action();
        return;
    }
    StartCoroutine(ScheduledFrameAction(frameCount, std::move(action)));
}

engine::Routine GameManager::ScheduledFrameAction(int frames, std::function<void()> action) {
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
    if (action) action();
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::GameManager)
