#include "game/expansion/vehicles/NegotiationsClient.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "game/people/ClientManager.h"
#include "game/people/StoreClient.h"
#include "game/store/boxes/Vehicle.h"
#include "game/store/furniture/Furniture.h"
#include "game/store/shelves/ShopProduct.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::NegotiationsClient)

void NegotiationsClient::Configure(engine::Fields& f) {
    Interactable::Configure(f);
    f("badPriceChance", badPriceChance)("normalPriceChance", normalPriceChance);
}

void NegotiationsClient::OnEnable() { CanInteract = false; }

void NegotiationsClient::Init(StoreClient* client, Vehicle* foundVehicle) {
    CanInteract = false;
    storeClient = client;
    vehicle_ = foundVehicle;
    VehicleNegotiationsContext = GetVehicleNegotiationsContext(foundVehicle);
}

OfferTypes NegotiationsClient::GetRandomOfferType() const {
    const float r = engine::Random::Value();
    if (r < badPriceChance) return OfferTypes::Bad;
    if (r < badPriceChance + normalPriceChance) return OfferTypes::Normal;
    return OfferTypes::Good;
}

game::VehicleNegotiationsContext NegotiationsClient::GetVehicleNegotiationsContext(const Vehicle* vehicle) const {
    game::VehicleNegotiationsContext context;
    const auto* unit = vehicle ? vehicle->GetComponent<ShopProduct>() : nullptr;
    const auto* data = unit ? dynamic_cast<const VehicleProductData*>(unit->GetProductData()) : nullptr;
    if (!data) {
        engine::Log::Error("NegotiationsClient: the vehicle has no vehicle product");
        return context;
    }
    const glm::ivec2 range = data->GetMinMaxForOfferType(GetRandomOfferType());
    const int drawn = range.y > range.x ? engine::Random::Range(range.x, range.y) : range.x;
    context.OfferValue = drawn / 10 * 10;
    return context;
}

void NegotiationsClient::SetAllowNegotiations(bool allow, bool /*changeDolarActive*/) { CanInteract = allow; }

void NegotiationsClient::OnInteractionAction(InteractionSystem*) {
    // The talk itself opens the negotiation screen of the vehicle sale, which this game
    // does not have yet: the tap is only noted.
    engine::Log::Info("interaction with NegotiationsClient");
}

void NegotiationsClient::AcceptNegotiations() {
    SetAllowNegotiations(false, true);
    if (vehicle_) savedVehiclePosition = vehicle_->transform()->position();
    if (storeClient)
        storeClient->StartMobilePayment(true, [self = engine::Ref<NegotiationsClient>(this)] {
            if (self) self->OnMobilePaymentDone();
        });
}

void NegotiationsClient::RejectNegotiations() {
    SetAllowNegotiations(false, true);
    IsBusy = false;
    if (!storeClient) return;
    // The buyer that leaves lets go of the vehicle and of its spot's move block.
    storeClient->ReleaseTargetVehicle();
    if (ClientManager* clients = ClientManager::Instance()) clients->LeaveShop(storeClient.get());
}

void NegotiationsClient::OnMobilePaymentDone() { IsBusy = false; }

}  // namespace game
