/*
 * Runs a client's visit by car as a chain of callbacks and delays. Initialize seats a hidden
 * driver and binds the car to a pump or a washing bay, StartMoveToTarget drives it there, and
 * OnEndReached lets the driver out to walk to his place. There he serves himself and goes
 * shopping, or waits for the player's help and pays by phone; if neither works out he goes back to
 * the car. The car then leaves along the out spline of its target. clientCarDestination tells
 * OnEndReached which drive has ended, and lambdas handed to other objects hold a Ref, so they do
 * nothing once the car is gone.
 */
#include "game/expansion/cars/ClientCar.h"

#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/SplineFollower.h"
#include "game/expansion/carwash/WashingData.h"
#include "game/expansion/carwash/WashingGunTool.h"
#include "game/expansion/carwash/WashingMinigameManager.h"
#include "game/expansion/carwash/WashingProgressUI.h"
#include "game/expansion/carwash/WashingStation.h"
#include "game/expansion/carwash/WashingStationsManager.h"
#include "game/expansion/cars/ClientCarManager.h"
#include "game/expansion/cars/ClientCarSpawner.h"
#include "game/expansion/fuel/CisternsManager.h"
#include "game/expansion/fuel/FuelCistern.h"
#include "game/expansion/fuel/FuelFiller.h"
#include "game/expansion/fuel/FuelType.h"
#include "game/expansion/fuel/FuelingPistolTool.h"
#include "game/expansion/fuel/FuelingScreen.h"
#include "game/expansion/fuel/GasPump.h"
#include "game/expansion/fuel/GasPumpsManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerManager.h"
#include "game/people/ClientManager.h"
#include "game/people/ClientModel.h"
#include "game/people/ClientSpawner.h"
#include "game/people/StoreClient.h"
#include "game/people/WalkingClient.h"
#include "game/player/PlayerObject.h"
#include "game/ui/ActionsScreen.h"
#include "game/ui/MainUIManager.h"
#include "kit/Utils/ListExtensions.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::ClientCar)

namespace {
// Null when the manager or the object itself is missing, so callers need a single test; the two
// interface helpers below work the same way.
PlayerObject* Player() {
    PlayerManager* players = PlayerManager::Instance();
    return players ? players->GetPlayerObject() : nullptr;
}
MainUIManager* MainUI() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->mainUIManager.get() : nullptr;
}
WashingProgressUI* WashingProgress() {
    MainUIManager* ui = MainUI();
    return ui ? ui->WashingProgress.get() : nullptr;
}
// To the cent, ties to even, as every payment rounds.
float RoundCents(float value) { return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0); }
// Without a manager or its data a wash costs nothing, which leaves the fuel alone on the bill.
float WashingPrice() {
    const WashingStationsManager* wash = WashingStationsManager::Instance();
    return wash && wash->WashingData ? wash->WashingData->MyStorePrice() : 0.f;
}
// A random multiple of ten, drawn anew on each call, so two washes may use different amounts.
int WashingFluidUse() { return 10 * engine::Random::Simulation().Range(1, 3); }
}  // namespace

void ClientCar::Configure(engine::Fields& f) {
    Vehicle::Configure(f);
    f("getInOutPoint", getInOutPoint)("bodyRenderer", bodyRenderer)("bodyMaterialIndex", bodyMaterialIndex)(
        "fuelFiller", fuelFiller)("dirtTexture", dirtTexture);
}

void ClientCar::Awake() {
    Vehicle::Awake();
    // A filler set in the fields wins; the children are searched when there is none.
    if (!fuelFiller) fuelFiller = gameObject()->GetComponentInChildren<FuelFiller>(true);
}

// The driver has no life without his car.
void ClientCar::OnDestroy() {
    // The reference is empty when nobody could be spawned to drive.
    if (storeClient) engine::Destroy(storeClient->gameObject());
}

// ---- creation ------------------------------------------------------------------------------------

