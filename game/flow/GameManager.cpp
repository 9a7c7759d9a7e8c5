/*
 * Brings the game from scene start to play, then books money, store levels, ad rewards and the
 * turn of the day. Start hooks the events and begins the load; loaded data starts a coroutine that
 * waits for localization, then runs InitData and UpdateUI. Consent arrives on a path of its own,
 * and both paths end in OnInitializationDone, which lets play begin once everything is ready.
 * Sales and jobs meet in BookIncome, which changes the saver's numbers and redraws the screen from
 * them. Losing focus, quitting and teardown share SaveOnExit.
 */
#include "game/flow/GameManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "game/ads/AdvertisingManager.h"
#include "game/ads/AnalyticsManager.h"
#include "game/ads/RateMyApp.h"
#include "game/catalogue/Catalogue.h"
#include "game/consent/GDPRMain.h"
#include "game/expansion/carwash/CleaningFluidOrdersManager.h"
#include "game/expansion/fuel/FuelOrdersManager.h"
#include "game/expansion/jobs/JobsManager.h"
#include "game/flow/GameTimeManager.h"
#include "game/flow/PlayerManager.h"
#include "game/interaction/InteractionSystem.h"
#include "game/people/ClientManager.h"
#include "game/people/workers/WorkerManager.h"
#include "game/save/DataSaver.h"
#include "game/sound/SoundEngine.h"
#include "game/store/checkout/Checkout.h"
#include "game/store/furniture/FurnitureManager.h"
#include "game/store/orders/OrdersManager.h"
#include "game/store/orders/ProductManager.h"
#include "game/store/premises/Environment.h"
#include "game/store/premises/Store.h"
#include "game/store/services/StoreServicesManager.h"
#include "game/text/LocalizationManager.h"
#include "game/text/LocalizationService.h"
#include "game/quests/QuestsManager.h"
#include "game/tutorial/TutorialManager.h"
#include "engine/ui/View.h"
#include "game/ui/BaseUIScreen.h"
#include "game/ui/CurrencyCounters.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/jobs/JobDetailsScreen.h"
#include "game/ui/shop/ShopScreen.h"
#include "kit/Ads/PivraAdsManager.h"

