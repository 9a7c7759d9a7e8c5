// The services tab and the worker-hiring screen as the player uses them: the cards'
// texts and order, buying an instant service, the refusals, the day picker and its
// prices, hiring with just enough premium, and what reaches the disk.
#include <gtest/gtest.h>

#include "CashierFixture.h"
#include "ServicesFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/services/BuyWorkerScreen.h"
#include "game/ui/services/StoreServiceView.h"
#include "game/ui/services/StoreServicesView.h"
#include "game/ui/shop/ShopScreen.h"
#include "support/NoticeRecorder.h"

using namespace game;
using testing_support::NoticeRecorder;

namespace {

// Exercises the services tab and the hiring screen through the real UI objects, with the store,
// the clock and the saver running behind them. A test usually sets the manager's service list,
// opens the tab on it, presses a card's button or calls Buy, and then reads the texts, the wallet,
// the active list and the purchase notices. A time based service goes from its card to the hiring
// screen, which holds a callback until the hire button is pressed. Texts and visibility can take
// some frames to catch up, so tests step frames before reading them.
constexpr int kServicesTab = 5;

// The helpers walk from the managers to the widget on each call and keep no pointers, so they stay
// usable after a test rebuilds the store.
class ServicesView : public CashierFixture {
protected:
    MainUIManager* UI() { return GameManager::Instance()->mainUIManager.get(); }
    StoreServicesView* Tab() { return UI()->ShopScreen->StoreServicesView.get(); }
    BuyWorkerScreen* Hiring() { return UI()->BuyWorkerScreen.get(); }
    // The computer open on the services tab with these services.
    void OpenTab(const std::vector<StoreService*>& services) {
        // The services are handed over before the computer opens and the tab is forced, so the
        // cards shown belong to this list; the frames then let the tab update before a test reads
        // it.
        UI()->ShopScreen->InitServices(services);
        UI()->ShowComputerScreen();
        UI()->ShopScreen->ForceTab(kServicesTab);
        Frames(2);
    }
    // Cards are found by service and not by position, because showing the tab reorders them. Null
    // means that no card shows this service.
    StoreServiceView* Card(const StoreService* s) {
        for (const auto& v : Tab()->Views())
            if (v && v->Service() == s) return v.get();
        return nullptr;
    }
    // A missing text or one with an inactive parent reads as "(hidden)", so a single comparison
    // covers both wording and visibility.
    static std::string Shown(const engine::Ref<engine::ui::Text>& t) {
        return t && t->gameObject()->activeInHierarchy() ? t->text() : std::string("(hidden)");
    }
    static bool PurchaserShown(StoreServiceView* c) { return c->_purchaser->gameObject()->activeInHierarchy(); }
    // This goes through the actual button, so it also tests the wiring between button and card,
    // which a direct call to Buy() skips.
    void PressBuy(StoreServiceView* c) {
        c->_purchaser->gameObject()->GetComponentInChildren<engine::ui::Button>()->Press();
    }
};

}  // namespace

