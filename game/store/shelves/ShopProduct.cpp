/*
 * Moves one unit between box, shelf, bag and checkout and keeps its location, spot and interaction
 * flags in step with each move. PlaceOnSpot and MoveTo start the movement and set the new state at
 * once, without waiting for the flight to end. At the checkout, SetReadyForCheckout has to store
 * the checkout before a tap or a forced scan can work. HandleScanned then ends the unit's life: it
 * flies to the bag and is destroyed.
 */
#include "game/store/shelves/ShopProduct.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Outline.h"
#include "engine/tween/Tweens.h"
#include "game/catalogue/ProductData.h"
#include "game/interaction/InteractionSystem.h"
#include "game/store/checkout/Checkout.h"
#include "game/store/shelves/PickupProductsFromShelfAddon.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::ShopProduct)

void ShopProduct::Configure(engine::Fields& f) {
    Interactable::Configure(f);
    f("jumpTime", jumpTime)("useOwnOutline", useOwnOutline);
}

void ShopProduct::Start() { interactionOnMouseUp = true; }

// The collider is looked up once and cached, first on the unit's own object and then among its
// children; the result can still be null, so callers test it.
engine::Collider* ShopProduct::Collider() {
    if (!collid) {
        collid = GetComponent<engine::Collider>();
        if (!collid) collid = gameObject()->GetComponentInChildren<engine::Collider>(true);
    }
    return collid.get();
}

void ShopProduct::PlaceOnSpot(engine::GameObject* spot, Location loc, float jumpHeight, bool immediate,
                              bool enableCollider) {
    // The location changes even when there is no spot; parent, spot and interaction flags then
    // stay as they were.
    location = loc;
    if (!spot) {
        engine::Log::Error("unit {} has no spot to go to", gameObject()->name());
        return;
    }
    engine::Transform* target = spot->transform();
    engine::Transform* t = transform();
    if (immediate) {
        t->SetPositionAndRotation(target->position(), target->rotation());
    } else {
        engine::tween::DOJump(t, target->position(), jumpHeight, 1, jumpTime);
        engine::tween::DORotate(t, target->eulerAngles(), jumpTime);
    }
    t->SetParent(target, true);
    if (enableCollider)
        if (engine::Collider* c = Collider()) c->SetEnabled(true);
    // In a box or on a shelf the unit remembers its spot and can be interacted with. For the other
    // locations the spot is cleared and CanInteract stays off until SetReadyForCheckout or
    // SetCanBeScanned turns it on.
    const bool resting = IsResting(loc);
    mySpot = resting ? spot : nullptr;
    CanInteract = resting;
    interactionOnMouseUp = resting;
    canInteractWithoutAim = !resting;
}

void ShopProduct::MoveTo(engine::Transform* target, float time, bool hideAtEnd) {
    shouldHide = hideAtEnd;
    CanInteract = false;
    location = Location::InClientBag;
    // Without a target the unit stays where it stands, but it already counts as being in the
    // customer's bag.
    if (!target) return;
    // The callback holds a Ref and tests it before use, since the unit may be gone when the flight
    // ends.
    engine::tween::DOMove(transform(), target->position(), time).OnComplete([self = engine::Ref<ShopProduct>(this)] {
        if (self) self->CheckHide();
    });
    engine::tween::DORotate(transform(), target->eulerAngles(), time);
}

void ShopProduct::SetCurrentPrice() { currentPrice = productData ? productData->MyStorePrice() : 0.f; }

void ShopProduct::SetReadyForCheckout(Checkout* checkout, bool canBeScanned) {
    if (engine::Collider* c = Collider()) c->SetEnabled(true);
    if (canBeScanned) {
        CanInteract = true;
        ShowOutline(true);
    }
    // The checkout is stored even for a unit that cannot be scanned yet, so SetCanBeScanned can
    // open it later and TryForceScanProduct finds its checkout.
    myCheckout = checkout;
}

void ShopProduct::SetCanBeScanned(bool flag) {
    CanInteract = flag;
    if (!flag) ReadyForInteraction = false;
    ShowOutline(flag);
}

void ShopProduct::TryForceScanProduct() {
    if (!myCheckout) {
        engine::Log::Info("Cannot scan product: myCheckout is not set");
        return;
    }
    HandleScanned();
}

void ShopProduct::HandleScanned() {
    // With the flag off, CanBeInteracted refuses further taps during the flight.
    CanInteract = false;
    ShowOutline(false);
    Checkout* checkout = myCheckout.get();
    engine::Transform* bag = checkout && checkout->CheckoutBag ? checkout->CheckoutBag->transform() : nullptr;
    // Without a bag the unit flies to its own position, so it still lasts scanFlightTime before it
    // is destroyed.
    const engine::Vec3 to = bag ? bag->position() : transform()->position();
    engine::tween::DOMove(transform(), to, scanFlightTime).OnComplete([self = engine::Ref<ShopProduct>(this)] {
        if (self) self->DestroyProduct();
    });
    if (bag) engine::tween::DORotate(transform(), bag->eulerAngles(), scanFlightTime);
    // The checkout is told as the flight starts, while the unit still exists and its product and
    // price can be read.
    if (checkout) checkout->OnProductScanned(this);
}

void ShopProduct::DestroyProduct() { engine::Destroy(gameObject()); }

void ShopProduct::CheckHide() {
    // The request to hide is used up here, so a later call does nothing until MoveTo asks again.
    if (!shouldHide) return;
    shouldHide = false;
    gameObject()->SetActive(false);
}

void ShopProduct::FindOutlineImpl() {
    if (!useOwnOutline) {
        Interactable::FindOutlineImpl();
        return;
    }
    outline = GetComponent<engine::Outline>();
}

void ShopProduct::OnInteractionAction(InteractionSystem* context) {
    // Picking up from the shelf goes first; when it declines, the tap can still count as a scan.
    if (location == Location::OnShelf && PickupProductsFromShelfAddon::TryPickupProductFromShelf(this)) return;
    if (context && myCheckout && context->CanScanProduct(myCheckout.get())) HandleScanned();
}

const ActionData* ShopProduct::GetDefaultAction(InteractionSystem* context) {
    if (location == Location::OnShelf && context &&
        PickupProductsFromShelfAddon::CheckCanGetProductFromThisShelf(this, context))
        return context->GetAction(ActionType::PICK_UP_FROM_SHELF);
    return Interactable::GetDefaultAction(context);
}

bool ShopProduct::CanBeInteracted(InteractionSystem* context) {
    return CanInteract && PickupProductsFromShelfAddon::CheckCanGetProductFromThisShelf(this, context);
}

}  // namespace game
