#pragma once
// The orchestrator of the game scene: gates the start of play on consent and the loaded
// save, initialises the managers in a fixed order, tells the first run from later ones,
// saves on focus loss and applies the time spent away to pending work.
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/routine/Routine.h"
#include "game/core/Singleton.h"

namespace game {

class Cupboard;
class ShopProduct;
class MainUIManager;
class GameDataSO;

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

protected:
    void Awake() override;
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
};

}  // namespace game
