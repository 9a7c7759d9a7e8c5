#pragma once
// The orchestrator of the game scene: gates the start of play on consent and the loaded
// save, initialises the managers in a fixed order, tells the first run from later ones,
// saves on focus loss and applies the time spent away to pending work.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/routine/Routine.h"
#include "game/ads/RewardedType.h"
#include "game/core/Singleton.h"
#include "game/flow/DayStateType.h"

namespace game {

class Cupboard;
class ShopProduct;
class MainUIManager;
class GameDataSO;
class ProductData;
class WashingData;
class GymMachineData;
class FuelType;
class ActionData;
class StoreClient;
class Checkout;
}  // namespace game
namespace engine {
class Camera;
}
namespace game {

class GameManager : public Singleton<GameManager> {
    ENGINE_COMPONENT(GameManager)
public:
    GameManager() { ShouldStart = true; }

    static inline engine::Event<> StoreLevelChanged;
    static inline engine::Event<> Initialized;
    static inline engine::Event<> PostInitialized;
    static inline engine::Event<Cupboard*, ShopProduct*> OnPlaceProductOnCupboard;
    static inline engine::Event<> OnSellVehicle;

    engine::Event<> OnCheckoutDone;
    engine::Event<float> OnMoneyEarn;
    engine::Event<int> OnNewOrders;
    engine::Event<int> OnProductsSell;
    engine::Event<float> OnMoneyChanged;
    engine::Event<bool, bool> OnAnalyticsAdsConsentChanged;

    const GameDataSO* _gameData = nullptr;
    engine::Ref<MainUIManager> mainUIManager;
    std::vector<int> checkoutsForLevel;
    bool GDPRCompleted = false;
    bool ShouldStart = true;
    bool dataLoaded = false;
    bool BlockSavingOnLostFocus = false;
    // The cameras whose field of view the screen-shape rule may change.
    std::vector<engine::Ref<engine::Camera>> VirtualCams;
    engine::Ref<engine::Camera> toolCam;

    void Configure(engine::Fields& f) override;

    void OnDataLoaded();
    void CofirmWelcomeMessage();
    void ShowTutorial();
    void ShowInGame();
    // Runs the action once after `delay` seconds of game time; the wait belongs to the
    // game manager, so it outlives the caller's object.
    void DelayedAction(float delay, std::function<void()> action);
    // Runs the action after that many frames; at once, inside the call, for 0 or less.
    void DelayedFrameAction(int frameCount, std::function<void()> action);
    const GameDataSO* GetGameData() const { return _gameData; }
    void OnGDPRDone();
    void OnCloudSaveInitialized(bool initSuccess);
    // The game is closing (window closed, quit event, end of a headless run): the exit
    // save is written at once.
    void OnApplicationQuit();
    // The initialisation order has run and Initialized was raised.
    bool IsInitialized() const { return initialized_; }

    // ---- wallet and progress
    void IncreaseDollars(float val, bool showDollarsChange, float extraMultiplier);
    void DecreaseDollars(float val);
    void IncreasePremium(int num);
    void DecreasePremium(int num);
    bool HasEnoughPremium(int prem);
    void UpdateDollars();
    void UpdatePremium();
    // Books a sale: `income` is what the store keeps of the bill `rawIncome`. The action
    // buttons show `actions` unless a hired cashier mans the checkout that booked it
    // (the store's first one for a payment taken away from the counter).
    void OnCheckoutCompleted(float rawIncome, float income, int productsCount,
                             const std::vector<const ActionData*>* actions, const Checkout* at = nullptr);
    void OnJobCompleted(float income);
    void HackStoreLevel();
    void ShowRewarded(RewardedType type, int todouble);
    void ShowPriceChangeLabel(const ProductData* pd);
    void ShowPriceChangeLabel(const WashingData* pd);
    void ShowPriceChangeLabel(const GymMachineData* pd);
    void ShowPriceChangeLabel(const FuelType* pd);
    void OpenComputer();
    void ShowErrorMessage(const std::string& lab, bool left, float time);
    void ShowInfoMessage(const std::string& lab, const std::string& extraLabel, bool left);
    void HideMessage();
    void ShowTutorialMessage(const std::string& title, const std::string& lab);
    void ShowGDPRFromOptions();
    void ShowInterstitialWithoutChecks();
    // Threshold of checkouts that completes level `ind`, extrapolated past the table.
    int GetCheckoutsForLevel(int ind) const;

    // ---- day
    void OnDayStateChanged(DayStateType type);
    void OnClientLeft(StoreClient* cl);
    void EndDay();

protected:
    void AwakeSingleton() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void InitData();
    void UpdateUI();
    void OnInitializationDone();
    void HandleGameStarted(bool showTutorial);
    void CheckShowMoreProductsInfo(bool openShopInfo);
    void SaveOnExit();
    void UpdateTimePassed();
    void SetFov();
    void InitGame();
    void InitServices();
    engine::Routine ScheduledInitGame();
    engine::Routine ScheduledStartTutorial(float time);
    engine::Routine ScheduledAction(float delay, std::function<void()> action);
    engine::Routine ScheduledFrameAction(int frames, std::function<void()> action);
    void PlayMusic();
    void HandleStoreLevelIncrease();
    std::string GetLocalizedHint(const std::string& key) const;
    engine::Routine ScheduledShowNewLevel(float time);
    engine::Routine ScheduledStartDay(float time);
    void ShowInterstitial();
    void OnRewardedSuccess(RewardedType type, int val);
    void OnRewardedFailed(RewardedType type);
    void OnGDPRChanged();
    bool HasShoppingClients() const;
    template <class Item>
    void OpenPriceEditor(const Item* item);
    // `at`: the checkout that booked a sale, whose cashier (if any) keeps the buttons.
    void BookIncome(float rawIncome, float income, int productsCount, const std::vector<const ActionData*>* actions,
                    bool sale, const Checkout* at);

    bool ordersLoaded_ = false;
    bool initialized_ = false;
    long exitSavedFrame_ = -1;
};

}  // namespace game