namespace game {

using Corvane::GDPR::GDPRMain;
using engine::Log;

void GameManager::Configure(engine::Fields& f) {
    f("mainUIManager", mainUIManager)("checkoutsForLevel", checkoutsForLevel)("VirtualCams", VirtualCams)("toolCam",
                                                                                                          toolCam);
}

void GameManager::AwakeSingleton() {
    // A value that is already set wins over the catalogue's.
    if (!_gameData) _gameData = Catalogue::Main().GameData();
    engine::Time::SetTargetFrameRate(60);
    // The callback outlives this manager in a static; it must not call a destroyed one.
    GDPRMain::onFilledConsentsAction = [self = engine::Ref<GameManager>(this)] {
        if (self) self->OnGDPRDone();
    };
}

void GameManager::Start() {
    SetFov();
    // Subscribes to the load event before StartLoad is called below, so a load that ends at once
    // is not missed.
    InitGame();
    if (DataSaver* saver = DataSaver::Instance()) {
        saver->e_OnCloudSaveInitialized.Add(this, &GameManager::OnCloudSaveInitialized);
        saver->StartLoad();
    }
}

void GameManager::OnDestroy() {
    // A scene torn down (the game closing) gets the exit save; the window gets no frame more.
    SaveOnExit();
}

void GameManager::SetFov() {
    // The casts avoid integer division. A 1920 by 1080 screen gives about 1.78 and gets the 80
    // degree view below; 2340 by 1080 gives about 2.17 and keeps the cameras as they were set.
    const float ratio = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    Log::Info("HAs ratio: {} {}", ratio, 1.8888888f);
    if (ratio > 1.8888888f) return;
    Log::Info("Settgin new FOV");
    for (auto& cam : VirtualCams)
        if (cam) cam->fieldOfView = 80.f;
    if (toolCam) toolCam->fieldOfView = 80.f;
}

void GameManager::InitGame() {
    GameTimeManager::e_OnDayStateChanged.Add(this, &GameManager::OnDayStateChanged);
    DataSaver::OnDataLoaded.Add(this, &GameManager::OnDataLoaded);
    if (ClientManager* clients = ClientManager::Instance())
        clients->OnClientFinished.Add(this, &GameManager::OnClientLeft);
}

// The event's flag is not looked at: the data is loaded whichever value it carries.
void GameManager::OnCloudSaveInitialized(bool) {
    if (DataSaver* saver = DataSaver::Instance()) saver->LoadData(false);
}

void GameManager::OnDataLoaded() {
    // A second load event must not run InitData again, which would spawn the furniture and load
    // the boxes twice.
    if (dataLoaded) return;
    dataLoaded = true;
    PlayMusic();
    // The rest waits for localization, so it runs as a coroutine, and the black fade below may be
    // told to hide before InitData has finished.
    StartCoroutine(ScheduledInitGame());
    if (mainUIManager && mainUIManager->BlackFade) mainUIManager->BlackFade->Hide();
}

void GameManager::PlayMusic() {
    // Silent when the player switched music off: the sound engine holds that switch.
    if (SoundEngine* sound = SoundEngine::Instance()) sound->PlayMusic(MusicType::DEFAULT);
}

engine::Routine GameManager::ScheduledInitGame() {
    Log::Info("Before localization laod {}", engine::Time::realtimeSinceStartup());
    if (!LocalizationService::IsInitialized()) LocalizationService::Initialize();
    // UpdateUI can lead to localized hints on screen, so it has to wait. Until localization is
    // ready initialized_ stays false, which also keeps SaveOnExit from writing.
    co_await engine::WaitUntil{[] { return LocalizationService::IsInitialized(); }};
    Log::Info("After localization laod {}", engine::Time::realtimeSinceStartup());
    // Must come before UpdateUI, whose last step tests the initialized_ flag that InitData sets at
    // its end.
    InitData();
    UpdateUI();
    co_return;
}

void GameManager::InitData() {
    FurnitureManager* furniture = FurnitureManager::Instance();
    ProductManager* products = ProductManager::Instance();
    // The shop reads this manager's furniture and decoration lists just below, so it is
    // initialised first.
    if (furniture) furniture->Init();
    if (ShopScreen* shop = mainUIManager ? mainUIManager->ShopScreen.get() : nullptr) {
        if (products) shop->InitStoreProducts(products->GetAllProducts());
        if (furniture) {
            shop->InitFurnitureProducts(furniture->AllFurnitureData);
            shop->InitDecorationsProducts(furniture->AllDecorationData);
        }
        if (products) shop->InitLicesnes(products->LicensedProducts);
        if (StoreServicesManager* services = StoreServicesManager::Instance()) shop->InitServices(services->Services);
    }
    Environment* env = Environment::Instance();
    if (ClientManager* clients = ClientManager::Instance()) clients->Init();
    // The premises get their size before furniture and boxes are put into them.
    if (env && env->Store) env->Store->UpdateSize(true, false);
    if (furniture) furniture->SpawnFurnitureObjects();
    if (env) env->LoadCardboxes();
    if (OrdersManager* orders = OrdersManager::Instance()) orders->InitOrders();
    // A running cashier hire brings its worker here, so the workers come after it.
    if (StoreServicesManager* services = StoreServicesManager::Instance()) services->Init();
    if (JobsManager* jobs = JobsManager::Instance()) jobs->Init();
    if (WorkerManager* workers = WorkerManager::Instance()) workers->Init();
    if (QuestsManager* quests = QuestsManager::Instance()) quests->Init();
    // The pending orders are in place from here on, so the time away can be applied.
    ordersLoaded_ = true;
    // Applies the time since the last close to orders and jobs, so it has to follow the Init calls
    // of both managers.
    UpdateTimePassed();
    // Set before the events, so listeners already find the manager ready. From here on SaveOnExit
    // may write and OnInitializationDone may start play.
    initialized_ = true;
    Initialized.Raise();
    // Raised second, so its listeners can build on what the Initialized ones set up.
    PostInitialized.Raise();
}

void GameManager::UpdateUI() {
    UpdateDollars();
    UpdatePremium();
    // Does more than draw the level bar: if the saved checkouts already meet the threshold, a
    // level is granted here.
    HandleStoreLevelIncrease();
    OnInitializationDone();
}

void GameManager::OnGDPRDone() {
    Log::Info("GDPR DONE!{}", engine::Time::realtimeSinceStartup());
    // Comes before the start check below, because starting play sends analytics reports at once.
    InitServices();
    GDPRCompleted = true;
    // Covers consent that comes after the load. When consent comes first this does nothing, and
    // the call at the end of UpdateUI starts play instead.
    if (DataSaver* saver = DataSaver::Instance(); saver && saver->IsDataLoaded()) OnInitializationDone();
}

void GameManager::InitServices() {
    if (AnalyticsManager* a = AnalyticsManager::Instance())
        a->Initialize(GDPRMain::IsAnalyticsConsent(), GDPRMain::IsAdvertisementConsent());
    if (AdvertisingManager* ads = AdvertisingManager::Instance()) {
        // Consent can be given again later; the rewards must still be paid once.
        ads->OnRewardedShown.Remove(this, &GameManager::OnRewardedSuccess);
        ads->OnRewardedFailure.Remove(this, &GameManager::OnRewardedFailed);
        ads->OnRewardedShown.Add(this, &GameManager::OnRewardedSuccess);
        ads->OnRewardedFailure.Add(this, &GameManager::OnRewardedFailed);
        ads->InitAds(GDPRMain::IsAdvertisementConsent());
    }
}

void GameManager::OnInitializationDone() {
    DataSaver* saver = DataSaver::Instance();
    // Play waits for the initialisation order as well, whichever of consent and the load
    // came first: the game-started steps read and write what it sets up.
    if (!GDPRCompleted || !saver || !saver->IsDataLoaded() || !initialized_ || !ShouldStart) return;
    // Both the consent path and the load path call this method, and this latch lets just one of
    // them start play. OnDayStateChanged reads the same flag.
    ShouldStart = false;
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    // The runs counted so far, as HandleGameStarted adds the current one later. On 0 the welcome
    // is shown and play waits for CofirmWelcomeMessage.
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
    // Counted when play starts, not when the application opens, so leaving during the welcome does
    // not use up the first run.
    if (DataSaver* saver = DataSaver::Instance()) saver->IncreaseGameRuns();
    ShowInGame();
    // The first run passes false here and gets the controls screen from CofirmWelcomeMessage
    // instead.
    if (showTutorial) StartCoroutine(ScheduledStartTutorial(0.5f));
    CheckShowMoreProductsInfo(true);
}

engine::Routine GameManager::ScheduledStartTutorial(float time) {
    co_await engine::Wait{time};
    ShowTutorial();
}

void GameManager::CofirmWelcomeMessage() {
    if (SoundEngine* sound = SoundEngine::Instance()) sound->PlayUIClip(UIClipType::CLICK);
    if (AnalyticsManager* a = AnalyticsManager::Instance())
        if (DataSaver* saver = DataSaver::Instance()) a->ReportDayStart(saver->GetDayNumber());
    HandleGameStarted(false);
    if (mainUIManager && mainUIManager->ControlsTutorialScreen) mainUIManager->ControlsTutorialScreen->Show();
}

void GameManager::ShowTutorial() {
    if (TutorialManager* t = TutorialManager::Instance()) t->ShowTutorial();
}

namespace {
// The price editor, the computer and the end of the day switch the lock on, and ShowInGame
// switches it off again. Without an interaction system there is nothing to lock.
void LockInteraction(bool locked) {
    if (InteractionSystem* interaction = InteractionSystem::Instance()) interaction->inputLocked = locked;
}
}  // namespace

void GameManager::ShowInGame() {
    LockInteraction(false);
    if (mainUIManager) mainUIManager->ShowInGame();
}

// Picks one hint by the store's state, with night before a closed store and a closed store before
// the stock. A sale passes false, which leaves out the store-open hint so that it does not return
// after each sale; the other hints still show.
void GameManager::CheckShowMoreProductsInfo(bool openShopInfo) {
    // So the focus ray does not hide the message at once.
    if (openShopInfo)
        if (InteractionSystem* interaction = InteractionSystem::Instance()) interaction->ResetForNewMessage();
    GameTimeManager* clock = GameTimeManager::Instance();
    if (!clock || !mainUIManager) return;
    std::string key;
    if (clock->CurrentDayState() == DayStateType::Night) {
        key = "HINT_NO_NEW_CUSTOMERS";
    } else if (Environment* env = Environment::Instance(); !env || !env->IsMarketaOpen()) {
        DataSaver* saver = DataSaver::Instance();
        // The closed-store hint is held back until the tutorial has reached step 10.
        if (!saver || saver->GetTutorialStep() < 10) return;
        key = "HINT_STORE_CLOSED";
    } else if (env->AreMoreProductsToCheckout()) {
        if (!openShopInfo) return;
        key = "HINT_STORE_OPEN";
    } else {
        Log::Info("Showing no more products info");
        key = "HINT_ALL_PRODUCTS_SOLD";
    }
    mainUIManager->ShowInteractionInfo(GetLocalizedHint(key), "", false);
}

std::string GameManager::GetLocalizedHint(const std::string& key) const {
    return LocalizationManager::GetLocalizedString(key);
}

void GameManager::OnApplicationFocus(bool hasFocus) {
    // Losing and regaining focus works like a short close: the loss stores the close time and the
    // return applies the seconds since then. A loss within the first 5 seconds after startup saves
    // nothing.
    if (hasFocus) {
        UpdateTimePassed();
    } else if (engine::Time::realtimeSinceStartup() > 5.f) {
        SaveOnExit();
    }
}

void GameManager::OnApplicationQuit() { SaveOnExit(); }

void GameManager::SaveOnExit() {
    // This flag stops every caller, quitting and teardown included, not just a loss of focus.
    if (BlockSavingOnLostFocus) return;
    // Before the initialisation order has run the scene holds no boxes or orders yet, and
    // writing them would put empty lists over the saved ones.
    if (!initialized_) return;
    DataSaver* saver = DataSaver::Instance();
    if (!saver || !saver->IsDataLoaded()) return;
    // Quitting and then tearing the scene down end the same moment: one save is enough.
    if (exitSavedFrame_ == engine::Time::frameCount()) return;
    exitSavedFrame_ = engine::Time::frameCount();
    Log::Info("Saving state on exit {}", engine::Time::realtimeSinceStartup());
    // The next UpdateTimePassed measures from this moment, so it has to go into the same save as
    // the orders it will be applied to.
    saver->SaveExitTime();
    if (GameTimeManager* clock = GameTimeManager::Instance()) clock->SaveData(false);
    if (Environment* env = Environment::Instance()) env->SaveData(false);
    // The orders go in last; the exit's window gets no further frame, so the save is now.
    if (OrdersManager* orders = OrdersManager::Instance()) orders->SaveData(false);
    // Customers are not saved, and the shelves have saved the units they took: the units
    // they carry unpaid go to the warehouse stock in this save, and back out of the
    // running game's stock after it, since those customers may still pay.
    const ClientManager* clients = ClientManager::Instance();
    const std::map<int, int> carried = clients ? clients->UnpaidUnits() : std::map<int, int>{};
    // With 10 units of a product in the warehouse and 3 carried unpaid, the save holds 13 and the
    // running game is back at 10 after the loop below.
    for (const auto& [product, units] : carried) saver->AddWarehouseProduct(product, units);
    saver->SaveDataNow();
    // Takes back the very map that was added. Asking the customers again could give other numbers
    // and leave the stock wrong.
    for (const auto& [product, units] : carried) saver->RemoveWarehouseProduct(product, units);
}

void GameManager::UpdateTimePassed() {
    DataSaver* saver = DataSaver::Instance();
    if (!saver || !saver->IsDataLoaded()) return;
    // Before the pending orders are loaded nothing could take the time away, and moving
    // the close time would lose it; the initialisation applies it all.
    if (!ordersLoaded_) return;
    Log::Info("Focusing laod close time");
    const double elapsed = engine::Clock::Now().SecondsSince(saver->GetLastCloseTime());
    // Gaps under two seconds are not applied. A negative one, from a clock that was set back, ends
    // here too.
    if (elapsed < 2.0) return;
    Log::Info("Time lasted in seconds: {}", elapsed);
    if (OrdersManager* orders = OrdersManager::Instance()) orders->UpdateOrders(static_cast<float>(elapsed));
    if (JobsManager* jobs = JobsManager::Instance()) jobs->UpdateJobs(static_cast<float>(elapsed));
    // Moves the close time up to now, so the seconds just applied are not applied again at the
    // next focus.
    saver->SaveExitTime();
}

void GameManager::DelayedAction(float delay, std::function<void()> action) {
    StartCoroutine(ScheduledAction(delay, std::move(action)));
}

// The action is taken by value because the coroutine outlives the call that started it, and a
// reference would dangle after the wait.
engine::Routine GameManager::ScheduledAction(float delay, std::function<void()> action) {
    co_await engine::Wait{delay};
    if (action) action();
}

void GameManager::DelayedFrameAction(int frameCount, std::function<void()> action) {
    // A count of zero or less runs the action inside this call, before it returns, not on the next
    // frame.
    if (frameCount <= 0) {
        if (action) action();
        return;
    }
    StartCoroutine(ScheduledFrameAction(frameCount, std::move(action)));
}

engine::Routine GameManager::ScheduledFrameAction(int frames, std::function<void()> action) {
    // A count of 3 lets three frames pass, and the action runs on resuming from the third.
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
    if (action) action();
}

// ---- wallet and progress ------------------------------------------------------------------------

void GameManager::IncreaseDollars(float val, bool showDollarsChange, float extraMultiplier) {
    Log::Info("IncreaseDollars: {}", val);
    // An extra of 0.2 turns 100 into 120. An extra of -0.3 would give a factor of 0.7, which the
    // clamp lifts to 1, so a negative bonus does not shrink the income.
    if (extraMultiplier != 0.f) val *= std::clamp(1.f + extraMultiplier, 1.f, std::numeric_limits<float>::max());
    if (DataSaver* saver = DataSaver::Require()) saver->IncreaseDollars(val);
    UpdateDollars();
    if (showDollarsChange && mainUIManager && mainUIManager->CurrencyCounters)
        mainUIManager->CurrencyCounters->ShowDollarsChange(val);
    // Carries the amount after the bonus. DecreaseDollars does not raise this event, so its
    // listeners hear nothing of that spending.
    OnMoneyChanged.Raise(val);
}

void GameManager::DecreaseDollars(float val) {
    if (DataSaver* saver = DataSaver::Require()) saver->DecreaseDollars(val);
    UpdateDollars();
    // Callers pass the cost as a positive number; the sign is turned for the display alone.
    if (mainUIManager && mainUIManager->CurrencyCounters) mainUIManager->CurrencyCounters->ShowDollarsChange(-val);
}

void GameManager::IncreasePremium(int num) {
    if (DataSaver* saver = DataSaver::Require()) saver->IncreasePremium(num);
    UpdatePremium();
}

void GameManager::DecreasePremium(int num) {
    if (DataSaver* saver = DataSaver::Require()) saver->DecreasePremium(num);
    UpdatePremium();
}

bool GameManager::HasEnoughPremium(int prem) {
    DataSaver* saver = DataSaver::Instance();
    // Exactly the price is enough. Without a saver the answer is no, so nothing can be bought on
    // an unknown balance.
    return saver && saver->GetPremium() >= prem;
}

void GameManager::UpdateDollars() {
    if (DataSaver* saver = DataSaver::Instance(); saver && mainUIManager)
        mainUIManager->UpdateDollars(saver->GetDollars());
}

void GameManager::UpdatePremium() {
    if (DataSaver* saver = DataSaver::Instance(); saver && mainUIManager)
        mainUIManager->UpdatePremium(saver->GetPremium());
}

void GameManager::OnCheckoutCompleted(float rawIncome, float income, int productsCount,
                                      const std::vector<const ActionData*>* actions, const Checkout* at) {
    BookIncome(rawIncome, income, productsCount, actions, true, at);
}

// A job has no separate raw figure, so its income serves as both.
void GameManager::OnJobCompleted(float income) { BookIncome(income, income, 0, nullptr, false, nullptr); }

// A sale (at or away from the checkout) and a workshop job are booked alike; a job sells
// no units, leaves the action buttons hidden, skips the hint line and shows an
// interstitial on pacing alone.
void GameManager::BookIncome(float rawIncome, float income, int productsCount,
                             const std::vector<const ActionData*>* actions, bool sale, const Checkout* at) {
    const PlayerManager* player = PlayerManager::Instance();
    // The bonus applies to the wallet alone. With income 50, raw income 60 and a multiplier of
    // 0.1, the wallet gains 55 while OnMoneyEarn reports 60.
    IncreaseDollars(income, true, player ? player->GetIncomeBonusMultiplier() : 0.f);
    OnMoneyEarn.Raise(rawIncome);
    if (sale && productsCount > 0) OnProductsSell.Raise(productsCount);
    // Jobs count as checkouts too, so they also bring the next store level closer. The count has
    // to rise before HandleStoreLevelIncrease and the interstitial call below, which read it.
    if (DataSaver* saver = DataSaver::Require()) saver->IncreaseCheckouts();
    // A sale made away from a checkout names none, so the store's first one decides below whether
    // a worker sits there and the buttons must be left alone.
    if (sale && !at)
        if (const Environment* env = Environment::Instance(); env && env->Store && !env->Store->checkouts.empty())
            at = env->Store->checkouts.front().get();
    if (mainUIManager) {
        mainUIManager->HideInteractionInfo();
        // A seated player gets the leave button back; a cashier's buttons are left alone.
        if (!sale) mainUIManager->ShowAvailableActions(nullptr);
        else if (!at || !at->IsOccupiedByWorker()) mainUIManager->ShowAvailableActions(actions);
    }
    HandleStoreLevelIncrease();
    if (sale) ShowInterstitial();
    else ShowInterstitialWithoutChecks();
    // Comes after HideInteractionInfo above, which would wipe this hint.
    if (sale) CheckShowMoreProductsInfo(false);
    // Raised last, so listeners find the wallet, the checkout count and the level already updated.
    OnCheckoutDone.Raise();
}

int GameManager::GetCheckoutsForLevel(int ind) const {
    const int n = static_cast<int>(checkoutsForLevel.size());
    // An empty table or a negative index gives a threshold that is out of practical reach, not a
    // level for free.
    if (n == 0 || ind < 0) return std::numeric_limits<int>::max();
    if (ind <= n - 1) return checkoutsForLevel[static_cast<size_t>(ind)];
    // Past the table the last step repeats; a one-entry table steps from 0, so every
    // level still needs more checkouts than the one before. Thresholds stop at int max.
    const int64_t last = checkoutsForLevel[static_cast<size_t>(n - 1)];
    const int64_t before = n >= 2 ? checkoutsForLevel[static_cast<size_t>(n - 2)] : 0;
    // For a table ending in 12, 20 the step is 8. A flat or falling end gives a step of 1, so the
    // thresholds past the table still rise.
    const int64_t step = std::max<int64_t>(1, last - before);
    // With the table 5, 12, 20, index 3 needs 20 + 8 * 1 = 28 and index 4 needs 36. A table of
    // just 5 gives 10 for index 1. The 64-bit sums cannot overflow before the cap below.
    const int64_t need = last + step * (static_cast<int64_t>(ind) - n + 1);
    return static_cast<int>(std::min<int64_t>(need, std::numeric_limits<int>::max()));
}

// Grants at most one level per call. If the checkouts already cover several thresholds, the next
// level comes with the next call.
void GameManager::HandleStoreLevelIncrease() {
    DataSaver* saver = DataSaver::Instance();
    if (!saver || checkoutsForLevel.empty()) return;
    const int level = saver->GetStoreLevel();
    const int checkouts = saver->GetCheckouts();
    const int need = GetCheckoutsForLevel(level);
    // The bar runs from the previous threshold to the next. With the table 5, 12, level 1 and 8
    // checkouts, it stands at (8 - 5) / (12 - 5), about 0.43.
    const int prev = level == 0 ? 0 : GetCheckoutsForLevel(level - 1);
    // Equal thresholds, such as two that both stopped at int max, give a full bar instead of a
    // division by zero.
    const float progress = need == prev ? 1.f
                                        : static_cast<float>(static_cast<double>(checkouts - int64_t{prev}) /
                                                             static_cast<double>(int64_t{need} - prev));
    // The shown level is one higher; at the very top of the int range it stays there.
    const int shown = level < std::numeric_limits<int>::max() ? level + 1 : level;
    // At the top of the int range the level cannot rise further, so the bar is redrawn and no
    // event is raised.
    if (checkouts < need || level == std::numeric_limits<int>::max()) {
        if (mainUIManager) mainUIManager->UpdateStoreLevel(shown, progress);
        return;
    }
    saver->IncreaseStoreLevel();
    StartCoroutine(ScheduledShowNewLevel(0.3f));
    // Both values date from before the increase, so the bar first stands full at the old level.
    // The coroutine started above then shows the new level with an empty bar.
    if (mainUIManager) mainUIManager->UpdateStoreLevel(shown, progress);
    StoreLevelChanged.Raise();
}

engine::Routine GameManager::ScheduledShowNewLevel(float time) {
    co_await engine::Wait{time};
    // The level is read again after the wait, since it may have changed meanwhile. Taking the
    // minimum first keeps the added 1 from overflowing.
    if (DataSaver* saver = DataSaver::Instance(); saver && mainUIManager)
        mainUIManager->UpdateStoreLevel(std::min(saver->GetStoreLevel(), std::numeric_limits<int>::max() - 1) + 1, 0.f);
}

// Raises the level without the checkouts for it.
void GameManager::HackStoreLevel() {
    DataSaver* saver = DataSaver::Instance();
    if (!saver) return;
    saver->IncreaseStoreLevel();
    // The screen normally shows the stored level plus one, so the stored level after the raise
    // equals the number shown before it, now with a full bar.
    if (mainUIManager) mainUIManager->UpdateStoreLevel(saver->GetStoreLevel(), 1.f);
    StoreLevelChanged.Raise();
}

void GameManager::ShowInterstitial() {
    AdvertisingManager* ads = AdvertisingManager::Instance();
    DataSaver* saver = DataSaver::Instance();
    // Passes the checkout count along, so the ad manager can take it into account; the variant
    // below passes nothing.
    if (ads && saver) ads->TryShowInterstitial(saver->GetCheckouts());
}

void GameManager::ShowInterstitialWithoutChecks() {
    if (AdvertisingManager* ads = AdvertisingManager::Instance()) ads->TryShowInterstitial();
}

void GameManager::ShowRewarded(RewardedType type, int todouble) {
    if (AdvertisingManager* ads = AdvertisingManager::Instance()) ads->ShowReawardedVideo(type, todouble);
}

void GameManager::OnRewardedSuccess(RewardedType type, int val) {
    // A watched video earns a pause from interstitials as long as one shown.
    pivra::Ads::PivraAdsManager::ResetInterstitialTimer(AdvertisingManager::InterstitialLocation);
    // Just the two currency rewards use val. The speed-ups go to the manager or screen concerned
    // and do nothing if it is absent.
    switch (type) {
        // The multiplier of 0 skips the bonus, so the player gets exactly val.
        case RewardedType::ADDITIONAL_DOLLARS_10: IncreaseDollars(static_cast<float>(val), true, 0.f); break;
        case RewardedType::ADDITIONAL_PREMIUM_10: IncreasePremium(val); break;
        case RewardedType::SPEED_UP_DEILIVERY:
            if (OrdersManager* orders = OrdersManager::Instance()) orders->SpeedUpCurrentOrder();
            break;
        case RewardedType::SPEED_UP_FUEL_DELIVERY:
            if (FuelOrdersManager* fuel = FuelOrdersManager::Instance()) fuel->SpeedupCurrentOrder();
            break;
        case RewardedType::SPEED_UP_CLEANING_FLUID_DELIVERY:
            if (CleaningFluidOrdersManager* fluid = CleaningFluidOrdersManager::Instance())
                fluid->SpeedupCurrentOrder();
            break;
        case RewardedType::SPEED_UP_JOB:
            if (mainUIManager && mainUIManager->JobDetailsScreen)
                mainUIManager->JobDetailsScreen->OnAdSpeedUpClickComplete();
            break;
    }
}

// A reward is paid on success alone, so a failed video leaves nothing to take back.
void GameManager::OnRewardedFailed(RewardedType) {}

// One body serves the four item kinds. It can stay in this source file because the overloads below
// are what instantiates it.
template <class Item>
void GameManager::OpenPriceEditor(const Item* item) {
    // World input stays locked behind the editor until ShowInGame unlocks it.
    LockInteraction(true);
    if (!mainUIManager) return;
    mainUIManager->ShowPriceChange(item);
    TutorialManager* tutorial = TutorialManager::Instance();
    // A tutorial hint that was just shown must stay on screen. In the other cases the old message
    // is hidden, so it does not linger over the editor.
    if (!tutorial || !tutorial->ShowInitialInteractionHint(InitialIteractionHint::SetPriceUseSlider, false))
        mainUIManager->HideInteractionInfo();
}

void GameManager::ShowPriceChangeLabel(const ProductData* pd) { OpenPriceEditor(pd); }
void GameManager::ShowPriceChangeLabel(const WashingData* pd) { OpenPriceEditor(pd); }
void GameManager::ShowPriceChangeLabel(const GymMachineData* pd) { OpenPriceEditor(pd); }
void GameManager::ShowPriceChangeLabel(const FuelType* pd) { OpenPriceEditor(pd); }

void GameManager::OpenComputer() {
    LockInteraction(true);
    if (mainUIManager) mainUIManager->ShowComputerScreen();
}

void GameManager::ShowErrorMessage(const std::string& lab, bool left, float time) {
    if (mainUIManager) mainUIManager->ShowErrorMessage(lab, left, time);
}

void GameManager::ShowInfoMessage(const std::string& lab, const std::string& extraLabel, bool left) {
    if (mainUIManager) mainUIManager->ShowInteractionInfo(lab, extraLabel, left);
}

void GameManager::HideMessage() {
    if (mainUIManager) mainUIManager->HideInteractionInfo();
}

void GameManager::ShowTutorialMessage(const std::string& title, const std::string& lab) {
    if (mainUIManager) mainUIManager->ShowTutorialMessage(title, lab);
}

void GameManager::ShowGDPRFromOptions() {
    // Replaces the startup callback before the panel opens. A change made from the options then
    // raises an event and does not run the start-of-game path again.
    GDPRMain::onFilledConsentsAction = [self = engine::Ref<GameManager>(this)] {
        if (self) self->OnGDPRChanged();
    };
    GDPRMain::EnableGdprPanel();
}

void GameManager::OnGDPRChanged() {
    OnAnalyticsAdsConsentChanged.Raise(GDPRMain::IsAnalyticsConsent(), GDPRMain::IsAdvertisementConsent());
}

// ---- day -----------------------------------------------------------------------------------------

bool GameManager::HasShoppingClients() const {
    const ClientManager* clients = ClientManager::Instance();
    // Without a client manager nobody is shopping, so a missing one cannot hold back the end of
    // the day.
    return clients && clients->HasShopingClients();
}

void GameManager::OnDayStateChanged(DayStateType type) {
    Log::Info("Handlign new day state: {}", ToString(type));
    if (type == DayStateType::Night) {
        // The day can end at nightfall only if the store is already empty of shoppers. Otherwise
        // OnClientLeft brings up the button when the last one goes.
        if (!HasShoppingClients() && mainUIManager) mainUIManager->ShowEndDayButton(true);
    } else {
        Log::Info("Starting new day!");
        // While ShouldStart is set, play has not begun, so a day state that comes up during
        // loading is not reported as a new day and does not ask for a rating.
        if (!ShouldStart) {
            AnalyticsManager* analytics = AnalyticsManager::Instance();
            DataSaver* saver = DataSaver::Instance();
            if (analytics && saver) analytics->ReportDayStart(saver->GetDayNumber());
            if (RateMyApp* rate = RateMyApp::Instance()) rate->ShowRateApp();
        }
    }
    CheckShowMoreProductsInfo(true);
}

// Runs for each customer who finishes. For the last one to bring up the button, that customer must
// already be out of the count that HasShoppingClients asks for.
void GameManager::OnClientLeft(StoreClient*) {
    GameTimeManager* clock = GameTimeManager::Instance();
    if (clock && clock->CurrentDayState() == DayStateType::Night && !HasShoppingClients() && mainUIManager)
        mainUIManager->ShowEndDayButton(true);
}

void GameManager::EndDay() {
    if (Environment* env = Environment::Instance(); env && env->Store) env->Store->Close();
    // Stays locked behind the day-end screen until ScheduledStartDay calls ShowInGame.
    LockInteraction(true);
    if (mainUIManager) {
        // Hidden at once, so the player cannot end the same day twice during the wait below.
        mainUIManager->ShowEndDayButton(false);
        mainUIManager->ShowDayEnd();
    }
    StartCoroutine(ScheduledStartDay(0.3f));
}

engine::Routine GameManager::ScheduledStartDay(float time) {
    co_await engine::Wait{time};
    // The in-game view returns and input is unlocked before the clock moves on, so messages that
    // come with the new day land on the right screen.
    ShowInGame();
    if (GameTimeManager* clock = GameTimeManager::Instance()) clock->HandleNextDay();
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::GameManager)