TEST_F(ServicesView, TheCardsShowTheServicesAndActiveOnesGoBehindTheRestOnEveryShow) {
    CountedService owned("owned", StoreServiceType::Permanent), lateHigh("late-high", StoreServiceType::Instant),
        lateLow("late-low", StoreServiceType::Instant), lateLow2("late-low-2", StoreServiceType::Instant);
    owned.DisplayOrder = 0;
    // Three services share a display order, so the required level decides among them: the two at
    // level 1 come before the one at level 2. Those two tie on both values and keep their order in
    // the list.
    for (CountedService* s : {&lateHigh, &lateLow, &lateLow2}) s->DisplayOrder = 1;
    lateHigh.RequiredStoreLevel = 2;
    lateLow.RequiredStoreLevel = lateLow2.RequiredStoreLevel = 1;
    Services()->Services = {&owned, &lateHigh, &lateLow, &lateLow2, CashierHire()};
    Services()->RunService(&owned, EmptyServiceContext{});
    OpenTab(Services()->Services);

    std::vector<std::string> order;
    // The order is read from the children of the content transform, which is the order on screen.
    // The owned service comes last although its display order of 0 is lower than that of the three
    // late ones.
    for (engine::Transform* t : Tab()->_content->transform()->children())
        order.push_back(t->gameObject()->GetComponent<StoreServiceView>()->Service()->ServiceID);
    EXPECT_EQ(order, (std::vector<std::string>{"cashier_worker", "late-low", "late-low-2", "late-high", "owned"}));

    StoreServiceView* cashier = Card(CashierHire());
    EXPECT_EQ(Shown(cashier->_nameText), "Cashier");
    EXPECT_EQ(Shown(cashier->_priceText), "<sprite index=1> 10");
    EXPECT_EQ(Shown(cashier->_requiredLevelText), "Requires level 1");
    EXPECT_TRUE(PurchaserShown(cashier));
    // Levels are stored from zero and shown from one, so a stored 2 reads as level 3.
    EXPECT_EQ(Shown(Card(&lateHigh)->_requiredLevelText), "Requires level 3");
    EXPECT_EQ(Card(&lateHigh)->_requiredLevelText->color, Card(&lateHigh)->_requiredLevelTextColorBlocked);
    StoreServiceView* own = Card(&owned);
    EXPECT_FALSE(PurchaserShown(own));
    EXPECT_EQ(Shown(own->_ownedText), "Owned");
    EXPECT_EQ(Shown(own->_priceText), "(hidden)");
    EXPECT_EQ(Shown(own->_contextActionButtonText), "(hidden)") << "no service has an extra action";

    UI()->ShopScreen->ForceTab(0);
    Frames(1);
    EXPECT_FALSE(cashier->gameObject()->activeSelf()) << "hidden with the tab";
}

TEST_F(ServicesView, BuyingAnInstantServiceChargesItRunsItAndTheCardStaysForSale) {
    CountedService clean("clean", StoreServiceType::Instant);
    clean.Price = 30;
    Services()->Services = {&clean};
    OpenTab(Services()->Services);
    // The balance is read before the press, so the check does not depend on how much money the
    // fixture starts with.
    const float money = Saver()->GetDollars();
    NoticeRecorder bought(StoreServicesManager::OnServiceBuy);
    PressBuy(Card(&clean));
    EXPECT_FLOAT_EQ(Saver()->GetDollars(), money - 30);
    EXPECT_EQ(clean.starts, 1);
    EXPECT_EQ(clean.stops, 1);
    EXPECT_EQ(bought.count(), 1);
    // An instant service leaves no active entry behind, so its card has no reason to hide the buy
    // button.
    EXPECT_TRUE(PurchaserShown(Card(&clean)));
}

TEST_F(ServicesView, RefusedPurchasesTakeNothing) {
    // Each of the first four is refused for one reason: a level too high, a price too high, a kind
    // that needs the hiring screen, and a CanRun that says no. The fifth has a negative price and
    // is handled apart.
    CountedService high("high", StoreServiceType::Instant), dear("dear", StoreServiceType::Instant),
        timed("timed", StoreServiceType::TimeBasedService), idle("idle", StoreServiceType::Instant),
        owing("owing", StoreServiceType::Instant);
    high.RequiredStoreLevel = 3;
    dear.Price = 100000;
    dear.PriceType = PriceType::Premium;
    idle.canRun = false;
    owing.Price = -50;  // content that slipped past the load checks still pays nobody
    owing.PriceType = PriceType::Premium;
    Services()->Services = {&high, &dear, &timed, &idle, &owing};
    OpenTab(Services()->Services);
    const float money = Saver()->GetDollars();
    const int premium = Saver()->GetPremium();
    NoticeRecorder bought(StoreServicesManager::OnServiceBuy);
    for (CountedService* s : {&high, &dear, &timed, &idle}) {
        // Buy is called directly, so the refusal has to come from the purchase itself and not from
        // a button that is hidden or disabled.
        Card(s)->Buy();
        EXPECT_EQ(s->starts, 0) << s->ServiceID;
    }
    EXPECT_FLOAT_EQ(Saver()->GetDollars(), money);
    EXPECT_EQ(Saver()->GetPremium(), premium);
    EXPECT_EQ(bought.count(), 0);
    EXPECT_TRUE(Services()->ActiveStoreServices().empty()) << "a time-based service outside the hiring screen";
    // Kept out of the loop because only the wallet matters here: the premium must not grow by 50.
    // Whether the service starts is not checked.
    Card(&owing)->Buy();
    EXPECT_EQ(Saver()->GetPremium(), premium);
}