void ClientCar::Initialize(Context c) {
    context = std::move(c);
    // The driver comes first, but the car is set up even if none is found; the later steps allow
    // for an empty storeClient.
    CreateClientIn();
    SetBodyColor(context.CarColor);
    // Read after SetBodyColor, which puts a new copy into this slot: taken earlier, it would be
    // the material the car no longer wears. A missing renderer or an index out of range gives
    // null.
    const std::shared_ptr<engine::Material> body =
        bodyRenderer && bodyMaterialIndex >= 0 &&
                static_cast<size_t>(bodyMaterialIndex) < bodyRenderer->sharedMaterials().size()
            ? bodyRenderer->sharedMaterials()[static_cast<size_t>(bodyMaterialIndex)]
            : nullptr;
    // With both targets in the context the pump wins. A car bound for a pump arrives clean, one
    // bound for a bay arrives dirty.
    if (GasPump* pump = context.TargetGasPump.get()) {
        SetTargetGasPump(pump);
        if (fuelFiller) fuelFiller->Initialize(this, body, pump->LinePoint.get());
        SetIsDirty(false);
    } else if (WashingStation* bay = context.TargetWashingStation.get()) {
        SetTargetWashingStation(bay);
        if (fuelFiller) fuelFiller->Initialize(this, body);
        SetIsDirty(true);
    }
    if (fuelFiller) {
        engine::Ref<ClientCar> self(this);
        // Dropping the earlier handlers keeps a second Initialize from handling one pistol twice;
        // finishHandler needs no such step, as it is simply replaced.
        fuelFiller->OnPistolPutIn.Clear();
        fuelFiller->OnPistolPutIn.Add([self] {
            if (self) self->OnPutInFuelingPistolToFuelFiller();
        });
        fuelFiller->finishHandler = [self](const FuelingMinigameManager::FinishContext& finish) {
            if (self) self->OnPlayerHelpFuelingComplete(finish);
        };
    }
    clientIn = true;
    FuelingHelpDone = false;
}

// Spawns a walker and keeps his StoreClient as the driver, inactive and with walking off until
// ClientGetOut. On failure storeClient stays as it was and the car goes on without him.
void ClientCar::CreateClientIn() {
    const ClientManager* clients = ClientManager::Instance();
    ClientSpawner* spawner = clients ? clients->ClientSpawner.get() : nullptr;
    WalkingClient* walker = spawner ? spawner->SpawnPerson(gameObject(), nullptr) : nullptr;
    StoreClient* driver = walker ? walker->GetComponent<StoreClient>() : nullptr;
    if (!driver) {
        engine::Log::Error("client car {}: nobody to drive it", gameObject()->name());
        // A walker without a StoreClient cannot drive, and left alive he would stay in the scene
        // with no owner here.
        if (walker) engine::Destroy(walker->gameObject());
        return;
    }
    storeClient = driver;
    driver->gameObject()->SetActive(false);
    walker->SetEnabled(false);
    // The link back lets the driver's own code reach his car.
    driver->ClientCar = this;
}

// Paints a copy of the material, because other objects may share the original and would change
// colour with it.
void ClientCar::SetBodyColor(const engine::Color& color) {
    if (!bodyRenderer || bodyMaterialIndex < 0) return;
    auto materials = bodyRenderer->sharedMaterials();
    const auto at = static_cast<size_t>(bodyMaterialIndex);
    // Slots missing below the index are filled with null. With one material and index 2 the list
    // grows to three, and slot 2 gets a new material.
    if (at >= materials.size()) materials.resize(at + 1);
    auto painted =
        materials[at] ? std::make_shared<engine::Material>(*materials[at]) : std::make_shared<engine::Material>();
    painted->color = color;
    materials[at] = std::move(painted);
    bodyRenderer->SetSharedMaterials(std::move(materials));
}

// The texture name on the material is the whole record of dirt: no flag is kept beside it, and
// IsDirty reads the name back.
void ClientCar::SetIsDirty(bool dirty) {
    if (!bodyRenderer || !bodyRenderer->sharedMaterial()) return;
    bodyRenderer->sharedMaterial()->texture = dirty ? dirtTexture : std::string();
}

// Any texture name counts as dirt, so a car whose dirtTexture is empty reads as clean even after
// SetIsDirty(true).
bool ClientCar::IsDirty() const {
    return bodyRenderer && bodyRenderer->sharedMaterial() && !bodyRenderer->sharedMaterial()->texture.empty();
}

// Tells the pump at once, long before the car gets there; ReleaseTarget is the counterpart on the
// way out.
void ClientCar::SetTargetGasPump(GasPump* pump) {
    TargetGasPump = pump;
    if (pump) pump->SetIncomingClientCar();
}

void ClientCar::SetTargetWashingStation(WashingStation* bay) {
    TargetWashingStation = bay;
    if (bay) bay->SetIncomingClientCar();
}

