#pragma once
// The fuelling of a client car by the player. The driver asks for a price (at least 50,
// at most what the cistern holds, in tens); the player holds a button to let fuel flow,
// in steps that get finer near the target and faster the longer the hold, with one short
// pause the first time the amount passes the target; the finish button hands the numbers
// to the car, which settles the payment.
#include <functional>

#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/core/Singleton.h"

namespace game {

class ClientCar;
class FuelType;

class FuelingMinigameManager : public Singleton<FuelingMinigameManager> {
    ENGINE_COMPONENT(FuelingMinigameManager)
public:
    struct Context {
        engine::Ref<game::ClientCar> ClientCar;
        const game::FuelType* FuelType = nullptr;
    };
    struct FinishContext {
        float TargetFuelAmount = 0;
        float DoneFuelAmount = 0;
        float TargetFuelPrice = 0;
        float DoneFuelPrice = 0;
    };
    using FinishHandler = std::function<void(const FinishContext&)>;

    Context context;
    float TargetFuelPrice = 0;
    float TargetFuelAmount = 0;
    float FueledAmount = 0;
    float MaxFuelAmount = 0;
    float fuelingSpeed = 0;
    FinishHandler onFinish;
    bool stopped = false;
    bool stop = false;
    float stoppedTime = 0;
    float stoppedTimeMax = 0.3f;
    engine::Event<> OnExcededMaxAmount;

    void Configure(engine::Fields& f) override;

    const game::FuelType* FuelType() const { return context.FuelType; }
    void StartNew(game::ClientCar* car, const game::FuelType* fuel, FinishHandler finish);
    void HandleHoldFuel(float holdMultiplier);
    float GetFueledAmountPrice() const;
    // Once per fuelling: a second press while the screen hides finds no handler.
    void FinishFueling();

    // The driver's price for a fill and a price per unit, with r drawn from 5 to 10.
    static float TargetPriceFor(float fill, float price, int r);
    // The amount that makes the price, to the cent (ties to even).
    static float TargetAmountFor(float targetPrice, float price);
    // The step of the flow at this distance from the target.
    static float StepFor(float distance);
    // How much a hold of this many seconds speeds the flow.
    static float HoldMultiplierFor(float heldSeconds);

protected:
    void Update() override;
};

}  // namespace game
