/*
 * Runs the price talk between the player and an NPC that came for a vehicle. Init draws the offer,
 * SetAllowNegotiations opens the NPC to the tap, and the tap leads through StartNegotiations to
 * acceptance, rejection or giving up. Starting, accepting and the per-frame update each ask
 * VehicleOnSale again, because the vehicle can go while the buyer waits. IsBusy marks a talk or
 * payment under way and holds back LeaveStep.
 */
#include "game/expansion/vehicles/NegotiationsClient.h"

#include <glm/geometric.hpp>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/random/Random.h"
#include "engine/render/Outline.h"
#include "game/expansion/vehicles/ClientCloud.h"
#include "game/flow/PlayerManager.h"
#include "game/interaction/InteractionSystem.h"
#include "game/people/ClientManager.h"
#include "game/people/StoreClient.h"
#include "game/player/PlayerObject.h"
#include "game/store/boxes/Vehicle.h"
#include "game/store/premises/Environment.h"
#include "game/store/shelves/Cupboard.h"
#include "game/store/shelves/Shelf.h"
#include "game/store/shelves/ShelvesList.h"
#include "game/store/shelves/ShopProduct.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/negotiations/NegotiationsScreen.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::NegotiationsClient)

namespace {
// Shorter than this, a direction has no heading to turn to.
constexpr float kNoDirection = 1e-5f;

MainUIManager* UI() { return InteractionSystem::MainUI(); }
}  // namespace

void NegotiationsClient::Configure(engine::Fields& f) {
    Interactable::Configure(f);
    f("ownOutline", ownOutline)("negotiationsCamera", negotiationsCamera)("badPriceChance", badPriceChance)(
        "normalPriceChance", normalPriceChance)("overrideSignModel", overrideSignModel)("talkCollider", talkCollider)(
        "pickedVehicleEffectTime", pickedVehicleEffectTime);
}

// An enabled NPC starts closed to the player; SetAllowNegotiations has to open it.
void NegotiationsClient::OnEnable() {
    CanInteract = false;
    if (talkCollider) talkCollider->SetEnabled(false);
}

void NegotiationsClient::Init(StoreClient* client, Vehicle* foundVehicle) {
    CanInteract = false;
    storeClient = client;
    // The offer is drawn here and stored, so opening the talk does not roll a new one.
    VehicleNegotiationsContext = GetVehicleNegotiationsContext(foundVehicle);
}

// ---- the offer ----------------------------------------------------------------------------------

OfferTypes NegotiationsClient::OfferTypeFor(float r) const {
    // With the default chances 0.25 and 0.5, a draw of 0.1 is Bad, 0.6 is Normal because it lies
    // below 0.75, and 0.9 is Good. Good takes what the other two leave, so it has no field of its
    // own.
    if (r < badPriceChance) return OfferTypes::Bad;
    if (r < badPriceChance + normalPriceChance) return OfferTypes::Normal;
    return OfferTypes::Good;
}

OfferTypes NegotiationsClient::GetRandomOfferType() const { return OfferTypeFor(engine::Random::Simulation().Value()); }

int NegotiationsClient::RollOffer(const glm::ivec2& range) {
    // The catalogue mends an empty range at load; this guards a range set by hand.
    const int drawn = range.y > range.x ? engine::Random::Simulation().Range(range.x, range.y) : range.x;
    // Integer division drops the last digit: 1239 becomes 1230. A minimum of 1205 can therefore
    // give 1200, just under the range.
    return drawn / 10 * 10;
}

game::VehicleNegotiationsContext NegotiationsClient::GetVehicleNegotiationsContext(const Vehicle* vehicle) const {
    game::VehicleNegotiationsContext context;
    const auto* unit = vehicle ? vehicle->GetComponent<ShopProduct>() : nullptr;
    // The cast gives null for a product of another kind, so that case and a missing vehicle or
    // unit share one error path and return an offer of 0.
    const auto* data = unit ? dynamic_cast<const VehicleProductData*>(unit->GetProductData()) : nullptr;
    if (!data) {
        engine::Log::Error("NegotiationsClient: the vehicle has no vehicle product");
        return context;
    }
    context.OfferValue = RollOffer(data->GetMinMaxForOfferType(GetRandomOfferType()));
    return context;
}

// ---- the sign, the cloud, the camera, the outline -----------------------------------------------