// ---- driving -------------------------------------------------------------------------------------

void ClientCar::StartMoveToTarget() {
    // The path and the destination are set together, since OnEndReached goes by the destination to
    // decide what the end of the path means. With no target the car stays where it is.
    if (GasPump* pump = TargetGasPump.get()) {
        SetFollowedPath(pump->InSpline.get());
        clientCarDestination = ClientCarDestination::GasPump;
    } else if (WashingStation* bay = TargetWashingStation.get()) {
        SetFollowedPath(bay->InSpline.get());
        clientCarDestination = ClientCarDestination::WashingStation;
    } else {
        return;
    }
    SubscribeEndReached();
    StartCoroutine(ScheduledStartMove(true));
}

// Removing before adding keeps a single subscription, so one arrival is not handled twice when
// this is called again.
void ClientCar::SubscribeEndReached() {
    if (engine::SplineFollower* follower = Follower()) {
        follower->onEndReached.Remove(this, &ClientCar::OnEndReached);
        follower->onEndReached.Add(this, &ClientCar::OnEndReached);
    }
}

engine::Routine ClientCar::ScheduledStartMove(bool checkObstacles) {
    // The move begins on the next frame, after the caller has finished its own setup.
    co_await engine::NextFrame{};
    StartMove(checkObstacles);
}

void ClientCar::OnEndReached(double) {
    // Unsubscribed first, so one drive gives one arrival; StartDriveOutOfCity subscribes again for
    // the way out.
    if (engine::SplineFollower* follower = Follower()) follower->onEndReached.Remove(this, &ClientCar::OnEndReached);
    if (clientCarDestination == ClientCarDestination::OutOfCity) {
        if (ClientCarManager* manager = ClientCarManager::Instance()) manager->DestroyClientCar(this);
        else engine::Destroy(gameObject());
        // The car is being removed here, so none of the steps for a parked car may follow.
        return;
    }
    SetWheelsRotate(false);
    SetCheckObstacles(false);
    // Has to come before the walk: until then the driver is inactive and his walking is off.
    ClientGetOut();
    if (clientCarDestination == ClientCarDestination::GasPump) ClientGoToGasPumpUsePosition();
    else ClientGoToWashingStationUsePosition();
}

void ClientCar::StartDriveOutOfCity() {
    // From here on, reaching the end of the path removes the car instead of letting the driver
    // out.
    clientCarDestination = ClientCarDestination::OutOfCity;
    if (ClientCarManager* manager = ClientCarManager::Instance(); manager && manager->ClientCarSpawner)
        manager->ClientCarSpawner->RemoveClientCar(this);
    // The targets are still set although ReleaseTarget has run, and the way out depends on that.
    engine::SplineComputer* out = TargetGasPump          ? TargetGasPump->OutSpline.get()
                                  : TargetWashingStation ? TargetWashingStation->OutSpline.get()
                                                         : nullptr;
    if (!out) engine::Log::Error("client car {}: no way out", gameObject()->name());
    SetFollowedPath(out);
    SubscribeEndReached();
    // A leaving car does not wait for what stands in its way.
    StartCoroutine(ScheduledStartMove(false));
}

// The wait is a coroutine of this car, so the actions passed in capture plain this, unlike the
// lambdas given to other objects. An empty action starts nothing.
void ClientCar::DelayedAction(float delay, std::function<void()> action) {
    if (action) StartCoroutine(ScheduledAction(delay, std::move(action)));
}

// The action is taken by value, so the coroutine keeps its own copy through the wait; a reference
// would outlive the caller's lambda.
engine::Routine ClientCar::ScheduledAction(float delay, std::function<void()> action) {
    co_await engine::Wait{delay};
    action();
}

// ---- the driver ----------------------------------------------------------------------------------

void ClientCar::ClientGetOut() {
    StoreClient* driver = storeClient.get();
    if (!driver) return;
    // He is placed before he is shown, so he appears at the door. Without the point he appears
    // where he was when hidden.
    if (getInOutPoint) {
        driver->transform()->SetPosition(getInOutPoint->transform()->position());
        driver->transform()->SetRotation(getInOutPoint->transform()->rotation());
    }
    if (WalkingClient* walker = driver->WalkingClient()) walker->SetEnabled(true);
    driver->gameObject()->SetActive(true);
    clientIn = false;
}

