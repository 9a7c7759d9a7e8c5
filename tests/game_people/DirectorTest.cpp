// The customer director: when customers and passers-by come, how many, with which looks
// and wishes, and the vehicle buyers.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "PeopleFixture.h"
#include "engine/random/Random.h"
#include "game/catalogue/VehicleProductData.h"
#include "game/store/boxes/Vehicle.h"
#include "support/NoticeRecorder.h"

using namespace game;

namespace {

// Checks who the customer director sends into a small simulated store, and when. Each test stocks
// cupboards or vehicle spots, opens the store and steps frames, then reads the director's shopper
// list, the customer objects in the scene and the log. The list and the objects are counted apart,
// because a customer can stand in the scene without being listed. Calling BuildPeople again sets
// the scene up anew, so goods and opening have to be repeated after it.
class CustomerDirector : public PeopleFixture {
protected:
    // A customer a frame, without waiting between them.
    void NoWaitBetweenCustomers() {
        Director()->baseClientsSpawnTime = 0;
        Director()->randomClientsSpawnTime = 0;
    }
    void AtNight() {
        // 72000 seconds is 20:00 (72000 / 3600 = 20). The time goes into the save before the scene
        // is built, so that the new clock starts at night.
        Saver()->SetDayTime(72000.f);
        Saver()->SaveData();
        BuildPeople();
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_EQ(Clock()->CurrentDayState(), DayStateType::Night);
    }
    // A vehicle spot holding one vehicle on sale, served from `standAt`.
    Vehicle* VehicleOnSale(const engine::Vec3& standAt) {
        Cupboard* spot = AddCupboard(standAt, 1, kVehicleSpot);
        const VehicleProductData* scooter = Catalogue::Main().GetVehicleProductData(500);
        ShopProduct* unit = ProductManager::Instance()->SpawnProduct(scooter);
        spot->Shelves()[0]->AddProduct(unit, nullptr, false, false);
        return unit->GetComponent<Vehicle>();
    }
    // Shoppers started with a wish range of n, by the director's log line.
    static int Started(const engine::LogCapture& log, int n) {
        // The leading space makes the whole number match: " 2" is not found at the end of a line
        // ending in "12".
        const std::string end = " " + std::to_string(n);
        return static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(), [&](const auto& l) {
            // The size check comes before the subtraction below, which would wrap around for a
            // line shorter than the ending.
            return l.text.rfind("Randomed: ", 0) == 0 && l.text.size() > end.size() &&
                   l.text.compare(l.text.size() - end.size(), end.size(), end) == 0;
        }));
    }
};

}  // namespace

TEST_F(CustomerDirector, NoCustomerComesToEmptyShelvesAndOneComesTheFrameAfterTheFirstUnit) {
    Cupboard* cup = AddCupboard({0, 0, 4});
    Open();
    Seconds(2.f);
    EXPECT_TRUE(People().empty());
    Stock(cup, kCereal, 1);
    // One frame is enough only if the empty seconds started no wait; a running wait of 10 to 15 s
    // would hold the customer back.
    Frames(1);
    ASSERT_EQ(Shoppers().size(), 1u) << "the customer timer never started, so nothing holds it back";
    EXPECT_EQ(Shoppers()[0]->CurrentDestination(), ClientDestionation::Shelf);
    EXPECT_EQ(Shoppers()[0]->nextCupboard.get(), Part(cup));
}

TEST_F(CustomerDirector, CustomersComeOnlyByDayIntoAnOpenStoreAlsoWhenAPaymentStarts) {
    // A payment starting while no shopper is listed hurries the next customer in, but
    // never at night or into a closed store.
    const auto goods = [this] { Stock(AddCupboard({0, 0, 4}), kCereal, 3); };
    // Goods are on the shelf, so the closed door is the only thing left to keep customers out.
    goods();
    Seconds(1.f);
    Director()->SpeedUpSpawnNextClient();
    EXPECT_TRUE(People().empty()) << "closed";

    AtNight();
    // The night scene is a new one, so it needs its own goods.
    goods();
    Open();
    Seconds(1.f);
    Director()->SpeedUpSpawnNextClient();
    EXPECT_TRUE(People().empty()) << "night";
    EXPECT_FALSE(Director()->HasShopingClients());

    // 28800 seconds is 08:00, back in the day.
    Saver()->SetDayTime(28800.f);
    Saver()->SaveData();
    BuildPeople();
    goods();
    Open();
    Frames(1);
    ASSERT_EQ(Shoppers().size(), 1u);
    // The next one would wait 10 to 15 s; with the shopper gone, a payment brings one now.
    Director()->ShoppingClients().clear();
    Director()->SpeedUpSpawnNextClient();
    EXPECT_EQ(Shoppers().size(), 1u);
    // Clearing the list did not remove the first customer's object, so two stand in the scene
    // while one is listed.
    EXPECT_EQ(People().size(), 2u);
}