TEST_F(ServicesView, TheHiringScreenPicksOneToSevenDaysAtTheHirePrices) {
    OpenTab(Services()->Services);
    PressBuy(Card(CashierHire()));
    // The screen may still be playing its opening, so being on the way in counts as well as being
    // visible.
    ASSERT_TRUE(Hiring()->IsVisible() || Hiring()->View()->IsShowing());
    EXPECT_EQ(Hiring()->days, 1);
    EXPECT_EQ(Hiring()->daysLabel->text(), "Days:1");
    EXPECT_EQ(Hiring()->toPayLabel->text(), "10 <sprite=1>");
    EXPECT_EQ(Hiring()->workerTypeLabel->text(), "Cashier");
    Hiring()->OnMinusClick();
    EXPECT_EQ(Hiring()->days, 1);
    // Nine presses from 1 would lead to 10, but the picker stops at 7, where the price is 70 - 6 =
    // 64.
    for (int i = 0; i < 9; ++i) Hiring()->plusButton->Press();
    EXPECT_EQ(Hiring()->days, 7);
    EXPECT_EQ(Hiring()->toPay, 64);
    EXPECT_EQ(Hiring()->toPayLabel->text(), "64 <sprite=1> <size=70%>(Discount: 6 <sprite=1>)");
    Hiring()->OnMinusClick();
    // One step back to 6 days gives 60 - 5 = 55, so price and discount are worked out again on
    // every change.
    EXPECT_EQ(Hiring()->toPay, 55);
    EXPECT_EQ(Hiring()->discount, 5);

    // Not enough premium: the price label punches, the screen stays, nothing is taken.
    const int premium = Saver()->GetPremium();
    // The refusal below only means something if the starting premium is too small, so the test
    // stops here if the fixture ever grants more.
    ASSERT_LT(premium, 55);
    Hiring()->hireButton->Press();
    EXPECT_EQ(Saver()->GetPremium(), premium);
    EXPECT_FALSE(Services()->IsServiceActive(CashierHire()));
    // The same wait is enough for the screen to disappear after the reject button below, so a
    // screen that had begun to close would be caught here.
    Frames(30);
    EXPECT_TRUE(Hiring()->IsVisible());
    Hiring()->rejectButton->Press();
    Frames(30);
    EXPECT_FALSE(Hiring()->IsVisible());
}