// The reverse of ClientGetOut. clientIn is set even without a driver, because a car with nobody in
// it leaves by the same steps.
void ClientCar::ClientGetIn() {
    StoreClient* driver = storeClient.get();
    if (driver) {
        if (WalkingClient* walker = driver->WalkingClient()) walker->SetEnabled(false);
        driver->gameObject()->SetActive(false);
    }
    clientIn = true;
}

// Sends the driver to a point and has arrived called when he gets there. False means he did not
// set out, for want of a driver, a walker or a point, or because the move was refused; the caller
// must then decide how the visit goes on, as the chain would otherwise stop here.
bool ClientCar::WalkDriverTo(const engine::GameObject* point, std::function<void()> arrived) {
    StoreClient* driver = storeClient.get();
    WalkingClient* walker = driver ? driver->WalkingClient() : nullptr;
    if (!walker || !point) return false;
    if (!walker->TryMove(point->transform()->position(), std::move(arrived))) return false;
    // Played after the move is accepted, so a driver who cannot go does not walk on the spot.
    if (ClientModel* model = driver->ClientModel()) model->PlayWalk();
    return true;
}

void ClientCar::ClientGoToGasPumpUsePosition() {
    GasPump* pump = TargetGasPump.get();
    if (!pump || !WalkDriverTo(pump->NpcUsePosition.get(), [self = engine::Ref<ClientCar>(this)] {
            if (self) self->OnArrivedAtGasPump();
        }))
        LeaveUnserved();
}

void ClientCar::ClientGoToWashingStationUsePosition() {
    WashingStation* bay = TargetWashingStation.get();
    // A driver who wants help stands at a different place from one who serves himself. Without a
    // bay the point is null, WalkDriverTo fails, and the car leaves.
    const engine::GameObject* to =
        bay ? (context.ClientNeedHelp ? bay->NpcNeedHelpPosition.get() : bay->NpcUsePosition.get()) : nullptr;
    if (!WalkDriverTo(to, [self = engine::Ref<ClientCar>(this)] {
            if (self) self->OnArrivedAtWashingStation();
        }))
        LeaveUnserved();
}

// Ends the visit of a driver who cannot reach his place. He is put back into the car without
// walking, since a walk has just failed, and the car leaves after driveOffDelay.
void ClientCar::LeaveUnserved() {
    engine::Log::Warning("client car {}: the driver cannot reach the {}", gameObject()->name(),
                         TargetGasPump ? "pump" : "washing bay");
    ReleaseTarget();
    ClientGetIn();
    DelayedAction(driveOffDelay, [this] { StartDriveOutOfCity(); });
}

// Frees the pump or bay for others but keeps the references, because StartDriveOutOfCity still
// needs the out spline of the same target.
void ClientCar::ReleaseTarget() {
    if (GasPump* pump = TargetGasPump.get()) pump->Release();
    else if (WashingStation* bay = TargetWashingStation.get()) bay->Release();
}

// True when the departure is under way, false when the driver could not set out; the target is
// then still held and the caller may try again.
bool ClientCar::GoGetInCarAndDriveOutCity() {
    if (!storeClient) {
        // Nobody to wait for: the car goes as if he had got in.
        ReleaseTarget();
        OnDriverBackAtCar();
        return true;
    }
    // Without a door point he walks to the car itself.
    const engine::GameObject* point = getInOutPoint ? getInOutPoint.get() : gameObject();
    if (!WalkDriverTo(point, [self = engine::Ref<ClientCar>(this)] {
            if (self) self->OnDriverBackAtCar();
        }))
        return false;
    // Released after the walk has started, so failed tries do not release the target over and
    // over.
    ReleaseTarget();
    return true;
}

// Tries again after walkBackRetryWait until the walk starts. If the driver disappears meanwhile,
// the next try takes the branch for a car without one.
void ClientCar::WalkBackToCar() {
    if (!GoGetInCarAndDriveOutCity()) DelayedAction(walkBackRetryWait, [this] { WalkBackToCar(); });
}

void ClientCar::OnDriverBackAtCar() {
    ClientGetIn();
    DelayedAction(driveOffDelay, [this] { StartDriveOutOfCity(); });
}

void ClientCar::GoShopping() {
    StoreClient* driver = storeClient.get();
    if (!driver) return;
    // Listed as a customer, so the evening waits for him and what he carries is counted.
    if (ClientManager* clients = ClientManager::Instance()) clients->AddShoppingClient(driver);
    // Nothing is released here: the pump or bay stays taken while he is in the shop, until
    // GoGetInCarAndDriveOutCity.
    driver->GoToStoreDoorThenTakeProductsOrGoCheckout();
}