void NegotiationsClient::SetAllowNegotiations(bool allow, bool changeDolarActive) {
    CanInteract = allow;
    if (talkCollider) talkCollider->SetEnabled(allow);
    // Without this flag the sign stays as it is. With it the sign is removed and built anew, which
    // is also when a model set through SetOverrideSignModel takes effect.
    if (!changeDolarActive) return;
    if (sign) engine::Destroy(sign.get());
    sign = nullptr;
    if (!overrideSignModel) return;
    sign = scene()->Instantiate(overrideSignModel, transform());
    if (!sign) return;
    sign->transform()->SetLocalPosition(engine::Vec3{0});
    // The sign is made even when talking is not allowed, and is then kept hidden.
    sign->SetActive(allow);
}

void NegotiationsClient::SetOverrideSignModel(const engine::Prefab& model) { overrideSignModel = model; }

void NegotiationsClient::ShowClientCloud(int productId) {
    // Removes the earlier cloud first, since clientCloud can hold just one.
    HideClientCloud();
    Environment* env = Environment::Instance();
    if (!env || !env->ClientCloudModel) return;
    engine::GameObject* cloud = scene()->Instantiate(env->ClientCloudModel, transform());
    if (!cloud) return;
    cloud->transform()->SetLocalPosition(engine::Vec3{0});
    // The position is local but the rotation is not, so the cloud does not start out with the
    // NPC's own turn.
    cloud->transform()->SetRotation(engine::Quat(1, 0, 0, 0));
    clientCloud = cloud->GetComponent<ClientCloud>();
    if (clientCloud) clientCloud->SetWantedProduct(productId);
}

void NegotiationsClient::HideClientCloud() {
    if (clientCloud) engine::Destroy(clientCloud->gameObject());
    clientCloud = nullptr;
}

void NegotiationsClient::SetTalkCameraActive(bool active) {
    if (negotiationsCamera) negotiationsCamera->SetActive(active);
}

void NegotiationsClient::ShowOutlineImpl(bool flag) {
    if (ownOutline) ownOutline->SetEnabled(flag);
    ReadyForInteraction = flag;
}

std::optional<engine::Quat> NegotiationsClient::FacingRotation(const engine::Vec3& from, const engine::Vec3& target) {
    engine::Vec3 direction = target - from;
    // Dropping the height keeps the NPC upright: a target 3 ahead and 2 up is faced as if it stood
    // level.
    direction.y = 0;
    if (glm::length(direction) < kNoDirection) return std::nullopt;
    return engine::math::LookRotation(glm::normalize(direction));
}

void NegotiationsClient::RotateTowardPlayer() {
    const PlayerManager* players = PlayerManager::Instance();
    const PlayerObject* player = players ? players->GetPlayerObject() : nullptr;
    if (!player) return;
    if (const auto rotation = FacingRotation(transform()->position(), player->transform()->position()))
        transform()->SetRotation(*rotation);
}

// ---- the talk -----------------------------------------------------------------------------------

Vehicle* NegotiationsClient::VehicleOnSale() const {
    if (!storeClient || !storeClient->TargetVehicle || !storeClient->nextCupboard) return nullptr;
    Vehicle* vehicle = storeClient->TargetVehicle.get();
    const ShelvesList* part = storeClient->nextCupboard.get();
    // The spot's vehicle is looked for as the first unit on the first shelf; other shelves and
    // units are not searched.
    if (part->Shelves.empty() || !part->Shelves.front()) return nullptr;
    const auto units = part->Shelves.front()->Products();
    // The unit and the vehicle are different components, so they are compared through the game
    // object they share.
    if (units.empty() || units.front()->gameObject() != vehicle->gameObject()) return nullptr;
    return vehicle;
}

void NegotiationsClient::OnInteractionAction(InteractionSystem*) {
    // The override replaces the whole talk, so its owner needs no vehicle on sale.
    if (OverrideOnInteractionAction) {
        OverrideOnInteractionAction();
        return;
    }
    StartNegotiations();
    engine::Log::Info("interaction with NegotiationsClient");
}