TEST_F(ServicesView, HiringWithJustEnoughPremiumHiresAndOneWriteHoldsTheChargeAndTheHire) {
    OpenTab(Services()->Services);
    // The wallet is emptied and filled to exactly the price of two days, 20 - 1 = 19, to show that
    // a balance equal to the price is accepted.
    Saver()->DecreasePremium(Saver()->GetPremium());
    Saver()->IncreasePremium(19);
    PressBuy(Card(CashierHire()));
    Hiring()->OnPlusClick();
    ASSERT_EQ(Hiring()->toPay, 19);
    // Flushing first clears the saves caused by setting up the premium; otherwise they would be
    // counted with the hire.
    Saver()->FlushPendingSave();
    const int writes = Saver()->DiskSaves();
    NoticeRecorder bought(StoreServicesManager::OnServiceBuy);
    // No frame runs between this reading and the press, so the end can be compared exactly with
    // two days from now.
    const GameTimeSpan now = Clock()->Now();
    Hiring()->hireButton->Press();
    Saver()->FlushPendingSave();
    EXPECT_EQ(Saver()->DiskSaves(), writes + 1) << "one write for the charge and the hire";
    EXPECT_EQ(Saver()->GetPremium(), 0);
    EXPECT_EQ(bought.count(), 1);
    ASSERT_EQ(Services()->ActiveStoreServices().size(), 1u);
    EXPECT_EQ(Services()->ActiveStoreServices()[0].End(), GameTimeSpan(now.Day + 2, now.DayTime));
    EXPECT_EQ(Spawner()->SpawnedNPCCount(), 1);
    Frames(20);
    EXPECT_FALSE(Hiring()->IsVisible());
    StoreServiceView* card = Card(CashierHire());
    EXPECT_FALSE(PurchaserShown(card));
    // Twenty frames have gone by, so slightly less than two days are left. Only the start of the
    // text is compared, because the minutes depend on how far the clock has moved.
    EXPECT_EQ(Shown(card->_serviceStatusText).rfind("Time left: 1d 23h", 0), 0u) << Shown(card->_serviceStatusText);

    // What the next launch reads: both the charge and the hire, or neither.
    BuildStore();
    EXPECT_EQ(Saver()->GetPremium(), 0);
    EXPECT_EQ(Saver()->LoadActiveStoreServices().size(), 1u);
}

TEST_F(ServicesView, AHireThatCannotRunIsNeitherChargedNorReported) {
    // The 50 extra premium covers the one-day price of 10, so a lack of funds cannot be what stops
    // this hire.
    Saver()->IncreasePremium(50);
    OpenTab(Services()->Services);
    PressBuy(Card(CashierHire()));
    // Pressing the card's button leaves a callback with the screen; the hire button uses it later,
    // when the service may no longer be free to run.
    ASSERT_TRUE(Hiring()->onHireWorker);
    // Meanwhile the same hire was bought elsewhere (another card, a second screen).
    Services()->RunService(CashierHire(), RunWorkerServiceContext(1));
    // Read after the other hire, so the comparison covers the click alone.
    const int premium = Saver()->GetPremium();
    NoticeRecorder bought(StoreServicesManager::OnServiceBuy);
    Hiring()->OnHireClick();
    EXPECT_EQ(Saver()->GetPremium(), premium);
    EXPECT_EQ(bought.count(), 0) << "no purchase to report";
    EXPECT_FALSE(Hiring()->onHireWorker) << "forgotten all the same";
    EXPECT_EQ(Services()->ActiveStoreServices().size(), 1u);
}

TEST_F(ServicesView, ARunningHireCountsDownOnItsCardAndTheCardIsForSaleAgainWhenItEnds) {
    Services()->RunService(CashierHire(), RunWorkerServiceContext(1));
    OpenTab(Services()->Services);
    StoreServiceView* card = Card(CashierHire());
    const std::string first = Shown(card->_serviceStatusText);
    EXPECT_EQ(first, "Time left: 1d 0h 0m") << "written at once when shown";
    EXPECT_EQ(Shown(card->_requiredLevelText), "(hidden)");
    // With the clock this fast the minutes change within a few frames, and 16 frames span at least
    // one redraw of the card.
    Clock()->_timeMultiplier = 3600.f;  // an hour a second
    Frames(16);
    EXPECT_NE(Shown(card->_serviceStatusText), first) << "redrawn within 15 frames";
    // The hire lasts one day, so moving the day number on by one brings the clock to its end.
    // Raising OnDataLoaded makes the clock take the new day from the save, and the following
    // frames expire the hire and update the card.
    Saver()->SetDayNumber(static_cast<int>(Clock()->CurrentDayNumber()) + 1);
    DataSaver::OnDataLoaded.Raise();
    Frames(2);
    EXPECT_TRUE(PurchaserShown(card));
    EXPECT_EQ(Shown(card->_serviceStatusText), "(hidden)");
}