float ClientCar::SelfServiceBill() const { return RoundCents(FueledFuelPrice + (DidWashing ? WashingPrice() : 0.f)); }

// ---- at the pump ---------------------------------------------------------------------------------

float ClientCar::SelfServiceAmount(int drawn, float fill) {
    // The amount is a whole number no greater than what the cistern holds. Drawn 30 with 12.7 left
    // gives 12; with 0.6 left it gives 0, which the caller treats as a failure.
    return std::min(static_cast<float>(drawn), std::trunc(fill));
}

void ClientCar::OnArrivedAtGasPump() {
    GasPump* pump = TargetGasPump.get();
    StoreClient* driver = storeClient.get();
    if (!pump || !driver) return;
    // The fuel is picked at random from those in use at this pump, and the cistern is looked up by
    // that fuel. The lookups may come back null, and the rest works from the fill amount.
    const std::vector<const FuelType*> fuels = pump->ActiveFuelTypes();
    WantedFuelType = pivra::Utils::ListExtensions::RandomItem(fuels);
    const CisternsManager* cisterns = CisternsManager::Instance();
    WantedCistern = cisterns && WantedFuelType ? cisterns->FindCisternWithFuelType(WantedFuelType) : nullptr;
    // A pump without a fuel in use reads as empty.
    const float fill = WantedCistern ? WantedCistern->FillAmount() : 0.f;
    ClientModel* model = driver->ClientModel();
    if (!context.ClientNeedHelp) {
        if (model) model->PlayBuy();
        if (fill > 0) {
            // A fill above zero means a cistern was found, and that takes a fuel type, so both can
            // be used without another test.
            FuelUpFuelType = WantedFuelType;
            FueledFuelAmount =
                SelfServiceAmount(engine::Random::Simulation().Range(minSelfFuel, maxSelfFuel + 1), fill);
            // Left unrounded here, as SelfServiceBill rounds the total. 12 units at 1.5 make 18.
            FueledFuelPrice = WantedFuelType->MyStorePrice() * FueledFuelAmount;
            engine::Log::Info("Set price: {} {}", FueledFuelPrice, WantedFuelType->MyStorePrice());
        } else {
            FuelUpFuelType = nullptr;
            FueledFuelAmount = FueledFuelPrice = 0;
        }
        // Tested again after the fill, because a nearly empty cistern can give an amount of 0 and
        // a free fuel a price of 0. Either way he leaves without shopping.
        if (FuelUpFuelType && FueledFuelPrice > 0 && FueledFuelAmount > 0) {
            // The fuel leaves the cistern at once, before the wait, so the next customer already
            // finds the lower level.
            WantedCistern->SetFillAmount(fill - FueledFuelAmount, true);
            DelayedAction(selfServiceWait, [this] { GoShopping(); });
        } else {
            DelayedAction(selfServiceWait, [this] {
                // Looked up again, since the driver may have gone during the wait.
                if (storeClient) storeClient->ShowFuelFailure();
                DelayedAction(failureLeaveWait, [this] { WalkBackToCar(); });
            });
        }
        return;
    }
    if (fuelFiller) fuelFiller->SetFuelType(WantedFuelType);
    if (model) model->PlayIdle();
    engine::Log::Info("Wanted cister fill amount: {}", fill);
    if (fill > 0) {
        // The help request opens the pump to the player; the handler added here is taken off again
        // when the pistol goes into the filler or the driver gives up.
        driver->ShowNeedFuelingHelp();
        pump->SetEnablePlayerInteraction(true);
        pump->SetArrowActive(true);
        pump->OnPlayerInteraction.Add(this, &ClientCar::PlayerGasPumpInteraction);
        StartWaitForHelpRoutine();
        return;
    }
    // With nothing to sell he asks for no help: the sale is set to zero, so no fuel from an
    // earlier step can be billed.
    FuelUpFuelType = nullptr;
    FueledFuelAmount = FueledFuelPrice = 0;
    driver->ShowFuelFailure();
    DelayedAction(failureLeaveWait, [this] { WalkBackToCar(); });
}

