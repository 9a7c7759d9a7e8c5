// The service kinds of the game: the worker hire's price table, the two box clean-ups and
// what a kill after them leaves, and the checks the service content passes at load.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "ServicesFixture.h"
#include "game/people/workers/WorkerBrainProviderCashier.h"
#include "game/store/boxes/Cardbox.h"
#include "game/store/services/CashierWorkerService.h"
#include "game/store/services/MoveCardboxesToWarehouse.h"
#include "game/store/services/RemoveEmptyCardboxesService.h"
#include "game/store/services/StoreServiceCatalogue.h"
#include "support/FreshGame.h"

using namespace game;

namespace {

// Checks the price rule of a worker hire, the loading of service definitions and the two box
// clean-ups. Price rows and JSON entries are plain data run through the real classes, so a new
// rule mostly needs a new row. The box tests lay boxes on the floor of a small built store, run a
// service directly without the services manager, and compare the warehouse stock with the boxes
// left. The last test also rebuilds the store from disk, where the order of saving, flushing and
// moving decides what it finds.
struct PriceCase {
    int dayPrice, days, price, discount;
};

}  // namespace

TEST(WorkerServicePrice, EveryDayAfterTheFirstCostsOneLessUpToSevenDaysAndNeverLessThanTheDayPrice) {
    // The price is days times the day price, less one for each day after the first: 7 days at 10
    // give 70 - 6 = 64. Nine days cost the same as seven, and zero or negative days count as one.
    // At 1 a day, 4 days give 4 - 3 = 1, so the price never drops under the day price.
    for (const PriceCase c : {PriceCase{10, 1, 10, 0}, PriceCase{10, 2, 19, 1}, PriceCase{10, 7, 64, 6},
                              PriceCase{10, 9, 64, 6}, PriceCase{10, 0, 10, 0}, PriceCase{10, -2, 10, 0},
                              PriceCase{1, 1, 1, 0}, PriceCase{1, 4, 1, 3}, PriceCase{1, 7, 1, 6},
                              // A free hire stays free instead of paying the player for longer ones.
                              PriceCase{0, 1, 0, 0}, PriceCase{0, 7, 0, 0}, PriceCase{-5, 3, 0, 0}}) {
        CashierWorkerService s;
        s.Price = c.dayPrice;
        // No row expects -1, so a GetPrice that left its out parameter unset would fail here.
        int discount = -1;
        EXPECT_EQ(s.GetPrice(c.days, discount), c.price) << c.dayPrice << " a day for " << c.days;
        EXPECT_EQ(discount, c.discount) << c.dayPrice << " a day for " << c.days;
    }
}

TEST(StoreServiceContent, TheGameServicesLoadAndUnsoundAssetsAreLeftOut) {
    const StoreServiceCatalogue& game = StoreServiceCatalogue::Main();
    // The streamed message is only evaluated when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(game.Problems().empty()) << game.Problems().front();
    // The cast gives null both for a missing asset and for one of another kind, and the ASSERT
    // below stops the test before either is dereferenced.
    const auto* cashier = dynamic_cast<CashierWorkerService*>(game.Get("Service_CashierHire"));
    ASSERT_NE(cashier, nullptr);
    EXPECT_EQ(cashier->ServiceType, StoreServiceType::TimeBasedService);
    const auto* brain = dynamic_cast<const WorkerBrainProviderCashier*>(cashier->brainProvider.get());
    ASSERT_NE(brain, nullptr);
    EXPECT_FLOAT_EQ(brain->_actionTickDelay, 0.1f);
    EXPECT_FLOAT_EQ(brain->_collectPaymentActionDelay, 2.f);

    // Only the first entry is sound. The others fail for a reason of their own: a clean-up marked
    // as time based, a hire without a brain, a negative price, an ID already taken by the first
    // entry, no ID, an unknown kind and an unknown service type.
    const auto loaded = StoreServiceCatalogue::FromJson(nlohmann::json::parse(R"([
        {"name": "Sound", "kind": "RemoveEmptyCardboxesService", "ServiceID": "a", "Price": 5, "ServiceType": "Instant"},
        {"name": "TimedCleanUp", "kind": "MoveCardboxesToWarehouse", "ServiceID": "b", "ServiceType": "TimeBasedService"},
        {"name": "Brainless", "kind": "CashierWorkerService", "ServiceID": "c", "ServiceType": "TimeBasedService"},
        {"name": "Paying", "kind": "RemoveEmptyCardboxesService", "ServiceID": "d", "Price": -3},
        {"name": "Twice", "kind": "RemoveEmptyCardboxesService", "ServiceID": "a"},
        {"name": "Nameless", "kind": "RemoveEmptyCardboxesService"},
        {"name": "Odd", "kind": "Teleporter", "ServiceID": "e"},
        {"name": "BadKind", "kind": "RemoveEmptyCardboxesService", "ServiceID": "f", "ServiceType": "Sometimes"}])"));
    ASSERT_EQ(loaded->All().size(), 1u);
    EXPECT_EQ(loaded->All()[0]->AssetName(), "Sound");
    for (const char* name : {"TimedCleanUp", "Brainless", "Paying", "Twice", "Nameless", "Odd", "BadKind"}) {
        bool reported = false;
        // rfind with position 0 matches only at the start, so a problem has to begin with the
        // asset's name; a mention further on in the text does not count.
        for (const auto& p : loaded->Problems()) reported = reported || p.rfind(name, 0) == 0;
        EXPECT_TRUE(reported) << name;
    }
}

