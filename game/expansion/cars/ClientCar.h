#pragma once
// A customer's car: its driver came in it and leaves in it. Cars do not come in this
// game; the customer body reads what the driver owes and sends the driver back to it.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class StoreClient;

class ClientCar : public engine::Component {
    ENGINE_COMPONENT(ClientCar)
public:
    engine::Ref<engine::GameObject> TargetGasPump;
    engine::Ref<engine::GameObject> TargetWashingStation;
    // What the fuelling came to, dollars.
    float FueledFuelPrice = 0;
    float FueledFuelAmount = 0;
    bool DidWashing = false;
    engine::Ref<StoreClient> Driver;
    // Where the driver gets in.
    engine::Ref<engine::GameObject> DriverPoint;

    void Configure(engine::Fields& f) override;

    // The driver walks back and gets in; false without a path.
    bool GoGetInCarAndDriveOutCity();
    void DelayedAction(float delay, std::function<void()> action);
    void OnMobilePaymentDone();
};

}  // namespace game