// One interaction works as a switch: empty hands take the pistol, a held pistol goes back on the
// pump, and with another tool in hand nothing happens.
void ClientCar::PlayerGasPumpInteraction() {
    GasPump* pump = TargetGasPump.get();
    PlayerObject* player = Player();
    if (!pump || !player) return;
    PlayerTool* tool = player->CurrentTool();
    if (!tool) {
        // While this is set, WaitForHelpRoutine does not let the driver give up.
        PlayerIsWhileHelping = true;
        pump->SetArrowActive(false);
        player->ShowFuelPistol(pump->LinePoint.get(), WantedFuelType);
        pump->PickUpFuelPump();
        if (fuelFiller) fuelFiller->OnPickupFuelingPistol();
        // Ties the player to the pump while he holds the pistol; the limit is lifted when he puts
        // it back or the fuelling ends.
        player->SetRequiredPointDistance(pump->gameObject(), pumpReach);
    } else if (dynamic_cast<FuelingPistolTool*>(tool)) {
        PlayerIsWhileHelping = false;
        pump->SetArrowActive(true);
        player->HideCurrentTool();
        pump->ReleaseFuelPump();
        if (fuelFiller) fuelFiller->OnPickdownFuelingPistol();
        player->ClearRequiredPoint();
    }
}

// With the pistol in the filler the pump no longer reacts, so it cannot be hung back in the middle
// of fuelling. The visit goes on through the filler's finishHandler.
void ClientCar::OnPutInFuelingPistolToFuelFiller() {
    if (GasPump* pump = TargetGasPump.get()) {
        pump->ClearOnPlayerInteractionAction();
        pump->SetEnablePlayerInteraction(false);
        pump->SetArrowActive(false);
    }
}

// Sets what is paid, which thanks is shown and whether the cistern loses fuel. For a target of 20:
// 19.6 or 20.3 is paid as it is with full thanks, 15 is paid as 15 with the complaint of too
// little, and 25 is paid as 20 with the complaint of too much.
ClientCar::FuelingCharge ClientCar::FuelingHelpCharge(float targetPrice, float donePrice) {
    // Comes first, because with a small target such as 0.3 the next test would give full thanks
    // for nothing.
    if (donePrice <= 0.001f) return {0, FuelingThanks::LowAmount, false};
    if (std::abs(targetPrice - donePrice) < 0.5f) return {donePrice, FuelingThanks::Thanks, true};
    if (targetPrice > donePrice) return {donePrice, FuelingThanks::LowAmount, true};
    return {targetPrice, FuelingThanks::TooMuchAmount, true};
}

void ClientCar::OnPlayerHelpFuelingComplete(const FuelingMinigameManager::FinishContext& finish) {
    PlayerObject* player = Player();
    if (player) player->ClearRequiredPoint();
    if (MainUIManager* ui = MainUI(); ui && ui->FuelingScreen) ui->FuelingScreen->Hide();
    // The wait must be stopped: with PlayerIsWhileHelping cleared below, it would run on to
    // GiveUpWaitingForHelp for a driver already served.
    StopWaitForHelpRoutine();
    FuelingHelpDone = true;
    PlayerIsWhileHelping = false;
    if (GasPump* pump = TargetGasPump.get()) pump->ReleaseFuelPump();
    if (fuelFiller) fuelFiller->OnFuelingFinish();
    if (player) player->SetCameraActive(true);
    if (MainUIManager* ui = MainUI(); ui && ui->ActionsScreen) ui->ActionsScreen->gameObject()->SetActive(true);
    FuelUpFuelType = WantedFuelType;
    // The amount is what really flowed, even past the target; the price is settled separately by
    // the charge.
    FueledFuelAmount = finish.DoneFuelAmount;
    StoreClient* driver = storeClient.get();
    // The request for help goes before the thanks appears, as hiding afterwards would take the
    // thanks away too.
    if (driver) driver->HideAllInfosInstant();
    const FuelingCharge charge = FuelingHelpCharge(finish.TargetFuelPrice, finish.DoneFuelPrice);
    FueledFuelPrice = charge.price;
    if (driver) switch (charge.thanks) {
            case FuelingThanks::Thanks: driver->ShowThanksForFueling(); break;
            case FuelingThanks::LowAmount: driver->ShowThanksForFuelingButLowAmount(); break;
            case FuelingThanks::TooMuchAmount: driver->ShowThanksForFuelingButTooMuchAmount(); break;
        }
    // Past the target the cistern still gives what flowed, though the driver pays his price.
    if (charge.takesFromCistern && WantedCistern)
        WantedCistern->SetFillAmount(WantedCistern->FillAmount() - finish.DoneFuelAmount, true);
    if (GasPumpsManager* pumps = GasPumpsManager::Instance()) pumps->RemoveClientFromHelpNeeded(this);
    DelayedAction(afterHelpWait, [this] {
        // If nothing was charged there is no payment to wait for, so he goes straight back to the
        // car.
        if (FueledFuelPrice > 0) StartMobilePayment();
        else WalkBackToCar();
    });
}

