#pragma once
// One unit of a product in the world: in a box, on a shelf, in a customer's bag or on the
// checkout counter. Boxes, shelves, customers and the checkout move it; it keeps its
// product, where it is, the spot it takes and the price fixed when a customer took it.
#include "engine/core/Object.h"
#include "game/interaction/Interactable.h"

namespace engine {
class Collider;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Checkout;
class ProductData;

class ShopProduct : public Interactable {
    ENGINE_COMPONENT(ShopProduct)
public:
    enum class Location { InCardbox = 0, OnShelf = 1, InClientBag = 2, OnCheckout = 3 };
    static constexpr float scanFlightTime = 0.5f;

    float jumpTime = 0.5f;
    float currentPrice = 0;
    bool shouldHide = false;
    bool useOwnOutline = false;

    void Configure(engine::Fields& f) override;

    const ProductData* GetProductData() const { return productData; }
    void SetProductData(const ProductData* pd) { productData = pd; }
    engine::Collider* Collider();
    engine::GameObject* MySpot() const { return mySpot.get(); }
    Location GetLocation() const { return location; }
    Checkout* MyCheckout() const { return myCheckout.get(); }

    void PlaceOnSpot(engine::GameObject* spot, Location loc, float jumpHeight, bool immediate, bool enableCollider);
    void MoveTo(engine::Transform* target, float time, bool hideAtEnd);
    void SetSpot(engine::GameObject* spot) { mySpot = spot; }
    void SetLocation(Location loc) { location = loc; }
    // Fixes the shelf price of this moment on the unit; later price changes leave it.
    void SetCurrentPrice();
    float GetCurrentPrice() const { return currentPrice; }
    void SetReadyForCheckout(Checkout* checkout, bool canBeScanned);
    void SetCanBeScanned(bool flag);
    void SetBlockInteraction(bool flag) { CanInteract = flag; }
    void TryForceScanProduct();
    void DestroyProduct();
    void CheckHide();

    void FindOutlineImpl() override;
    void OnInteractionAction(InteractionSystem* context) override;
    const ActionData* GetDefaultAction(InteractionSystem* context) override;
    bool CanBeInteracted(InteractionSystem* context) override;

protected:
    void Start() override;

private:
    void HandleScanned();
    static bool IsResting(Location loc) { return loc == Location::InCardbox || loc == Location::OnShelf; }

    const ProductData* productData = nullptr;
    engine::Ref<engine::Collider> collid;
    engine::Ref<Checkout> myCheckout;
    engine::Ref<engine::GameObject> mySpot;
    Location location = Location::InCardbox;
};

}  // namespace game