TEST_F(CustomerDirector, AtMostFourShoppersAreInTheStoreEvenWithNoVehicleBuyers) {
    // Forty units in four places, so neither goods nor shelf space limits the number of shoppers.
    for (float x : {-3.f, -1.f, 1.f, 3.f}) Stock(AddCupboard({x, 0, 4}), kCereal, 10);
    NoWaitBetweenCustomers();
    Open();
    Seconds(1.f);
    EXPECT_EQ(Shoppers().size(), 4u);
    // People counts objects, so it would also show a fifth customer that was spawned but never
    // listed.
    EXPECT_EQ(People().size(), 4u) << "no fifth was made and thrown away";
    EXPECT_EQ(Director()->VehicleClientsCount(), 0);
    EXPECT_TRUE(Director()->HasShopingClients());
}

TEST_F(CustomerDirector, AShopperWantsUpToOneMoreProductThanThereAreKindsCappedByTheMaximum) {
    struct Case {
        int kinds, n;
    };
    // The range is the number of kinds plus two, capped at ten: 7 kinds give 9, while 8, 9 and 20
    // all give 10.
    for (const Case c : {Case{0, 2}, Case{1, 3}, Case{7, 9}, Case{8, 10}, Case{9, 10}, Case{20, 10}})
        EXPECT_EQ(ClientManager::WishRange(c.kinds, 10), c.n) << c.kinds;
    struct Draw {
        int n;
        float r;
        int wish;
    };
    // The rows fit 1 + floor(r * (n - 1)): for n = 10, r = 0.95 gives 1 + floor(8.55) = 9. The top
    // wish needs r to be exactly 1.
    for (const Draw d :
         {Draw{2, 0.f, 1}, Draw{2, 0.99f, 1}, Draw{2, 1.f, 2}, Draw{10, 0.f, 1}, Draw{10, 0.95f, 9}, Draw{10, 1.f, 10}})
        EXPECT_EQ(ClientManager::WishCount(d.n, d.r), d.wish) << d.n << " " << d.r;

    // In the store: only goods priced too high, then twenty kinds on sale.
    Cupboard* shelf = AddCupboard({-2, 0, 4}, 15);
    Cupboard* fridge = AddCupboard({2, 0, 4}, 5, 201);
    // Cereal stays in stock but no longer counts as a kind on sale, which gives the range for zero
    // kinds, 2.
    SetPrice(kCereal, 100.f);
    Stock(shelf, kCereal, 2);
    Open();
    // The capture has to exist before the frame that spawns the customer, or the line is missed.
    engine::LogCapture log;
    Frames(1);
    EXPECT_EQ(Started(log, 2), 1) << "n = 2 when no kind is on sale at a price customers take";
    ASSERT_EQ(Shoppers().size(), 1u);
    EXPECT_EQ(Shoppers()[0]->maxWents, 1);
    // At this price cereal counts again, as one of the twenty kinds.
    SetPrice(kCereal, 2.f);
    // Shelf 0 already holds the cereal; the fourteen other kinds fill shelves 1 to 14, and the
    // fridge adds five.
    int shelfIndex = 1;
    for (int id : {2, 3, 4, 5, 6, 7, 8, 20, 21, 22, 100, 101, 102, 103}) Stock(shelf, id, 1, shelfIndex++);
    for (int i = 0; i < 5; ++i) Stock(fridge, 9 + i, 1, i);
    ASSERT_EQ(Shop()->GetAvailableProducts().size(), 20u);
    // The wish is random, so it is drawn three times. The list is cleared each time because a
    // payment hurries a customer in only when no shopper is listed.
    for (int i = 0; i < 3; ++i) {
        log.Clear();
        Director()->ShoppingClients().clear();
        Director()->SpeedUpSpawnNextClient();
        ASSERT_EQ(Shoppers().size(), 1u);
        EXPECT_EQ(Started(log, 10), 1);
        EXPECT_GE(Shoppers()[0]->maxWents, 1);
        // Nine, not ten, since a wish of ten would take a draw of exactly 1.
        EXPECT_LE(Shoppers()[0]->maxWents, 9);
    }
}

TEST_F(CustomerDirector, ACustomerWithNoShelfInReachIsNotRebuiltEveryFrame) {
    // The only goods stand behind the back wall, out of every customer's reach.
    Stock(AddCupboard({0, 0, -3}), kCereal, 3);
    // With the normal wait gone, only the pause after a failed try can limit the number of tries.
    NoWaitBetweenCustomers();
    Open();
    engine::LogCapture log;
    Seconds(2.5f);
    EXPECT_TRUE(People().empty());
    // A try logs its wish line even when the customer does not stay, so the log shows tries that
    // the scene does not.
    const int tries = log.Count("Randomed: ");
    EXPECT_GE(tries, 2);
    EXPECT_LE(tries, 4) << "one try a second, not one a frame";
    // Goods in reach end the wait at once.
    Stock(AddCupboard({0, 0, 4}), kPasta, 1);
    Frames(1);
    EXPECT_EQ(Shoppers().size(), 1u);
}

