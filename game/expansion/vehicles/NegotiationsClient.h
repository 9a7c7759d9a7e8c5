#pragma once
// The talk-to part of a vehicle buyer: the offer it makes for the vehicle it came for,
// whether the player may talk to it, and the end of the talk (accepted: the buyer pays
// away from the checkout; rejected: the buyer leaves and the vehicle waits for the next).
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/catalogue/VehicleProductData.h"
#include "game/interaction/Interactable.h"

namespace game {

class StoreClient;
class Vehicle;

struct VehicleNegotiationsContext {
    // Whole dollars.
    int OfferValue = 0;
    bool IsUpgraded = false;
};

class NegotiationsClient : public Interactable {
    ENGINE_COMPONENT(NegotiationsClient)
public:
    game::VehicleNegotiationsContext VehicleNegotiationsContext;
    engine::Ref<game::StoreClient> storeClient;
    float badPriceChance = 0.25f;
    float normalPriceChance = 0.5f;
    bool IsBusy = false;
    bool ShouldLeave = false;
    bool Leaving = false;
    engine::Vec3 savedVehiclePosition{0};

    void Configure(engine::Fields& f) override;

    void Init(StoreClient* client, Vehicle* foundVehicle);
    game::VehicleNegotiationsContext GetVehicleNegotiationsContext(const Vehicle* vehicle) const;
    OfferTypes GetRandomOfferType() const;
    void SetAllowNegotiations(bool allow, bool changeDolarActive);
    void AcceptNegotiations();
    void RejectNegotiations();
    void OnMobilePaymentDone();

    void OnInteractionAction(InteractionSystem* context) override;

protected:
    void OnEnable() override;

private:
    engine::Ref<Vehicle> vehicle_;
};

}  // namespace game