namespace {

class BoxCleanUps : public ServicesFixture {
protected:
    // A product without a warehouse entry counts as zero, so callers need not tell a missing entry
    // from an empty one.
    int Stock(int id) {
        for (const auto& p : Saver()->GetWarehouseProducts())
            if (p.ProductId == id) return p.ProductCount;
        return 0;
    }
    // The reference turns false once the box is destroyed, so it is tested first; a box still on
    // its way out already counts as gone.
    static bool Gone(const engine::Ref<Cardbox>& box) { return !box || box->IsLeavingFloor(); }
};

}  // namespace

TEST_F(BoxCleanUps, BoxesOfGoodsGoToTheWarehouseButNotTheCarriedOneNorTheEmptyOnes) {
    MoveCardboxesToWarehouse move;
    // CanRun is asked again after each box is added, so that every kind that must not count is
    // seen alone before the two real candidates arrive.
    EXPECT_FALSE(move.CanRun()) << "no box";
    const engine::Ref<Cardbox> empty(GoodsBox(2, 0, {0, 0.3f, 2}));
    EXPECT_FALSE(move.CanRun()) << "only an empty box";
    const engine::Ref<Cardbox> carried(GoodsBox(4, 6, {1, 0.3f, 2}));
    carried->Grab(true);
    EXPECT_FALSE(move.CanRun()) << "only a carried full box";
    const engine::Ref<Cardbox> a(GoodsBox(1, 5, {-1, 0.3f, 2}));
    const engine::Ref<Cardbox> b(GoodsBox(1, 3, {-2, 0.3f, 2}));
    EXPECT_TRUE(move.CanRun());

    // Only a and b qualify, and their 5 + 3 units make the 8 expected in the warehouse.
    move.StartService();
    EXPECT_EQ(Stock(1), 8) << "two boxes of one product add up in one entry";
    EXPECT_EQ(Stock(4), 0);
    EXPECT_TRUE(Gone(a) && Gone(b));
    EXPECT_FALSE(Gone(carried));
    EXPECT_EQ(carried->GetProductsNumber(), 6);
    EXPECT_FALSE(Gone(empty));
    EXPECT_EQ(Saver()->LoadCardboxes().size(), 2u) << "the list leaves out the boxes on their way out";
    // Half a second is enough for the leaving box to be destroyed, which turns the reference
    // itself false.
    Seconds(0.5f);
    EXPECT_FALSE(a);
    EXPECT_FALSE(move.CanRun());
}

TEST_F(BoxCleanUps, EmptyBoxesAreRemovedButNotTheCarriedOne) {
    RemoveEmptyCardboxesService clear;
    const engine::Ref<Cardbox> full(GoodsBox(1, 3, {0, 0.3f, 2}));
    const engine::Ref<Cardbox> carried(GoodsBox(2, 0, {1, 0.3f, 2}));
    carried->Grab(true);
    // The floor holds one full box and one empty box in the player's hands, so there is nothing to
    // clear yet.
    EXPECT_FALSE(clear.CanRun());
    const engine::Ref<Cardbox> empty(GoodsBox(3, 0, {-1, 0.3f, 2}));
    EXPECT_TRUE(clear.CanRun());
    clear.StartService();
    EXPECT_TRUE(Gone(empty));
    EXPECT_FALSE(Gone(carried));
    EXPECT_FALSE(Gone(full));
    EXPECT_EQ(Saver()->LoadCardboxes().size(), 2u);
}

TEST_F(BoxCleanUps, AReloadAfterTheMoveNeitherLosesNorDuplicatesUnits) {
    struct Case {
        const char* what;
        bool saveBeforeKill;
        int stock, boxes;
    };
    // Both cases start from 5 + 4 = 9 units in two boxes. Without a save the disk still has both
    // boxes and no stock; with one it has 9 in stock and no box. A mix of the two would lose or
    // double units.
    for (const Case c : {Case{"killed before any save", false, 0, 2}, Case{"killed after a forced save", true, 9, 0}}) {
        testing_support::StartFreshGame(folder.path());
        // The folder is emptied so that the second case does not start from the save the first one
        // left.
        for (const auto& e : std::filesystem::directory_iterator(folder.path())) std::filesystem::remove_all(e.path());
        Build(AddManagers);
        GoodsBox(1, 5, {-1, 0.3f, 2});
        GoodsBox(1, 4, {-2, 0.3f, 2});
        // The boxes are written and flushed before the move, which gives the disk a known state to
        // fall back to.
        Env()->SaveCardboxes(true);
        Saver()->FlushPendingSave();
        MoveCardboxesToWarehouse().StartService();
        // The move alone leaves nothing for the flush below to write. Changing the dollars asks
        // for a save, and that save carries the new stock and the shorter box list together.
        if (c.saveBeforeKill) Saver()->IncreaseDollars(1);
        Saver()->FlushPendingSave();
        Build(AddManagers);  // the next launch reads what reached the disk
        Env()->LoadCardboxes();
        int units = 0;
        for (auto* box : Env()->GetAllCardboxes()) units += box->GetProductsNumber();
        EXPECT_EQ(Stock(1), c.stock) << c.what;
        EXPECT_EQ(FloorBoxes(), c.boxes) << c.what;
        // Counting units in both places catches a loss or a duplicate even if the split between
        // them changes.
        EXPECT_EQ(Stock(1) + units, 9) << c.what;
    }
}