TEST_F(CustomerDirector, LooksAreDealtEachOnceBeforeAnyAgainAndAnEmptyBagSpawnsNobody) {
    ClientSpawner* spawner = Director()->ClientSpawner.get();
    spawner->ProhibitedClientTemplatesIndices = {1};
    // Emptying the bag forces a refill under the new ban; looks put in earlier could still include
    // the banned one.
    spawner->randomizedClients.clear();
    std::vector<int> dealt;
    for (int i = 0; i < 6; ++i) {
        int look = -1;
        engine::GameObject* person = spawner->SpawnNextClient(look);
        ASSERT_NE(person, nullptr);
        EXPECT_EQ(person->transform()->parent(), scene->Find("People/Clients")->transform());
        dealt.push_back(look);
        engine::Destroy(person);
    }
    // Two of the three looks are allowed, so each pair of spawns is one full bag. Sets are
    // compared because the order within a bag may vary.
    for (size_t i = 0; i < dealt.size(); i += 2)
        EXPECT_EQ((std::set<int>{dealt[i], dealt[i + 1]}), (std::set<int>{0, 2})) << "round " << i / 2;

    spawner->ProhibitedClientTemplatesIndices = {0, 1, 2};
    spawner->randomizedClients.clear();
    Stock(AddCupboard({0, 0, 4}), kCereal, 3);
    NoWaitBetweenCustomers();
    Open();
    engine::LogCapture log;
    Seconds(1.f);
    EXPECT_TRUE(People().empty());
    // A whole second of frames without spawn waits logs a single line, so the failure is not
    // repeated every frame.
    EXPECT_EQ(log.Count("no look to spawn a person with"), 1);
    EXPECT_NE(spawner->SpawnClient(2), nullptr) << "a look can still be asked for by its index";
}

TEST_F(CustomerDirector, PassersByComeEveryTenToFifteenSecondsByDayOnly) {
    ASSERT_EQ(Citizens(), 1) << "the first came on the first day frame";
    // Stays negative if nobody comes within 16 seconds, which then fails the lower bound.
    float second = -1;
    for (int i = 0; i < 16 * 60 && second < 0; ++i) {
        Frames(1);
        if (Citizens() == 2) second = static_cast<float>(i + 1) * kDt;
    }
    // The arrival is seen only at whole frames, hence the frame or two of slack at the bounds.
    EXPECT_GE(second, 10.f - kDt);
    EXPECT_LE(second, 15.f + 2 * kDt);

    AtNight();
    // Longer than the longest wait of 15 s, so a passer-by due at night would have shown up.
    Seconds(20.f);
    EXPECT_EQ(Citizens(), 0);
}

TEST_F(CustomerDirector, LeavingAlwaysRaisesTheNoticeAlsoForAClientInNoList) {
    int look = -1;
    // Spawning alone lists nobody; this client was never handed to AddShoppingClient.
    auto* stranger = Director()->ClientSpawner->SpawnNextClient(look)->GetComponent<StoreClient>();
    testing_support::NoticeRecorder finished(Director()->OnClientFinished);
    Director()->LeaveShop(stranger);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.last<0>(), stranger);
    EXPECT_EQ(stranger->CurrentDestination(), ClientDestionation::Exit);
}

TEST_F(CustomerDirector, VehicleBuyersComeOnlyWithoutOrdinaryGoodsOneAVehicleTheLastFirst) {
    Vehicle* first = VehicleOnSale({-2, 0, 4});
    // Added second, so it stands later in the store's list and gets its buyer first.
    Vehicle* last = VehicleOnSale({2, 0, 4});
    NoWaitBetweenCustomers();
    Open();
    testing_support::NoticeRecorder counted(ClientManager::VehicleClientsCountChanged);
    Frames(1);
    ASSERT_EQ(Director()->VehicleClientsCount(), 1);
    StoreClient* buyer = last->buyer.get();
    ASSERT_NE(buyer, nullptr) << "the last qualifying vehicle of the store's list";
    EXPECT_EQ(buyer->TargetVehicle.get(), last);
    EXPECT_EQ(buyer->CurrentDestination(), ClientDestionation::Vehicle);
    // More frames than the one remaining vehicle needs, so a third buyer would show in the count.
    Frames(5);
    EXPECT_EQ(Director()->VehicleClientsCount(), 2);
    EXPECT_TRUE(first->HaveBuyer());
    EXPECT_TRUE(Part(Shop()->cupboards[0].get())->Cupboard->blockMoving) << "a buyer's spot cannot be moved";
    EXPECT_EQ(counted.count(), 2);
    // Vehicle buyers are kept out of the shopper list, yet HasShopingClients below still counts
    // them.
    EXPECT_TRUE(Shoppers().empty());
    EXPECT_FALSE(buyer->ClientModel()->ShoppingBag->activeSelf()) << "buyers carry no bag";
    EXPECT_TRUE(Director()->HasShopingClients());
}
