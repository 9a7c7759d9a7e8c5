#include "game/expansion/cars/ClientCar.h"

#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/flow/GameManager.h"
#include "game/people/ClientModel.h"
#include "game/people/StoreClient.h"
#include "game/people/WalkingClient.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::ClientCar)

namespace {
constexpr float driveOffDelay = 1.f;
}  // namespace

void ClientCar::Configure(engine::Fields& f) {
    f("TargetGasPump", TargetGasPump)("TargetWashingStation", TargetWashingStation)("DriverPoint", DriverPoint);
}

bool ClientCar::GoGetInCarAndDriveOutCity() {
    StoreClient* driver = Driver.get();
    WalkingClient* walker = driver ? driver->WalkingClient() : nullptr;
    if (!walker) return false;
    const engine::GameObject* point = DriverPoint ? DriverPoint.get() : gameObject();
    const bool walking = walker->TryMove(point->transform()->position(), [driverRef = Driver] {
        if (driverRef) engine::Destroy(driverRef->gameObject());
    });
    if (walking)
        if (ClientModel* model = driver->ClientModel()) model->PlayWalk();
    return walking;
}

void ClientCar::DelayedAction(float delay, std::function<void()> action) {
    GameManager* gm = GameManager::Instance();
    if (!gm || !action) return;
    gm->DelayedAction(delay, [self = engine::Ref<ClientCar>(this), action = std::move(action)] {
        if (self) action();
    });
}

void ClientCar::OnMobilePaymentDone() {
    if (Driver) Driver->HideAllInfosInstant();
    DelayedAction(driveOffDelay, [this] { GoGetInCarAndDriveOutCity(); });
}

}  // namespace game
