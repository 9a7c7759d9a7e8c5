// The computer store as the player uses it in the game scene: the tabs and their cards,
// the cart and its purchase into timed deliveries, licences, sections and the
// next-delivery pop-up.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/View.h"
#include "engine/ui/Text.h"
#include "engine/core/Log.h"
#include "game/ads/AdvertisingManager.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/ProductData.h"
#include "game/catalogue/ProductLicenseData.h"
#include "game/catalogue/SectionData.h"
#include "game/save/CartEntry.h"
#include "game/store/boxes/Cardbox.h"
#include "game/store/premises/Environment.h"
#include "game/store/premises/Store.h"
#include "game/ui/screens/NextDeliveryScreen.h"
#include "game/ui/shop/BaseProductEntry.h"
#include "game/ui/shop/BuyableListView.h"
#include "game/ui/shop/CartControll.h"
#include "game/ui/shop/LicenseStoreEntry.h"
#include "game/ui/shop/ProductStoreView.h"
#include "game/ui/shop/SectionBuyEntry.h"
#include "ShopFixture.h"

using namespace game;

namespace {

// Drives the shop through its own cards and buttons and reads results from labels, the save data,
// the order queue and the recorded sounds. Played() empties the recorder, so a bare call to it
// marks the start of the stretch whose sounds the next check compares.
class ComputerStore : public ShopFixture {
protected:
    // The 20 frames, a third of a second, let the opening run before a test looks at the screen.
    // The game clock moves with them, so orders already queued can advance too.
    void OpenComputer() {
        Game()->OpenComputer();
        Frames(20);
    }
    // Finds the first card showing the given product and skips cards with no product set. The
    // result is null when no card matches and also when the matching card is not an Entry, so a
    // typed lookup checks the card's class as well.
    template <class Entry = BaseProductEntry>
    Entry* EntryOf(StoreView& view, int productId) {
        for (BaseProductEntry* e : view.Entries())
            if (e->CurrentProduct() && e->CurrentProduct()->ProductId() == productId) return dynamic_cast<Entry*>(e);
        return nullptr;
    }
    // Null for an id without a card. The tests dereference the result at once, so pass ids that
    // are in the catalogue.
    BaseProductEntry* Goods(int id) { return EntryOf(*Shop().ProductStoreView, id); }
    CartControll& Cart() { return *Shop().ProductStoreView->Cart; }
    // This and CartTotal read the labels on screen, so they check the cart's redraw. The cart's
    // own state is checked through GetStoreCart().
    std::string CartBoxes() { return Cart().Amount->text(); }
    std::string CartTotal() { return Cart().Price->text(); }
    static const ProductData* Product(int id) { return game::Catalogue::Main().GetProductData(id); }
};

// Leaves a filled cart behind, closes the shop and opens it again, then checks both the labels and
// the cart itself for emptiness.
TEST_F(ComputerStore, OpeningShowsTheFirstTabAndAlwaysAFreshCart) {
    OpenComputer();
    EXPECT_EQ(UI().CurrentScreenName(), "ShopScreen");
    // Launch cleared the recorder, so the single clip here comes from opening the computer.
    EXPECT_EQ(Played(), std::vector<std::string>{"ShowShop"});
    // Every licensed product has its card; a locked one says which licence it needs.
    EXPECT_EQ(Shop().ProductStoreView->Entries().size(), Catalogue().GetAllProducts().size());
    auto* milk = EntryOf<ProductEntry>(*Shop().ProductStoreView, 9);
    ASSERT_TRUE(milk);
    EXPECT_TRUE(milk->LockedView->activeSelf());
    EXPECT_EQ(milk->LockedInfo->text(), "Requires licence 2");
    auto* cereal = EntryOf<ProductEntry>(*Shop().ProductStoreView, 1);
    ASSERT_TRUE(cereal);
    EXPECT_FALSE(cereal->LockedView->activeSelf());
    EXPECT_EQ(cereal->BoxAmount->text(), "12");

    // A card starts at 1 box, so one press gives 2. At 21.60 a box that is 43.20, which the card
    // writes as $43.2 and the cart as $43.20; the two labels use different formats.
    cereal->PlusButton->Press();
    EXPECT_EQ(cereal->CurrentAmount->text(), "2");
    EXPECT_EQ(cereal->TotalPrice->text(), "$43.2");
    cereal->AddButton->Press();
    EXPECT_EQ(CartBoxes(), "2");
    EXPECT_EQ(CartTotal(), "$43.20");
    Shop().Close();
    EXPECT_EQ(UI().CurrentScreenName(), "ActionsScreen");
    OpenComputer();
    EXPECT_EQ(CartBoxes(), "0");
    EXPECT_EQ(CartTotal(), "$0.00");
    EXPECT_EQ(Catalogue().GetStoreCart()->GetProductsCount(), 0);
}

TEST_F(ComputerStore, ABoughtCartBecomesChainedDeliveriesAndClosesTheComputer) {
    // A fixed seed makes whatever the game draws from this generator repeat from run to run.
    engine::Random::Seed(7);
    OpenComputer();
    // Starts at -1 so that an event that never came can be told from one carrying no lines. The
    // handler writes to this local by reference and must not be called after the test body ends.
    int newOrderLines = -1;
    auto token =
        StoreCart::NewOrder.Subscribe([&](const StoreCart::Lines& l) { newOrderLines = static_cast<int>(l.size()); });
    // Product 1 is added twice and must merge into its existing line, giving two lines: 2 boxes of
    // product 1 and 1 box of product 3.
    for (int id : {1, 3, 1}) Goods(id)->AddButton->Press();
    ASSERT_EQ(Catalogue().GetStoreCart()->entries.size(), 2u) << "one line a product";
    EXPECT_EQ(Catalogue().GetStoreCart()->entries[0]->Amount(), 2);
    // Worked out before the purchase from the catalogue's box prices, so the money check does not
    // depend on the cart's own sum.
    const float total = 2 * Product(1)->GetBoxPrice() + Product(3)->GetBoxPrice();
    const float money = Saver().GetDollars();
    // Drops the sounds of opening and adding, leaving the purchase's two clips for the exact
    // comparison below.
    Played();
    ASSERT_TRUE(Press("Content/Cart/Buy"));
    EXPECT_EQ(Played(), (std::vector<std::string>{"Click", "Notification"}));
    EXPECT_NEAR(Saver().GetDollars(), money - total, 0.001);
    EXPECT_EQ(UI().CurrentScreenName(), "ActionsScreen");
    EXPECT_EQ(newOrderLines, 2);
    EXPECT_EQ(Saver().GetOrdersDone(), 1);
    // The first purchase of a game waits 5 s a line, each after the one before.
    ASSERT_EQ(Orders().orders.size(), 2u);
    // No frame runs between the purchase and these checks, so the times are still the full 5 and
    // 10 seconds.
    EXPECT_FLOAT_EQ(Orders().orders[0]->RemainingOrderTime(), 5.f);
    EXPECT_FLOAT_EQ(Orders().orders[1]->RemainingOrderTime(), 10.f);

    // The pop-up counts the first line down; both lines arrive at the box spawner.
    NextDeliveryScreen& popup = *UI().DeliveryScreen;
    EXPECT_TRUE(popup.IsVisible());
    // 66 frames, just past one second, take the first line's 5 seconds down to the 0:04 on the
    // label. Less than half a minute left costs 1 premium.
    Seconds(1.1f);
    EXPECT_EQ(popup.TimeLabel->text(), "Next delivery 0:04");
    EXPECT_EQ(popup.premiumVal, 1);
    // Brings the time since the purchase to about 11.6 seconds, past the second line's 10.
    Seconds(10.5f);
    EXPECT_TRUE(Orders().orders.empty());
    const auto boxes = Environment::Instance()->GetAllCardboxes();
    // One cardbox for each box bought, 2 + 1, and not one for each line. Each must hold its
    // product's full box amount.
    ASSERT_EQ(boxes.size(), 3u);
    for (CardboxGeneral* b : boxes) EXPECT_EQ(b->GetProductsNumber(), b->GetProductData()->AmountInBox());
    // The purchase's own Notification was taken by the earlier Played() call, so the two counted
    // here belong to the arrivals.
    EXPECT_EQ(Count(Played(), "Notification"), 2) << "one ready notice a line";
    Seconds(3.f);
    EXPECT_FALSE(popup.IsVisible()) << "the pop-up goes once the queue is empty";
}

TEST_F(ComputerStore, NothingToDeliverIsRefusedAndZeroBoxLinesAreDropped) {
    OpenComputer();
    bool noticed = false;
    auto token = StoreCart::NewOrder.Subscribe([&](const StoreCart::Lines&) { noticed = true; });
    const float money = Saver().GetDollars();
    Played();
    ASSERT_TRUE(Press("Content/Cart/Buy"));
    // A refused purchase still clicks, then plays Wrong, and leaves the shop open with the money
    // and the order count untouched.
    EXPECT_EQ(Played(), (std::vector<std::string>{"Click", "Wrong"}));
    EXPECT_EQ(UI().CurrentScreenName(), "ShopScreen");
    EXPECT_FALSE(noticed);
    EXPECT_EQ(Saver().GetOrdersDone(), 0);
    EXPECT_FLOAT_EQ(Saver().GetDollars(), money);

    // A card left at 0 boxes adds a line of nothing, which goes at the purchase.
    BaseProductEntry* rice = Goods(4);
    // The card goes from 1 to 0 on the first press, and the second must not take it below zero.
    rice->MinusButton->Press();
    rice->MinusButton->Press();  // stays at 0
    EXPECT_EQ(rice->CurrentAmountValue(), 0);
    rice->AddButton->Press();
    ASSERT_TRUE(Press("Content/Cart/Buy"));
    EXPECT_EQ(UI().CurrentScreenName(), "ShopScreen") << "a cart of 0 boxes is empty";
    // The same cart now has something to deliver, so the purchase goes through. The queue must
    // hold product 5 alone, with no delivery for the rice line of 0 boxes.
    Goods(5)->AddButton->Press();
    ASSERT_TRUE(Press("Content/Cart/Buy"));
    EXPECT_TRUE(noticed);
    ASSERT_EQ(Orders().orders.size(), 1u);
    EXPECT_EQ(Orders().orders[0]->ProductId(), 5);
    EXPECT_EQ(Saver().GetOrdersDone(), 1);
}

TEST_F(ComputerStore, LockedGoodsAndUnaffordableCartsAreRefused) {
    OpenComputer();
    Played();
    Goods(9)->AddButton->Press();  // milk: its licence is not bought
    // The locked card refuses with Wrong alone, without the Click that a refused purchase plays
    // first.
    EXPECT_EQ(Played(), std::vector<std::string>{"Wrong"});
    EXPECT_EQ(Catalogue().GetStoreCart()->GetProductsCount(), 0);

    BaseProductEntry* coffee = Goods(1);
    // Twenty presses on a card that starts at 1 ask for 21 boxes, about 453.60 at 21.60 a box. The
    // assertion after the add confirms that this is more than the player has, since the refusal
    // proves nothing otherwise.
    for (int i = 0; i < 20; ++i) coffee->PlusButton->Press();
    coffee->AddButton->Press();
    ASSERT_GT(Catalogue().GetStoreCart()->GetPrice(), Saver().GetDollars());
    Played();
    ASSERT_TRUE(Press("Content/Cart/Buy"));
    EXPECT_EQ(Played(), (std::vector<std::string>{"Click", "Wrong"}));
    EXPECT_TRUE(Orders().orders.empty());
    // The clear button empties the cart.
    ASSERT_TRUE(Press("Content/Cart/Clear"));
    EXPECT_EQ(CartBoxes(), "0");
}

TEST_F(ComputerStore, ALicenceIsBoughtOnceAndUnlocksItsGoods) {
    // The cards exist as soon as the game has started, so their texts can be checked before the
    // computer is opened. Here the id is the licence's own, 401, not that of one of its goods.
    auto* dairy = EntryOf<LicenseStoreEntry>(*Shop().LicenseStoreView, 401);
    ASSERT_TRUE(dairy);
    EXPECT_EQ(dairy->ProductName->text(), "Dairy Licence 2");
    EXPECT_EQ(dairy->RequiredLevel->text(), "Requires level 3");
    ASSERT_EQ(dairy->productsRows.size(), 5u);
    EXPECT_EQ(dairy->productsRows[0]->ProductName->text(), "<color=#0B6FFF>Meadow</color> Milk");
    EXPECT_TRUE(dairy->BuyButton->activeSelf());

    OpenComputer();
    Shop().ForceTab(3);
    Played();
    dairy->AddButton->Press();  // level 1 of the 3 it needs
    EXPECT_EQ(Played(), (std::vector<std::string>{"Click", "Wrong"}));
    // Two steps take the store from level 1 to the required 3, so the level no longer stands in
    // the way.
    Saver().IncreaseStoreLevel();
    Saver().IncreaseStoreLevel();
    // Adds the difference, which may be negative, to leave exactly 250, the licence's price. This
    // tests the boundary: a check asking for more money than the price would refuse here.
    Saver().IncreaseDollars(250.f - Saver().GetDollars());
    int bought = 0;
    Catalogue().OnNewLicenseBought.Add(scene->CreateGameObject("Listener"),
                                       [&](const ProductLicenseData*) { ++bought; });
    dairy->AddButton->Press();
    EXPECT_EQ(bought, 1);
    EXPECT_NEAR(Saver().GetDollars(), 0.f, 0.001) << "money equal to the price buys it";
    EXPECT_FALSE(dairy->BuyButton->activeSelf());
    EXPECT_TRUE(dairy->OwnedObject->activeSelf());
    // The milk card sits in another tab and must unlock at the purchase itself, without the
    // computer being reopened.
    EXPECT_FALSE(EntryOf<ProductEntry>(*Shop().ProductStoreView, 9)->LockedView->activeSelf());

    // Owned: the button is hidden, and the buy itself refuses too.
    Saver().IncreaseDollars(500.f);
    // Clears the purchase's sounds. The hidden button's press returns false, and the direct
    // AddToCart call then gets past the button to test the refusal in the buy code; the pair of
    // clips below allows for one attempt only.
    Played();
    EXPECT_FALSE(dairy->AddButton->Press());
    dairy->AddToCart();
    EXPECT_EQ(Played(), (std::vector<std::string>{"Click", "Wrong"}));
    EXPECT_EQ(bought, 1);
    EXPECT_FLOAT_EQ(Saver().GetDollars(), 500.f);
}

TEST_F(ComputerStore, ASectionPurchaseMovesTheWallAndIsDoneOnce) {
    const auto entries = Shop().SectionsView->Updatables();
    ASSERT_GE(entries.size(), 2u);
    auto* first = dynamic_cast<SectionBuyEntry*>(entries[0]);
    auto* second = dynamic_cast<SectionBuyEntry*>(entries[1]);
    EXPECT_EQ(first->SectionName->text(), "Section 1");
    EXPECT_EQ(first->RequiredSection->text(), "");
    EXPECT_EQ(second->RequiredSection->text(), "Requires section 1");
    EXPECT_EQ(second->RequiredSection->color, second->notOwnedColor);
    EXPECT_EQ(first->Price->text(), "$750");

    // Four steps raise the store from level 1 to 5. The added 2000 covers the 750 price and leaves
    // at least 1250, so the second attempt cannot be refused for lack of money.
    for (int i = 0; i < 4; ++i) Saver().IncreaseStoreLevel();
    Saver().IncreaseDollars(2000.f);
    Store& store = *Environment::Instance()->Store;
    const float wallZ = store.MovableWall->transform()->position().z;
    OpenComputer();
    first->BuySection();
    EXPECT_EQ(Saver().GetStoreEnlargements(), 1);
    // The wall must move by more than one unit towards negative z; the exact distance is left
    // open.
    EXPECT_LT(store.MovableWall->transform()->position().z, wallZ - 1.f);
    EXPECT_TRUE(first->owned->activeSelf());
    EXPECT_FALSE(first->notOwned->activeSelf());
    // Only the bought row is redrawn; the next one shows its new state once the
    // computer opens again.
    EXPECT_EQ(second->RequiredSection->color, second->notOwnedColor);
    // Taken after the first purchase, so an unchanged balance shows that the repeated buy charged
    // nothing.
    const float money = Saver().GetDollars();
    Played();
    first->BuySection();
    EXPECT_EQ(Played(), (std::vector<std::string>{"Click", "Wrong"}));
    EXPECT_EQ(Saver().GetStoreEnlargements(), 1);
    EXPECT_FLOAT_EQ(Saver().GetDollars(), money);
    Shop().Close();
    OpenComputer();
    // Reopening redraws the second row, whose requirement, section 1, is now met, so its text
    // changes to the owned colour.
    EXPECT_EQ(second->RequiredSection->color, second->ownedColor);
}

TEST_F(ComputerStore, TheTimeAwayDeliversDueLinesInOneTickWithOneSave) {
    OpenComputer();
    Goods(1)->PlusButton->Press();
    Goods(1)->AddButton->Press();  // 2 boxes of 12 units
    Goods(3)->AddButton->Press();
    ASSERT_TRUE(Press("Content/Cart/Buy"));
    // Sets known times so that one step of 1000 seconds overshoots both. Remaining time stops at 0
    // and does not go negative.
    Orders().orders[0]->SetOrderTime(30.f);
    Orders().orders[1]->SetOrderTime(90.f);
    Orders().UpdateOrders(1000.f);
    // The line is still in the queue at zero: UpdateOrders only runs the time down, and delivery
    // waits for the ticking frames below.
    EXPECT_FLOAT_EQ(Orders().orders[1]->RemainingOrderTime(), 0.f);
    Played();
    const int saves = Saver().DiskSaves();
    // Waits up to 2 seconds and stops on the frame that empties the queue. The extra frame after
    // it gives a save that follows the delivery time to be counted.
    for (int i = 0; i < 120 && !Orders().orders.empty(); ++i) Frames(1);
    Frames(1);
    EXPECT_TRUE(Orders().orders.empty());
    EXPECT_EQ(Count(Played(), "Notification"), 2);
    // Two lines falling due together must share one disk write, while each still gets its own
    // notice.
    EXPECT_EQ(Saver().DiskSaves() - saves, 1);
    int cereal = 0;
    for (CardboxGeneral* b : Environment::Instance()->GetAllCardboxes())
        if (b->GetProductData()->ProductId() == 1) {
            ++cereal;
            EXPECT_EQ(b->GetProductsNumber(), 12);
        }
    EXPECT_EQ(cereal, 2);
}

TEST_F(ComputerStore, OrdersPaidBeforeQuittingArriveAfterTheTimeAway) {
    auto now = engine::DateTime::FromParts(2026, 5, 4, 12, 0, 0);
    // The clock reads the local through a reference, so changing it later moves the game's date.
    // Being declared after that local, the clock is destroyed first and never reads a dead
    // variable.
    const engine::ScopedClock clock([&now] { return now; });
    OpenComputer();
    Goods(1)->AddButton->Press();
    Goods(3)->AddButton->Press();
    ASSERT_TRUE(Press("Content/Cart/Buy"));
    // Must come before Launch, which destroys the running scene; the next start has to find the
    // orders and the time of quitting in the data folder.
    Game()->OnApplicationQuit();

    // 100 seconds is well past the 10 that the second line needs on a first purchase, so both
    // lines are due on return.
    now = now.AddSeconds(100);
    Launch();
    // Both lines survive the restart with their time spent, but are still queued when Launch
    // returns. The 72 frames that follow deliver them.
    ASSERT_EQ(Orders().orders.size(), 2u);
    EXPECT_FLOAT_EQ(Orders().orders[1]->RemainingOrderTime(), 0.f);
    Seconds(1.2f);
    EXPECT_TRUE(Orders().orders.empty());
    EXPECT_EQ(Environment::Instance()->GetAllCardboxes().size(), 2u);
    // The time away is spent once: quitting at once again brings nothing more.
    Game()->OnApplicationQuit();
    // The date has not moved since the last start. The count must stay at 2: a third box would
    // mean a delivered line had been loaded and delivered again.
    Launch();
    EXPECT_TRUE(Orders().orders.empty());
    EXPECT_EQ(Environment::Instance()->GetAllCardboxes().size(), 2u);
}

TEST_F(ComputerStore, ThePremiumSpeedUpDeliversTheRunningOrderNow) {
    OpenComputer();
    Goods(1)->AddButton->Press();
    Goods(3)->AddButton->Press();
    ASSERT_TRUE(Press("Content/Cart/Buy"));
    NextDeliveryScreen& popup = *UI().DeliveryScreen;
    // The pop-up needs frames to pick up the running order and its price before its button is
    // pressed.
    Frames(2);
    ASSERT_EQ(popup.premiumVal, 1);
    const int premium = Saver().GetPremium();
    // Pressing the button runs no frames, so this value can be compared directly. The second line
    // must stay near its 10 seconds and not be pulled forward by the 5 that the first one skipped.
    const float second = Orders().orders[1]->RemainingOrderTime();
    Played();
    popup.premiumSpeed->GetComponent<engine::ui::Button>()->Press();
    EXPECT_EQ(Saver().GetPremium(), premium - 1);
    ASSERT_EQ(Orders().orders.size(), 1u);
    EXPECT_FLOAT_EQ(Orders().orders[0]->RemainingOrderTime(), second) << "the next line keeps its time";
    EXPECT_EQ(Environment::Instance()->GetAllCardboxes().size(), 1u);
    EXPECT_FALSE(popup.premiumSpeed->activeSelf());
    // Accepts the ready sign either on its way in or already visible, since the check comes right
    // after the press.
    EXPECT_TRUE(popup.DeliveryReady->IsShowing() || popup.DeliveryReady->IsVisible());
    // The next tick shows the next line: the buttons come back, without a second sound.
    Seconds(1.1f);
    EXPECT_TRUE(popup.premiumSpeed->activeSelf());
    // Covers everything since before the press, so a second Notification from the pop-up's change
    // to the next line would fail here.
    EXPECT_EQ((std::vector<std::string>{"Click", "Notification"}), Played());
}

TEST_F(ComputerStore, AWatchedVideoDeliversTheRunningOrder) {
    OpenComputer();
    Goods(1)->AddButton->Press();
    Goods(3)->AddButton->Press();
    ASSERT_TRUE(Press("Content/Cart/Buy"));
    Frames(2);
    // Has to exist before the press, because the request for the video is checked through the log
    // line it writes.
    engine::LogCapture log;
    UI().DeliveryScreen->advertSpeed->GetComponent<engine::ui::Button>()->Press();
    // The press only asks for the video. The reward comes through OnRewardedShown, which the test
    // raises itself with the same reward type and the 0 seen in the log.
    EXPECT_EQ(log.Count("Showing rewarded video SPEED_UP_DEILIVERY 0"), 1);
    // The ad layer reports the video watched to the end.
    AdvertisingManager::Instance()->OnRewardedShown.Raise(RewardedType::SPEED_UP_DEILIVERY, 0);
    ASSERT_EQ(Orders().orders.size(), 1u) << "the video's reward is the running order";
    EXPECT_EQ(Environment::Instance()->GetAllCardboxes().size(), 1u);
}

TEST(NextDeliveryPrice, OnePremiumAStartedHalfMinuteAtMostTen) {
    // From the second case on, the price is the whole half-minutes plus one: 29.9 gives 0 + 1, 30
    // gives 1 + 1 and 299 gives 9 + 1. 1000 would give 34 and is held at 10. At 0.005 seconds the
    // order has as good as arrived and costs nothing.
    const std::vector<std::pair<float, int>> cases = {{0.005f, 0}, {29.9f, 1}, {30.f, 2}, {299.f, 10}, {1000.f, 10}};
    for (const auto& [seconds, price] : cases) EXPECT_EQ(NextDeliveryScreen::PremiumPrice(seconds), price) << seconds;
}

TEST(StoreViewHeight, ThreeCardsARowUnderThePadding) {
    engine::Scene scene;
    auto* view = scene.CreateGameObject("View")->AddComponent<StoreView>();
    // The height is 80 plus 424 for each started row of three: 4 cards make 2 rows, 80 + 848 =
    // 928, and 9 make 3 rows, 80 + 1272 = 1352. An empty view keeps the 80.
    const std::vector<std::pair<int, float>> cases = {{0, 80}, {1, 504}, {3, 504}, {4, 928}, {6, 928}, {9, 1352}};
    for (const auto& [n, h] : cases) EXPECT_FLOAT_EQ(view->CalculateHeight(n), h) << n;
}

}  // namespace