void NegotiationsClient::StartNegotiations() {
    Vehicle* vehicle = VehicleOnSale();
    if (!vehicle) {
        GiveUpVehicle();
        return;
    }
    // Stays set through the payment too; OnMobilePaymentDone or GiveUpVehicle clears it.
    IsBusy = true;
    RotateTowardPlayer();
    SetTalkCameraActive(true);
    // Closes the NPC to a second tap and hides its sign while the dialog is open.
    SetAllowNegotiations(false, true);
    MainUIManager* ui = UI();
    if (ui) ui->HideControls();
    if (ui && ui->NegotiationsScreen) {
        ui->NegotiationsScreen->Show();
        ui->NegotiationsScreen->SetContext(this, vehicle);
    }
}

void NegotiationsClient::EndDialog() {
    MainUIManager* ui = UI();
    if (ui) ui->ShowControls();
    if (ui && ui->NegotiationsScreen) ui->NegotiationsScreen->Hide();
    SetTalkCameraActive(false);
}

void NegotiationsClient::AcceptNegotiations() {
    // Asked again because the vehicle may have gone while the offer was on screen.
    Vehicle* vehicle = VehicleOnSale();
    if (!vehicle) {
        GiveUpVehicle();
        return;
    }
    EndDialog();
    SetAllowNegotiations(false, true);
    // Kept now because the effect is placed after the payment, when the vehicle may no longer be
    // there to ask.
    savedVehiclePosition = vehicle->transform()->position();
    // The NPC can be gone before the payment ends, so the callback holds a reference and does
    // nothing once it is empty.
    if (storeClient)
        storeClient->StartMobilePayment(true, [self = engine::Ref<NegotiationsClient>(this)] {
            if (self) self->OnMobilePaymentDone();
        });
}

void NegotiationsClient::RejectNegotiations() {
    SetAllowNegotiations(false, true);
    EndDialog();
    if (!storeClient) return;
    // The buyer that leaves lets go of the vehicle and of its spot's move block.
    storeClient->ReleaseTargetVehicle();
    if (ClientManager* clients = ClientManager::Instance()) clients->LeaveShop(storeClient.get());
}

void NegotiationsClient::GiveUpVehicle() {
    engine::Log::Info("NegotiationsClient: the vehicle went, the buyer leaves");
    // Ends the dialog as a rejection would, whether or not it was open.
    const bool talking = IsBusy;
    SetAllowNegotiations(false, true);
    // EndDialog works on the shared screen and controls, so a buyer who is merely walking or
    // waiting must not close a talk the player has with someone else.
    if (talking) EndDialog();
    // Cleared here and not in EndDialog, which also runs on acceptance, where the buyer must stay
    // busy until the payment is done.
    IsBusy = false;
    if (!storeClient) return;
    storeClient->ReleaseTargetVehicle();
    if (ClientManager* clients = ClientManager::Instance()) clients->LeaveShop(storeClient.get());
}

void NegotiationsClient::OnMobilePaymentDone() {
    Environment* env = Environment::Instance();
    if (env && env->PickedVehicleEffect)
        if (engine::GameObject* effect =
                scene()->Instantiate(env->PickedVehicleEffect, savedVehiclePosition, engine::Quat(1, 0, 0, 0), nullptr))
            engine::Destroy(effect, pickedVehicleEffectTime);
    // Cleared even when no effect could be shown, or a later ShouldLeave would wait for ever.
    IsBusy = false;
}

// ---- every frame --------------------------------------------------------------------------------

void NegotiationsClient::Update() {
    Interactable::Update();
    // A waiting buyer has no time limit, so a vehicle taken back (walking, waiting, talking
    // or paying) must send its buyer out at once rather than leave it standing for ever.
    if (storeClient && storeClient->CurrentDestination() == ClientDestionation::Vehicle && !VehicleOnSale())
        GiveUpVehicle();
    LeaveStep();
}

void NegotiationsClient::LeaveStep() {
    // IsBusy merely postpones the leaving, since ShouldLeave stays set and is looked at again next
    // frame. Leaving is a latch that keeps the steps below from running twice.
    if (!ShouldLeave || IsBusy || Leaving) return;
    Leaving = true;
    SetAllowNegotiations(false, true);
    // An NPC that never went through Init has no client set, so it is looked up on the same
    // object.
    if (!storeClient) storeClient = GetComponent<StoreClient>();
    ClientManager* clients = ClientManager::Instance();
    if (clients && storeClient) {
        clients->LeaveShop(storeClient.get());
        clients->leavingClients.emplace_back(storeClient.get());
    }
    // Raised even if no client manager or store client was found, so listeners still learn that
    // the NPC is going.
    OnStartLeaving.Raise();
}

}  // namespace game
