#pragma once
// A customer who comes by road. The car drives in along its target's path to a gas pump or
// a washing bay it has reserved; the driver gets out and either serves himself (draws fuel,
// or starts the automatic wash) and goes shopping, or waits with a bubble for the player to
// fuel or wash the car, and then pays on the spot. At the end the driver walks back, gets
// in, and the car drives off along the target's way out and is removed with its driver.
// The target stays reserved until the driver starts back to the car; a driver who cannot
// reach where he is going gets back in, and one who cannot walk back tries again each second.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/expansion/cars/Vehicle.h"
#include "game/expansion/fuel/FuelingMinigameManager.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class FuelCistern;
class FuelFiller;
class FuelType;
class GasPump;
class StoreClient;
class WashingStation;

enum class ClientCarDestination { GasPump = 0, OutOfCity = 1, WashingStation = 2 };

class ClientCar : public systems::Vehicle {
    ENGINE_COMPONENT(ClientCar)
public:
    struct Context {
        engine::Ref<game::GasPump> TargetGasPump;
        engine::Ref<game::WashingStation> TargetWashingStation;
        engine::Color CarColor;
        bool ClientNeedHelp = false;
        bool RequiredHelp = false;
    };
    // The bubble a fuelling help ends with.
    enum class FuelingThanks { Thanks, LowAmount, TooMuchAmount };
    struct FuelingCharge {
        float price = 0;
        FuelingThanks thanks = FuelingThanks::LowAmount;
        bool takesFromCistern = false;
    };

    static constexpr float waitForHelpTime = 120.f;
    static constexpr float waitForHelpStep = 3.f;
    static constexpr float selfServiceWait = 3.f;
    static constexpr float failureLeaveWait = 1.f;
    static constexpr float afterHelpWait = 2.f;
    static constexpr float afterAutoWashingWait = 2.f;
    static constexpr float giveUpLeaveWait = 3.f;
    static constexpr float driveOffDelay = 1.f;
    static constexpr float walkBackRetryWait = 1.f;
    static constexpr float pumpReach = 3.5f;
    static constexpr float bayReach = 5.f;
    static constexpr int minSelfFuel = 6;
    static constexpr int maxSelfFuel = 19;

    engine::Ref<engine::GameObject> getInOutPoint;
    engine::Ref<engine::MeshRenderer> bodyRenderer;
    int bodyMaterialIndex = 0;
    engine::Ref<game::FuelFiller> fuelFiller;
    std::string dirtTexture;
    engine::Ref<game::GasPump> TargetGasPump;
    engine::Ref<game::WashingStation> TargetWashingStation;
    ClientCarDestination clientCarDestination = ClientCarDestination::GasPump;
    engine::Ref<game::StoreClient> storeClient;
    bool clientIn = false;
    const game::FuelType* WantedFuelType = nullptr;
    engine::Ref<game::FuelCistern> WantedCistern;
    const game::FuelType* FuelUpFuelType = nullptr;
    float FueledFuelAmount = 0;
    float FueledFuelPrice = 0;
    bool FuelingHelpDone = false;
    bool PlayerIsWhileHelping = false;
    bool DidWashing = false;
    engine::RoutineHandle waitForHelpRoutine;
    Context context;

    void Configure(engine::Fields& f) override;

    engine::MeshRenderer* BodyRenderer() const { return bodyRenderer.get(); }
    void Initialize(Context c);
    void StartMoveToTarget();
    void OnEndReached(double percent);
    void CreateClientIn();
    void SetBodyColor(const engine::Color& color);
    void SetIsDirty(bool dirty);
    bool IsDirty() const;
    void SetTargetGasPump(GasPump* pump);
    void SetTargetWashingStation(WashingStation* bay);
    void ClientGetOut();
    void ClientGetIn();
    void ClientGoToGasPumpUsePosition();
    void ClientGoToWashingStationUsePosition();
    void OnPutInFuelingPistolToFuelFiller();
    void OnPlayerHelpFuelingComplete(const FuelingMinigameManager::FinishContext& finish);
    void OnPlayerHelpWashingComplete();
    void RegisterFuelingHelp() { FuelingHelpDone = true; }
    void StartWaitForHelpRoutine();
    void StopWaitForHelpRoutine();
    void OnMobilePaymentDone();
    // The driver walks back and the car leaves; false, changing nothing, without a path.
    bool GoGetInCarAndDriveOutCity();
    void StartDriveOutOfCity();
    void DelayedAction(float delay, std::function<void()> action);

    // What a self-serving driver owes at the checkout: the fuel he drew, and a finished
    // automatic wash at the wash's price; to the cent, ties to even.
    float SelfServiceBill() const;
    // A self-serving draw: the drawn whole number, but no more than the whole units held.
    static float SelfServiceAmount(int drawn, float fill);
    // How a fuelling help is paid: the driver pays what flowed when it is near his price
    // or short of it, his own price when it went well over, and nothing when none flowed.
    static FuelingCharge FuelingHelpCharge(float targetPrice, float donePrice);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SubscribeEndReached();
    engine::Routine ScheduledStartMove(bool checkObstacles);
    engine::Routine ScheduledAction(float delay, std::function<void()> action);
    engine::Routine WaitForHelpRoutine();
    void OnArrivedAtGasPump();
    void OnArrivedAtWashingStation();
    void PlayerGasPumpInteraction();
    void PlayerWashingGunInteraction();
    void AutoWashingCompleted();
    void GiveUpWaitingForHelp();
    void GoShopping();
    void StartMobilePayment();
    // Walks back to the car, asking again each second while there is no way.
    void WalkBackToCar();
    // The driver could not reach the target: back in, and away.
    void LeaveUnserved();
    void OnDriverBackAtCar();
    void ReleaseTarget();
    bool WalkDriverTo(const engine::GameObject* point, std::function<void()> arrived);
};

}  // namespace game
