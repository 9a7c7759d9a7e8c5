// The delivery queue and the delivery boxes in a small store: waiting times, the saved
// queue across a start, and what a box holds and shows.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/random/Random.h"
#include "game/catalogue/ProductData.h"
#include "game/save/CartEntry.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/FurnitureData.h"
#include "game/store/boxes/Cardbox.h"
#include "game/store/boxes/CardboxFurniture.h"
#include "game/store/shelves/Cupboard.h"
#include "game/store/orders/OrdersManager.h"
#include "game/store/shelves/ShopProduct.h"
#include "game_store/StoreFixture.h"

using namespace game;

namespace {

// The queue lives in two places, the manager in the scene and the saver's tables. SetUp clears
// both, while Rebuild replaces only the scene and so plays a new start on the same save.
class Orders : public StoreFixture {
protected:
    void SetUp() override {
        testing_support::StartFreshGame(folder.path());
        Rebuild();
    }
    // The new manager starts with its queue not loaded, and InitOrders has to be called before it
    // accepts or counts down anything.
    void Rebuild() {
        Build([](nlohmann::json& j) {
            j["objects"].push_back({{"name", "OrdersManager"}, {"components", {{{"type", "OrdersManager"}}}}});
        });
    }
    // Fetches the instance on each call, so it is the new manager that answers after a Rebuild.
    OrdersManager& Queue() { return *OrdersManager::Instance(); }
    static std::shared_ptr<CartEntry> Line(int id, int boxes) {
        return std::make_shared<CartEntry>(Product(id), boxes);
    }
};

TEST_F(Orders, TheUpperBoundGrowsByHalfAMinuteAnOrderUpToThreeMinutes) {
    // The bound is 5 + 30 seconds for each order done: 155 after five. After six it would be 185,
    // so the cap of 180 takes over.
    const float expected[] = {5, 35, 65, 95, 125, 155, 180, 180};
    for (int done = 0; done < 8; ++done) EXPECT_FLOAT_EQ(Queue().AwaitUpperBound(done), expected[done]) << done;
}

TEST_F(Orders, NewLinesWaitBehindTheQueuedOnes) {
    Queue().InitOrders();
    Queue().AddOrders({Line(1, 1)});
    // A fixed time replaces the drawn one, so the ranges below can be worked out exactly.
    Queue().orders[0]->SetOrderTime(40.f);
    // With one order done the upper bound is 35, so each new line draws a wait between 5 and 35
    // seconds.
    Saver()->IncreaseOrders(1);  // the second purchase of the game: up to 35 s a line
    engine::Random::Seed(3);
    Queue().AddOrders({Line(2, 1), Line(3, 1)});
    ASSERT_EQ(Queue().orders.size(), 3u);
    const float second = Queue().orders[1]->RemainingOrderTime();
    const float third = Queue().orders[2]->RemainingOrderTime();
    // The wait is added to that of the line before it: the second lies between 40 + 5 and 40 + 35.
    // The third starts from the second in the same way, so a later line cannot overtake an earlier
    // one.
    EXPECT_GE(second, 45.f);
    EXPECT_LE(second, 75.f);
    EXPECT_GE(third, second + 5.f);
    EXPECT_LE(third, second + 35.f);
}

TEST_F(Orders, TheSavedQueueIsLeftAloneUntilLoadedAndUnknownProductsAreDropped) {
    Queue().InitOrders();
    Queue().AddOrders({Line(1, 2)});
    Queue().orders[0]->SetOrderTime(40.f);
    Queue().SaveData(true);
    // A line of a product the catalogue no longer has, as an old save may hold.
    Saver()->data.Add(DataSaver::ordersTable, DataSaver::ordersListEntry, std::string(DataSaver::orderKey) + "1",
                      nlohmann::json{{"productType", 0}, {"productId", 9999}, {"amount", 1}, {"remainingOrderTime", 60}}
                          .get<CartEntry>());
    *Saver()->data.Get<int>(DataSaver::ordersTable, DataSaver::ordersTable, DataSaver::CurrentOrdersNumber) = 2;
    // The stored count was raised to 2 along with the added entry, since the count says how many
    // lines belong to the queue.
    Saver()->SaveData();
    // Reads the count from the saver's data and not from the manager, so it shows what a save has
    // done to the stored queue.
    const auto savedLines = [this] {
        return *Saver()->data.Get<int>(DataSaver::ordersTable, DataSaver::ordersTable, DataSaver::CurrentOrdersNumber);
    };

    Rebuild();
    // A timed or focus-loss save and a catch-up before the start-up order loads the queue.
    Queue().SaveData(false);
    // A manager that has not loaded yet has an empty list. If it saved that, the orders the player
    // paid for would be lost.
    Queue().SaveData(true);
    // A catch-up of 1000 seconds would finish the line of 40 seconds if it ran. The 40 seconds
    // found after loading show that it was ignored.
    Queue().UpdateOrders(1000.f);
    EXPECT_FALSE(Queue().IsLoaded());
    EXPECT_EQ(savedLines(), 2) << "the paid orders are still in the save";

    // Loading drops the line whose product 9999 is not in the catalogue and writes the shorter
    // list back, so the stored count falls from 2 to 1.
    Queue().InitOrders();
    ASSERT_EQ(Queue().orders.size(), 1u);
    EXPECT_EQ(Queue().orders[0]->ProductId(), 1);
    EXPECT_FLOAT_EQ(Queue().orders[0]->RemainingOrderTime(), 40.f);
    EXPECT_EQ(savedLines(), 1) << "the list is saved without the unknown line";
    Queue().UpdateOrders(30.f);
    EXPECT_FLOAT_EQ(Queue().orders[0]->RemainingOrderTime(), 10.f);
}

TEST_F(Orders, EachTickTakesOneSecondOffEveryLineAndDeliversInQueueOrder) {
    Queue().InitOrders();
    Queue().AddOrders({Line(1, 1), Line(3, 2), Line(2, 1)});
    // The times are chosen so that the first two lines run out on the same tick and the third
    // outlives it by half a second.
    Queue().orders[0]->SetOrderTime(2.f);
    Queue().orders[1]->SetOrderTime(2.f);
    Queue().orders[2]->SetOrderTime(2.5f);
    Seconds(2.1f);  // two ticks (the frame clock passed 1 s twice)
    ASSERT_EQ(Queue().orders.size(), 1u);
    EXPECT_FLOAT_EQ(Queue().orders[0]->RemainingOrderTime(), 0.5f);
    // Each line delivers as many boxes as it was ordered with: one for product 1 and two for
    // product 3. The last line still has 2.5 - 2 = 0.5 seconds to go.
    EXPECT_EQ(FloorBoxes(), 3);
    Queue().SpeedUpCurrentOrder();
    EXPECT_TRUE(Queue().orders.empty());
    EXPECT_EQ(FloorBoxes(), 4);
    // With an empty queue the call has to do nothing, so the number of boxes stays at four.
    Queue().SpeedUpCurrentOrder();  // nothing is running
    EXPECT_EQ(FloorBoxes(), 4);
}

// ---- boxes -------------------------------------------------------------------------------------

using Boxes = StoreFixture;

// Counts the spots that really hold a unit, apart from the number the box reports. The true
// includes inactive objects, as the units of a closed box are hidden.
int UnitsAt(const Cardbox& box) {
    int n = 0;
    for (const auto& spot : box.spots)
        if (spot && spot->GetComponentInChildren<ShopProduct>(true)) ++n;
    return n;
}

TEST_F(Boxes, ABoxHoldsNoMoreUnitsThanItHasSpots) {
    // Twenty units are asked for and twelve fit, so the surplus is dropped and the box reports
    // what it really holds.
    Cardbox* full = GoodsBox(1, 20, {0, 0.3f, -2});
    ASSERT_TRUE(full);
    EXPECT_EQ(full->GetSpotsNumber(), 12);
    EXPECT_EQ(full->GetProductsNumber(), 12);
    Cardbox* some = GoodsBox(1, 5, {1, 0.3f, -2});
    EXPECT_EQ(some->GetProductsNumber(), 5);
    EXPECT_EQ(UnitsAt(*some), 5);
    // Spots are filled from index 0 without gaps, so five units leave the sixth spot empty.
    EXPECT_FALSE(some->spots[5]->GetComponentInChildren<ShopProduct>(true));
}

TEST_F(Boxes, TheUnitsHideWithTheLidUnlessTheBoxOpensAgain) {
    Cardbox* box = GoodsBox(1, 3, {0, 0.3f, -2});
    const auto visible = [box] { return box->products[0]->gameObject()->activeSelf(); };
    EXPECT_FALSE(visible());
    EXPECT_EQ(box->GetInfo(Interaction()), "Open the box");
    box->Open();
    EXPECT_TRUE(visible());
    box->Close();
    // Reopened at 0.3 seconds, before the hiding is due. The wait after that runs well past the
    // due time, so a hiding that was not cancelled would show.
    Seconds(0.3f);
    box->Open();
    Seconds(0.5f);
    EXPECT_TRUE(visible()) << "reopening cancels the hiding";
    box->Close();
    // The units are still there 0.4 seconds after closing and gone at 0.6, so they stay visible
    // while the lid comes down.
    Seconds(0.4f);
    EXPECT_TRUE(visible());
    Seconds(0.2f);
    EXPECT_FALSE(visible());
    EXPECT_TRUE(box->CanMoveToWarehouse());
}

TEST_F(Boxes, AGoodsBoxInAProhibitedZoneGoesBackToTheSafeArea) {
    // The scene is built again with the zone in it. The zone reaches from 3 to 5 in x and from -5
    // to -3 in z, so the box below starts in its middle.
    Build([](nlohmann::json& j) {
        j["objects"].push_back(nlohmann::json::parse(R"({"name": "Zone", "position": [4, 0.5, -4],
            "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 1, 2]},
                           {"type": "CardboxProhibitTrigger"}]})"));
    });
    Cardbox* box = GoodsBox(1, 2, {4, 0.3f, -4});
    // Gives the trigger a few frames to notice the box and move it.
    Frames(3);
    const engine::Vec3 at = box->transform()->position();
    // The safe area of the fixture's spawner runs from (-3, 0.4, -1) to (-2, 0.6, 1).
    EXPECT_GE(at.x, -3.01f);
    // The limits are 0.01 wider than the area, to allow for rounding and a little movement.
    EXPECT_LE(at.x, -1.99f);
    EXPECT_GE(at.z, -1.01f);
    EXPECT_LE(at.z, 1.01f);
}