// ---- at the washing bay --------------------------------------------------------------------------

void ClientCar::OnArrivedAtWashingStation() {
    WashingStation* bay = TargetWashingStation.get();
    StoreClient* driver = storeClient.get();
    if (!bay || !driver) return;
    const WashingStationsManager* wash = WashingStationsManager::Instance();
    // Read once on arrival. The self-service lambda below copies it, so its decision after the
    // wait rests on this level.
    const float fluid = wash ? wash->GetCleaningFluidAmount(0) : 0.f;
    ClientModel* model = driver->ClientModel();
    if (!context.ClientNeedHelp) {
        if (model) model->PlayBuy();
        DelayedAction(selfServiceWait, [this, fluid] {
            WashingStation* at = TargetWashingStation.get();
            // The bay is looked up again after the wait, and a missing one is treated like an
            // empty tank.
            if (fluid <= 0 || !at) {
                if (storeClient) storeClient->ShowWashingFailure();
                DelayedAction(failureLeaveWait, [this] { WalkBackToCar(); });
                return;
            }
            if (storeClient)
                if (ClientModel* m = storeClient->ClientModel()) m->PlayIdle();
            at->StartAutoWashing(this, [self = engine::Ref<ClientCar>(this)] {
                if (self) self->AutoWashingCompleted();
            });
        });
        return;
    }
    // Checked before help is asked for, so the player is not called to a wash that has no fluid.
    if (fluid <= 0) {
        driver->ShowWashingFailure();
        DelayedAction(failureLeaveWait, [this] { WalkBackToCar(); });
        return;
    }
    if (model) model->PlayIdle();
    driver->ShowNeedFuelingHelp();
    bay->SetEnablePlayerInteraction(true);
    bay->SetArrowActive(true);
    bay->OnPlayerInteraction.Add(this, &ClientCar::PlayerWashingGunInteraction);
    StartWaitForHelpRoutine();
    // Started when the driver asks for help, not when the gun is taken, so there is progress to
    // show as soon as the player picks it up.
    if (WashingMinigameManager* minigame = WashingMinigameManager::Instance())
        minigame->StartNew({this}, [self = engine::Ref<ClientCar>(this)] {
            if (self) self->OnPlayerHelpWashingComplete();
        });
}

void ClientCar::AutoWashingCompleted() {
    // A wash by hand does not set this: it is paid by phone, while this one goes on
    // SelfServiceBill.
    DidWashing = true;
    // Out of the wash the car is clean, as after a hand wash.
    SetIsDirty(false);
    // The fluid is taken when the wash is done, not when it starts.
    if (WashingStationsManager* wash = WashingStationsManager::Instance())
        wash->DecreaseCleaningFluidAmount(0, WashingFluidUse());
    DelayedAction(afterAutoWashingWait, [this] { GoShopping(); });
}

// The same switch as at the pump, with the washing gun as the tool: take it with empty hands, put
// it back while holding it, nothing with another tool.
void ClientCar::PlayerWashingGunInteraction() {
    WashingStation* bay = TargetWashingStation.get();
    PlayerObject* player = Player();
    if (!bay || !player) return;
    PlayerTool* tool = player->CurrentTool();
    if (!tool) {
        PlayerIsWhileHelping = true;
        bay->SetArrowActive(false);
        player->ShowTool<WashingGunTool>();
        bay->PickUpWashingGun();
        bay->StartWashingByHand(this);
        player->SetRequiredPointDistance(bay->CenterPoint ? bay->CenterPoint.get() : bay->gameObject(), bayReach);
        if (WashingProgressUI* progress = WashingProgress()) {
            progress->Show();
            const WashingMinigameManager* minigame = WashingMinigameManager::Instance();
            // Drawn from the current progress as a share of the maximum, so taking the gun up
            // again shows what is already washed.
            progress->Render(minigame ? minigame->Progress() / WashingMinigameManager::maxProgress : 0.f);
        }
    } else if (dynamic_cast<WashingGunTool*>(tool)) {
        // With the gun back on its stand the driver may give up again, and the bay's arrow calls
        // for the player once more.
        PlayerIsWhileHelping = false;
        bay->SetArrowActive(true);
        player->HideCurrentTool();
        bay->ReleaseWashingGun();
        player->ClearRequiredPoint();
        if (WashingProgressUI* progress = WashingProgress()) progress->Hide();
    }
}

