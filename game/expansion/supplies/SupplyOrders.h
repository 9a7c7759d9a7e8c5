#pragma once
// What the fuel station's and the car wash's order managers share: one delivery at a
// time, counting down from its purchase, then a truck on the road until it has unloaded.
// The order pages read the countdown and the truck through this one interface, whichever
// supply they show.
//
// A speed-up (premium or a watched video) only ends a countdown that is still under way:
// a video confirmed after the time ran out, or after the truck was sent, must not end the
// same order a second time.
#include "engine/events/Event.h"
#include "game/ads/RewardedType.h"

namespace game {

class GeneralProduct;

class SupplyOrders {
public:
    virtual ~SupplyOrders() = default;

    float RemainTime = 0;
    bool TankerOnRoad = false;
    // The remaining time at the last save point (the car wash's order keeps one every
    // savePointInterval seconds of countdown; 0: none).
    float lastRemainTimeSave = 0;
    engine::Event<> OnOrderStarted;
    engine::Event<> OnOrderEnded;

    // The order under way, none when idle.
    virtual const GeneralProduct* Order() const = 0;
    // A delivery truck of this supply is coming or unloading.
    virtual bool DeliveryVehicleUnderWay() const = 0;
    // The rewarded video that speeds this supply's order up.
    virtual RewardedType SpeedUpReward() const = 0;

    // An order is set and its time has not run out.
    bool HasActiveOrder() const { return Order() && RemainTime > 0; }
    // Ends the countdown now; nothing when no countdown runs.
    void SpeedupCurrentOrder();
    // The premium price of a speed-up: one unit per started 30 s, none below 0.01 s.
    static int SpeedUpPremium(float remainTime);

protected:
    // One frame of the countdown (game time).
    void CountDown(float dt, float savePointInterval);
    // The countdown reached 0, by time or by a speed-up.
    virtual void OnCountdownOver() {}
};

}  // namespace game