TEST_F(Boxes, AFurnitureBoxGivesOnePieceHoweverOftenItOpens) {
    const FurnitureData* shelf = Catalogue::Main().GetFurnitureData(200);
    ASSERT_TRUE(shelf);
    // Counts the cupboards in the whole scene, so a second piece would be noticed wherever it came
    // out.
    const auto pieces = [this] { return scene->FindObjectsOfType<Cupboard>().size(); };
    auto* box = dynamic_cast<CardboxFurniture*>(Env()->SpawnCardbox(shelf->CardboxModel(), shelf, 1));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetInfo(Interaction()), "Open the box to place a new piece of furniture");
    box->Open();
    Frames(2);
    // Closed and opened again while the first opening is still under way. The piece must be given
    // out once, neither lost by the closing nor doubled by the second opening.
    box->Close();
    box->Open();
    Seconds(0.6f);
    EXPECT_EQ(pieces(), 1u);
    EXPECT_EQ(box->GetInfo(Interaction()), "Throw the box in the trash");

    // Saved after its piece came out: it opens, and nothing comes out of it.
    auto* empty = dynamic_cast<CardboxFurniture*>(Env()->SpawnCardbox(shelf->CardboxModel(), shelf, 0));
    // An amount of zero is a box already used up. It has to open all the same, so that the player
    // can throw it away.
    empty->Open();
    Seconds(0.6f);
    EXPECT_TRUE(empty->IsOpened());
    EXPECT_EQ(pieces(), 1u);
    EXPECT_TRUE(empty->CanBeTrashed());
}

TEST(BoxJump, AUnitJumpsHigherFromALowBox) {
    // The second number of each pair is the part of the jump due to the height of the box, and the
    // 0.1 passed in is added to it. A box at 0.4 gives 0.5; from 1.2 upwards that part stays at
    // zero and does not turn negative, leaving 0.1.
    const std::vector<std::pair<float, float>> heights = {{0.4f, 0.4f}, {1.2f, 0.f}, {1.5f, 0.f}, {2.f, 0.f}};
    for (const auto& [boxHeight, first] : heights)
        EXPECT_FLOAT_EQ(Cardbox::PlaceJumpHeight(boxHeight, 0.1f), first + 0.1f) << boxHeight;
}

}  // namespace
