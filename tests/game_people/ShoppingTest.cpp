// A customer's tour of the shelves: the walk, the turn, taking a unit at the price of that
// moment into the bag, the too-expensive bubble, going on or leaving.
#include <gtest/gtest.h>

#include "PeopleFixture.h"

using namespace game;

namespace {

class Shopping : public PeopleFixture {
protected:
    // A customer sent by hand (the store stays closed, so the director sends nobody else).
    StoreClient* Customer() {
        int look = -1;
        engine::GameObject* go = Director()->ClientSpawner->SpawnNextClient(look);
        auto* c = go->GetComponent<StoreClient>();
        Director()->ShoppingClients().emplace_back(c);
        return c;
    }
    bool Listed(StoreClient* c) {
        const auto& list = Director()->ShoppingClients();
        return std::find(list.begin(), list.end(), engine::Ref<StoreClient>(c)) != list.end();
    }
};

}  // namespace

TEST_F(Shopping, AUnitIsTakenAtThePriceOfThatMomentCarriedToTheBagAndPaidForAtTheCheckout) {
    Checkout* till = AddCheckout({3, 0, 1});
    Cupboard* cup = AddCupboard({0, 0, 4});
    Stock(cup, kCereal, 2);
    SetPrice(kCereal, 3.f);
    Director()->maxBoughtProducts = 1;  // a wish of one
    Open();
    Frames(1);
    ASSERT_EQ(Shoppers().size(), 1u);
    StoreClient* c = Shoppers()[0];
    EXPECT_TRUE(c->ClientModel()->ShoppingBag->activeSelf());
    SetPrice(kCereal, 2.5f);  // dropped while the customer walks: taken at the new price
    ASSERT_TRUE(RunUntil([&] { return !c->BoughtProducts().empty(); }, 10.f));
    EXPECT_LT(glm::distance(c->transform()->position(), Part(cup)->ClientPosition->transform()->position()), 0.2f);
    ShopProduct* unit = c->BoughtProducts()[0];
    EXPECT_EQ(c->ProductsData()[0], Product(kCereal));
    EXPECT_EQ(cup->Shelves()[0]->Products().size(), 1u);
    EXPECT_FALSE(unit->CanInteract) << "a taken unit cannot be scanned or picked";
    SetPrice(kCereal, 9.f);
    EXPECT_FLOAT_EQ(unit->GetCurrentPrice(), 2.5f);
    // The turn was nothing (it arrived facing the shelf): 1 s to the hand, 1 s more to the bag.
    Seconds(0.95f);
    EXPECT_NE(unit->transform()->parent(), c->HandProductPos->transform());
    Seconds(0.1f);
    EXPECT_EQ(unit->transform()->parent(), c->HandProductPos->transform());
    Seconds(1.f);
    EXPECT_EQ(unit->GetLocation(), ShopProduct::Location::InClientBag);
    Seconds(0.25f);
    EXPECT_FALSE(unit->gameObject()->activeSelf()) << "hidden in the bag";
    EXPECT_EQ(c->CurrentDestination(), ClientDestionation::Checkout);
    EXPECT_TRUE(till->ClientExist(c));
    EXPECT_EQ(c->checkout.get(), till);
}

TEST_F(Shopping, AtTwiceTheMarketPriceNothingIsTakenTheBubbleSaysSoAndTheCustomerLeaves) {
    Cupboard* cup = AddCupboard({0, 0, 4});
    Stock(cup, kCereal, 2);
    const ProductData* cereal = Product(kCereal);
    SetPrice(kCereal, cereal->AffordableFactor() * cereal->MarketPrice());
    StoreClient* c = Customer();
    ASSERT_TRUE(c->GoToFirstCupboard(Part(cup), 3));
    ASSERT_TRUE(RunUntil([&] { return !Bubbles(c).empty(); }, 10.f));
    EXPECT_EQ(Bubbles(c)[0], "<color=red>" + cereal->ProductProducerName() + " " + cereal->ProductClassName() +
                                 " is too expensive </color> here");
    EXPECT_EQ(cup->Shelves()[0]->Products().size(), 2u);
    EXPECT_TRUE(c->BoughtProducts().empty());
    Seconds(2.9f);
    EXPECT_TRUE(Listed(c));
    Seconds(0.2f);
    EXPECT_FALSE(Listed(c)) << "nothing taken: it leaves at the first part that offers nothing";
    EXPECT_EQ(c->CurrentDestination(), ClientDestionation::Exit);
    Seconds(0.8f);
    EXPECT_EQ(Bubbles(c).size(), 1u);
    Seconds(0.4f);
    EXPECT_TRUE(Bubbles(c).empty()) << "the bubble shrinks away 4 s after it came";
}

TEST_F(Shopping, WithUnitsInTheBagAPartOfferingNothingOnlyCostsAVisit) {
    Checkout* till = AddCheckout({3, 0, 1});
    Cupboard* cheap = AddCupboard({-2, 0, 4});
    Cupboard* dear = AddCupboard({2, 0, 4});
    Stock(cheap, kCereal, 1);
    Stock(dear, kPasta, 3);
    SetPrice(kPasta, 50.f);
    StoreClient* c = Customer();
    ASSERT_TRUE(c->GoToFirstCupboard(Part(cheap), 3));
    // The cheap part is empty once its unit is taken, so the next visits go to the dear one.
    ASSERT_TRUE(RunUntil([&] { return !Bubbles(c).empty(); }, 15.f));
    EXPECT_EQ(c->BoughtProducts().size(), 1u);
    EXPECT_EQ(c->doneWents, 2);
    Seconds(2.9f);
    EXPECT_EQ(c->doneWents, 2) << "the next step waits 3 s";
    Seconds(0.2f);
    EXPECT_EQ(c->doneWents, 3) << "the same part again, as it still holds units";
    EXPECT_EQ(c->CurrentDestination(), ClientDestionation::Shelf);
    ASSERT_TRUE(RunUntil([&] { return c->CurrentDestination() == ClientDestionation::Checkout; }, 10.f));
    EXPECT_EQ(c->doneWents, 3) << "three visits for a wish of three";
    EXPECT_TRUE(till->ClientExist(c));
}

TEST_F(Shopping, ADriversWishGrowsWithTheStoreLevel) {
    struct Case {
        int level, cap;
    };
    for (const Case k : {Case{0, 2}, Case{1, 2}, Case{2, 3}, Case{4, 3}, Case{5, 4}, Case{9, 4}, Case{10, 5},
                         Case{19, 5}, Case{20, 9}, Case{60, 9}})
        EXPECT_EQ(StoreClient::DriverWishCap(k.level), k.cap) << k.level;
}
