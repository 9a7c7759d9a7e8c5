/*
 * Follows single units of goods from the moment they are spawned: onto a shelf spot, over the
 * counter into the bag, or back into a box in the player's hands. SetUp prepares one shelf with
 * one spot and one counter, and the helpers put units there in the state a real shelf or sale
 * would leave them in. Where a unit was placed decides its interaction flags and so what a tap may
 * do. Units that may be destroyed are watched through engine::Ref, which turns false once the
 * object is gone.
 */
#include <glm/geometric.hpp>

#include "StoreFixture.h"
#include "game/store/checkout/Checkout.h"
#include "game/store/orders/ProductManager.h"
#include "game/store/shelves/Cupboard.h"
#include "game/store/shelves/Shelf.h"
#include "game/store/shelves/ShelvesList.h"
#include "game/store/shelves/ShopProduct.h"

using namespace game;

namespace {

class ProductUnits : public StoreFixture {
protected:
    // The base SetUp must run first, since the scene and the Shop are used right after it.
    void SetUp() override {
        StoreFixture::SetUp();
        auto* go = scene->CreateGameObject("Cupboard");
        auto* part = scene->CreateGameObject("Part", go->transform())->AddComponent<ShelvesList>();
        shelf = scene->CreateGameObject("Shelf", part->transform())->AddComponent<Shelf>();
        part->Shelves.emplace_back(shelf);
        auto* cup = go->AddComponent<Cupboard>();
        cup->ShelvesParts.emplace_back(part);
        cup->InitAllShelves();
        Shop()->AddNewFurnitureIfNeeded(cup);
        spot = scene->CreateGameObject("Spot", shelf->transform());
        // Away from the origin, so a unit that never moved would fail the distance check.
        spot->transform()->SetPosition({1, 1, 1});
        counter = scene->CreateGameObject("Counter")->AddComponent<Checkout>();
        counter->CheckoutBag = scene->CreateGameObject("Bag");
    }
    ShopProduct* Unit(int id) { return ProductManager::Instance()->SpawnProduct(Product(id)); }
    // PlaceOnSpot tells the unit where it stands and AddProduct tells the shelf what it holds.
    // Both get the same spot, otherwise unit and shelf would disagree.
    ShopProduct* OnShelf(int id, bool immediate) {
        ShopProduct* u = Unit(id);
        u->PlaceOnSpot(spot, ShopProduct::Location::OnShelf, 0.3f, immediate, true);
        shelf->AddProduct(u, spot, false, false);
        return u;
    }
    // A unit a customer took at today's price, put down on the counter.
    ShopProduct* OnCounter(int id) {
        ShopProduct* u = Unit(id);
        // Fixes the price in the unit at this moment; later price changes in the Saver no longer
        // reach it.
        u->SetCurrentPrice();
        u->PlaceOnSpot(scene->CreateGameObject("CounterSpot"), ShopProduct::Location::OnCheckout, 0.1f, false, false);
        counter->CheckoutedProducts.emplace_back(u);
        return u;
    }
    Shelf* shelf = nullptr;
    engine::GameObject* spot = nullptr;
    Checkout* counter = nullptr;
};

TEST_F(ProductUnits, AUnitPlacedAtOnceOrWithAJumpEndsOnItsSpotAndCanBeTappedOnRelease) {
    for (const bool immediate : {true, false}) {
        ShopProduct* u = OnShelf(1, immediate);
        EXPECT_EQ(u->transform()->parent(), spot->transform());
        EXPECT_EQ(u->MySpot(), spot);
        EXPECT_TRUE(u->CanInteract);
        EXPECT_TRUE(u->interactionOnMouseUp);
        EXPECT_FALSE(u->canInteractWithoutAim);
        // The flags above are checked before this wait, so they must hold from the start of the
        // jump. The position is compared only once the unit's own jump time has passed.
        Seconds(u->jumpTime + 0.05f);
        EXPECT_LT(glm::distance(u->transform()->position(), spot->transform()->position()), 1e-3f) << immediate;
    }
}

TEST_F(ProductUnits, AUnitOnTheCounterScansOnlyOnceItIsReadyAndKeepsItsTakenPrice) {
    Saver()->SetProductPrice(1, 1.5f);
    ShopProduct* u = OnCounter(1);
    // The unit does stand on a spot object here, but MySpot reports none for a unit on the
    // counter.
    EXPECT_EQ(u->MySpot(), nullptr);
    EXPECT_FALSE(u->CanInteract);
    EXPECT_TRUE(u->canInteractWithoutAim);
    // The player has since raised the price; the customer pays what the shelf said.
    Saver()->SetProductPrice(1, 2.f);
    engine::LogCapture log;
    // A forced scan before SetReadyForCheckout finds no checkout: it logs, charges nothing and
    // leaves the unit on the counter.
    u->TryForceScanProduct();
    EXPECT_TRUE(log.Contains("Cannot scan product: myCheckout is not set"));
    EXPECT_FLOAT_EQ(counter->currentPayment, 0);
    EXPECT_EQ(counter->CheckoutedProducts.size(), 1u);

    u->SetReadyForCheckout(counter, false);
    u->OnInteractionAction(Interaction());  // a tap while the player is not seated does nothing
    EXPECT_FLOAT_EQ(counter->currentPayment, 0);
    // The forced scan works without a seated player. It charges 1.5, the price stored in the unit,
    // not the current 2, and moves the unit from CheckoutedProducts to toBePaid.
    u->TryForceScanProduct();
    EXPECT_FLOAT_EQ(counter->currentPayment, 1.5f);
    EXPECT_TRUE(counter->CheckoutedProducts.empty());
    EXPECT_EQ(counter->toBePaid.size(), 1u);
    const engine::Ref<ShopProduct> flying(u);
    Seconds(0.6f);
    EXPECT_FALSE(flying) << "the scanned unit is gone once it reaches the bag";
}

TEST_F(ProductUnits, TappingAShelfUnitTakesItBackIntoAMatchingBoxOnly) {
    ShopProduct* onShelf = OnShelf(1, true);
    const engine::Ref<ShopProduct> ref(onShelf);
    // Another product's open box in hand: neither taken nor scanned.
    auto* other = GoodsBox(3, 2, {0, 0.3f, 2});
    other->Open();
    other->Grab(true);
    EXPECT_FALSE(onShelf->CanBeInteracted(Interaction()));
    onShelf->OnInteractionAction(Interaction());
    // Lets a frame pass so that a destroyed unit would show up in the reference.
    Frames(1);
    ASSERT_TRUE(ref);
    EXPECT_EQ(shelf->Products().size(), 1u);
    // The hands must be free before the next box is grabbed.
    Interaction()->LeaveGrabbed(other);

    // Its own product's open box with room left: the unit goes into the box.
    auto* own = GoodsBox(1, 3, {0, 0.3f, 2});
    own->Open();
    own->Grab(true);
    EXPECT_TRUE(onShelf->CanBeInteracted(Interaction()));
    onShelf->OnInteractionAction(Interaction());
    Frames(1);
    // The unit on the shelf is destroyed and the box counts one more, 3 + 1 = 4; that last unit
    // must be visible in the box.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(shelf->HasProducts());
    EXPECT_EQ(own->GetProductsNumber(), 4);
    EXPECT_TRUE(own->products.back()->gameObject()->activeSelf());
}

TEST_F(ProductUnits, WithEmptyHandsATakenBackUnitComesInANewOpenBoxInTheHands) {
    ShopProduct* onShelf = OnShelf(2, true);
    onShelf->OnInteractionAction(Interaction());
    Frames(1);
    // The tap itself creates the box, so it can only be found through what the player now holds.
    auto* box = dynamic_cast<Cardbox*>(Interaction()->GetGrabbedCardbox());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsOpened());
    EXPECT_EQ(box->GetProductsNumber(), 1);
    EXPECT_EQ(box->GetProductData(), Product(2));
    EXPECT_EQ(Env()->GetAllCardboxes().back(), box) << "the carried box is saved too";
}

}  // namespace
