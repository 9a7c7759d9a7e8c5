#pragma once
// The talk-to part of an NPC that the player negotiates with: a vehicle buyer's offer for
// the vehicle it came for, whether the player may talk to it now (with the sign above its
// head), the dialog camera, the thought cloud, and the end of the talk (accepted: the
// buyer pays away from the checkout; rejected: the buyer leaves and the vehicle waits for
// the next). The workshop's job client takes over the tap through its own action.
#include <functional>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/events/Event.h"
#include "game/catalogue/VehicleProductData.h"
#include "game/interaction/Interactable.h"

namespace engine {
class Collider;
class GameObject;
class Outline;
}  // namespace engine

namespace game {

class ClientCloud;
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
    engine::Ref<engine::GameObject> sign;
    engine::Ref<game::ClientCloud> clientCloud;
    engine::Ref<engine::Outline> ownOutline;
    engine::Ref<engine::GameObject> negotiationsCamera;
    float badPriceChance = 0.25f;
    float normalPriceChance = 0.5f;
    std::function<void()> OverrideOnInteractionAction;
    engine::Prefab overrideSignModel;
    bool IsBusy = false;
    bool ShouldLeave = false;
    bool Leaving = false;
    engine::Event<> OnStartLeaving;
    engine::Vec3 savedVehiclePosition{0};
    // Switched with CanInteract, so a customer who cannot be talked to never stands in
    // the way of the shelf the player aims at behind them.
    engine::Ref<engine::Collider> talkCollider;
    // How long the sale effect stays before it is removed.
    float pickedVehicleEffectTime = 3.f;

    void Configure(engine::Fields& f) override;

    void Init(StoreClient* client, Vehicle* foundVehicle);
    game::VehicleNegotiationsContext GetVehicleNegotiationsContext(const Vehicle* vehicle) const;
    OfferTypes GetRandomOfferType() const;
    // The offer class a draw r in [0, 1] gives with the chances set here.
    OfferTypes OfferTypeFor(float r) const;
    // An offer drawn from the range [min, max), rounded down to tens.
    static int RollOffer(const glm::ivec2& range);
    void SetAllowNegotiations(bool allow, bool changeDolarActive);
    void StartNegotiations();
    void AcceptNegotiations();
    void RejectNegotiations();
    void OnMobilePaymentDone();
    void ShowClientCloud(int productId);
    void HideClientCloud();
    void RotateTowardPlayer();
    // The rotation that faces `target` from `from` about the vertical axis; none when the
    // target stands (nearly) straight above or below.
    static std::optional<engine::Quat> FacingRotation(const engine::Vec3& from, const engine::Vec3& target);
    void SetTalkCameraActive(bool active);
    void SetOverrideSignModel(const engine::Prefab& model);

    // The vehicle this buyer came for, while it still stands on the spot the buyer was sent
    // to; none once it went (taken back into a box, sold) or for an NPC that is no buyer.
    Vehicle* VehicleOnSale() const;

    void ShowOutlineImpl(bool flag) override;
    void OnInteractionAction(InteractionSystem* context) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    // The vehicle went while this buyer waited or talked: the talk ends and the buyer goes.
    void GiveUpVehicle();
    void EndDialog();
    void LeaveStep();
};

}  // namespace game