void ClientCar::OnPlayerHelpWashingComplete() {
    if (WashingStationsManager* wash = WashingStationsManager::Instance())
        wash->DecreaseCleaningFluidAmount(0, WashingFluidUse());
    if (PlayerObject* player = Player()) {
        player->ClearRequiredPoint();
        // The gun is taken from the player's hands here, because the bay stops reacting just below
        // and he could no longer return it himself.
        player->HideCurrentTool();
    }
    if (WashingStation* bay = TargetWashingStation.get()) {
        bay->SetEnablePlayerInteraction(false);
        bay->ReleaseWashingGun();
        bay->ClearOnPlayerInteractionAction();
        bay->DisableWashingParticlesOnWashingToolHit();
    }
    if (WashingProgressUI* progress = WashingProgress()) progress->Hide();
    SetIsDirty(false);
    // As with fuelling, the wait has to end here, or clearing the flag would let the driver give
    // up after a finished wash.
    StopWaitForHelpRoutine();
    PlayerIsWhileHelping = false;
    if (storeClient) storeClient->HideAllInfosInstant();
    if (GasPumpsManager* pumps = GasPumpsManager::Instance()) pumps->RemoveClientFromHelpNeeded(this);
    // There is no test of the price here, unlike after fuelling: a finished wash leads on to
    // payment.
    DelayedAction(afterHelpWait, [this] { StartMobilePayment(); });
}

// ---- waiting and paying --------------------------------------------------------------------------

void ClientCar::StartWaitForHelpRoutine() { waitForHelpRoutine = StartCoroutine(WaitForHelpRoutine()); }

// The handle is emptied, so a later call finds nothing to stop.
void ClientCar::StopWaitForHelpRoutine() {
    if (waitForHelpRoutine) StopCoroutine(waitForHelpRoutine);
    waitForHelpRoutine = {};
}

engine::Routine ClientCar::WaitForHelpRoutine() {
    // A driver marked this way waits without a limit and leaves after being helped.
    if (context.RequiredHelp) co_return;
    // The long wait runs once. If the player is holding the tool when it ends, the flag is checked
    // again every waitForHelpStep, so putting the tool back then leads to giving up at the next
    // check, not after another full wait.
    co_await engine::Wait{waitForHelpTime};
    // Not while the player holds the tool for this car: he may be about to finish.
    while (PlayerIsWhileHelping) co_await engine::Wait{waitForHelpStep};
    GiveUpWaitingForHelp();
}

// Closes the pump or bay to the player, so a late interaction cannot start help for a driver who
// is leaving. The target itself is released later, once he is walking back.
void ClientCar::GiveUpWaitingForHelp() {
    if (GasPumpsManager* pumps = GasPumpsManager::Instance()) pumps->RemoveClientFromHelpNeeded(this);
    if (GasPump* pump = TargetGasPump.get()) {
        pump->ClearOnPlayerInteractionAction();
        pump->SetEnablePlayerInteraction(false);
        pump->SetArrowActive(false);
    } else if (WashingStation* bay = TargetWashingStation.get()) {
        bay->ClearOnPlayerInteractionAction();
        bay->SetEnablePlayerInteraction(false);
        bay->SetArrowActive(false);
    }
    if (storeClient) {
        // Cleared first, so the request for help does not stand beside the complaint.
        storeClient->HideAllInfosInstant();
        storeClient->ShowFuelHelpFailure();
    }
    DelayedAction(giveUpLeaveWait, [this] { WalkBackToCar(); });
}

void ClientCar::StartMobilePayment() {
    if (storeClient) storeClient->StartMobilePayment(true, nullptr);
}

void ClientCar::OnMobilePaymentDone() {
    if (storeClient) storeClient->HideAllInfosInstant();
    // This pause comes before the walk; OnDriverBackAtCar waits the same time again before the car
    // drives off.
    DelayedAction(driveOffDelay, [this] { WalkBackToCar(); });
}

}  // namespace game
