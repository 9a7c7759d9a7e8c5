// A hired cashier at work: the walk to the first checkout, the pace of its scans and
// bookings for the first and later customers, the whole bill of a one-unit customer,
// going home by night or at the end of its own hire, two workers and one checkout, the
// day-end removal, a hire bought at night, and the spawn points' passes.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "CashierFixture.h"
#include "engine/core/Log.h"
#include "game/catalogue/Catalogue.h"
#include "game/expansion/cars/ClientCar.h"
#include "game/expansion/gym/GymBandObject.h"
#include "game/flow/GameTimeManager.h"
#include "game/save/DataSaver.h"
#include "support/NoticeRecorder.h"

using namespace game;

namespace {

// Adds a frame-by-frame watch of the counter to the fixture. The tests compare when units were
// scanned and sales booked, so they check the cashier's pace as well as the final result.
class Cashier : public CashierFixture {
protected:
    // What happened at the counter, in frames from the start of the watch.
    struct Watch {
        // One entry for each watched frame in which the counter's list grew, counted from 0 at the
        // start of the watch.
        std::vector<int> scans;
        std::vector<int> bookings;
        // Runs parallel to bookings: entry i is the money gained in the very frame of booking i.
        std::vector<float> bookedMoney;
    };
    // Frames until `sales` more sales are booked (at most `seconds`), noting every scan
    // and booking.
    Watch WatchCounter(int sales, float seconds, const std::function<void(const Watch&)>& eachFrame = {}) {
        Watch w;
        // The starting values are taken before the first frame runs, so units already scanned and
        // sales already booked are not counted.
        size_t scanned = till->toBePaid.size();
        int checkouts = Saver()->GetCheckouts();
        float money = Saver()->GetDollars();
        const int frames = static_cast<int>(seconds / kDt);
        // Running out of time is no error here: the result just holds fewer bookings than asked
        // for. Callers therefore assert the sizes before they index into it.
        for (int f = 0; f < frames && static_cast<int>(w.bookings.size()) < sales; ++f) {
            Frames(1);
            if (till->toBePaid.size() > scanned) w.scans.push_back(f);
            // Follows the list down as well as up. If 3 units are cleared to 0 and the next
            // customer's first unit makes it 1, that counts as a scan only because the 3 was not
            // kept.
            scanned = till->toBePaid.size();
            if (Saver()->GetCheckouts() > checkouts) {
                w.bookings.push_back(f);
                w.bookedMoney.push_back(Saver()->GetDollars() - money);
            }
            checkouts = Saver()->GetCheckouts();
            // Refreshed every frame, so money that changes between sales does not end up in the
            // next booking's amount.
            money = Saver()->GetDollars();
            // Called after this frame's scan and booking are noted, so the callback sees them
            // already in the watch.
            if (eachFrame) eachFrame(w);
        }
        return w;
    }
    // Frames run at 60 a second here, so 0.1 s is 6 of them.
    static constexpr int kTick = 6;  // 0.1 s in frames
};

}  // namespace

// The worker slows to the payment's pace at its first booking and keeps it: every later
// customer's payment is held out for the whole pause before it books.
TEST_F(Cashier, TheFirstCustomerIsScannedATenthOfASecondApartAndLaterOnesTwoSecondsApartAndBookedTwoSecondsAfter) {
    Services()->RunService(CashierHire(), RunWorkerServiceContext(1));
    ASSERT_EQ(Spawner()->SpawnedNPCCount(), 1);
    WorkerNPC* worker = Spawner()->SpawnedNPCs().front().get();
    EXPECT_EQ(worker->State, WorkerState::Working);
    ASSERT_TRUE(UntilManned(worker)) << "walked to the first checkout and took its place";
    EXPECT_FALSE(till->CanInteract) << "a manned checkout takes no player";

    const float price = Product(kCereal)->MyStorePrice();
    // The order of these two calls matters: the checks below take scans 0 to 2 for this customer's
    // three units and scans 3 and 4 for the second customer's two.
    Customer({-1, 0, 3}, 3);
    StoreClient* second = Customer({-2, 0, 3}, 2);
    bool secondHeldOut = false;  // the second customer's payment, seen before it books
    const Watch w = WatchCounter(2, 60.f, [&](const Watch& sofar) {
        // Exactly one booking means the first sale is done and the second still open. The flag
        // stays set once raised, because it is read only after the second sale has been booked
        // too.
        if (sofar.bookings.size() == 1 && second->paymentObject) secondHeldOut = true;
    });
    ASSERT_EQ(w.bookings.size(), 2u);
    ASSERT_EQ(w.scans.size(), 5u);
    constexpr int kPay = 120;  // 2 s in frames
    // One frame of tolerance: a gap of 5, 6 or 7 frames passes.
    EXPECT_NEAR(w.scans[1] - w.scans[0], kTick, 1);
    EXPECT_NEAR(w.scans[2] - w.scans[1], kTick, 1);
    // The slower pace is set at the first booking, so this booking itself still comes about 6
    // frames after the last scan, not 120.
    EXPECT_NEAR(w.bookings[0] - w.scans[2], kTick, 1) << "the countdown running then was the scanning one";
    EXPECT_NEAR(w.scans[4] - w.scans[3], kPay, 1);
    EXPECT_NEAR(w.bookings[1] - w.scans[4], kPay, 1);
    EXPECT_TRUE(secondHeldOut);
    EXPECT_NEAR(w.bookedMoney[0], 3 * price, 0.01f);
    EXPECT_NEAR(w.bookedMoney[1], 2 * price, 0.01f);
    EXPECT_TRUE(till->CheckoutedProducts.empty());
    EXPECT_FLOAT_EQ(Brain(worker)->ActionTickDelay(), 2.f) << "never set back to the scanning pace";
}

TEST_F(Cashier, AOneUnitCustomerIsBookedForTheWholeBillOnceTheUnitIsScanned) {
    SpawnCashier();
    ASSERT_TRUE(UntilManned(Spawner()->SpawnedNPCs().front().get()));
    const float price = Product(kCereal)->MyStorePrice();
    StoreClient* c = Customer({-1, 0, 3}, 1);
    const Watch w = WatchCounter(1, 30.f);
    ASSERT_EQ(w.bookings.size(), 1u);
    ASSERT_EQ(w.scans.size(), 1u);
    // Strictly later: a scan and a booking in the same frame would fail.
    EXPECT_GT(w.bookings[0], w.scans[0]) << "booked only once the counter is empty";
    EXPECT_NEAR(w.bookedMoney[0], price, 0.01f) << "never an incomplete bill";
    EXPECT_TRUE(till->CheckoutedProducts.empty()) << "no unit left behind on the counter";
    EXPECT_EQ(c->CurrentDestination(), ClientDestionation::Exit);
}

// Asks the static check directly, with no worker and an empty counter, so each answer depends on
// the customer's car alone.
TEST_F(Cashier, WhoHasSomethingToBill) {
    StoreClient* walkIn = scene->CreateGameObject("WalkIn")->AddComponent<StoreClient>();
    EXPECT_FALSE(WorkerBrainCashier::HasSomethingToBill(*till, walkIn)) << "no car and nothing on the counter";
    EXPECT_FALSE(WorkerBrainCashier::HasSomethingToBill(*till, nullptr));
    auto* car = scene->CreateGameObject("Car")->AddComponent<ClientCar>();
    walkIn->ClientCar = car;
    // Having a car is not enough; it must have been fuelled or washed.
    EXPECT_FALSE(WorkerBrainCashier::HasSomethingToBill(*till, walkIn));
    car->FueledFuelAmount = 12.f;
    EXPECT_TRUE(WorkerBrainCashier::HasSomethingToBill(*till, walkIn));
    // Fuel goes back to zero so that the washing alone has to give the next answer.
    car->FueledFuelAmount = 0.f;
    car->DidWashing = true;
    EXPECT_TRUE(WorkerBrainCashier::HasSomethingToBill(*till, walkIn));
}

TEST_F(Cashier, NightFallingMidBillLetsTheCashierFinishThenItLeavesAndFreesTheCheckout) {
    WorkerNPC* worker = SpawnCashier();
    ASSERT_TRUE(UntilManned(worker));
    Customer({-1, 0, 3}, 4);
    // Waiting for the scanning state with at least one unit on the list makes sure night falls in
    // the middle of the bill, not before it.
    ASSERT_TRUE(RunUntil(
        [&] {
            return Brain(worker)->CurrentState() == WorkerBrainCashier::State::ScanningItems && !till->toBePaid.empty();
        },
        30.f));
    const int before = Saver()->GetCheckouts();
    // Only the event is raised; the clock itself is not moved.
    GameTimeManager::e_OnDayStateChanged.Raise(DayStateType::Night);
    EXPECT_EQ(worker->State, WorkerState::Working) << "a bill under way is finished first";
    ASSERT_TRUE(RunUntil([&] { return Saver()->GetCheckouts() > before; }, 5.f));
    Frames(2);
    EXPECT_EQ(worker->State, WorkerState::GoingHome);
    EXPECT_FALSE(till->IsOccupiedByWorker());
    EXPECT_FALSE(till->WorkerNpc);
    EXPECT_TRUE(till->CanInteract) << "the player can take the checkout again";
    // The raw pointer would dangle once the worker is destroyed, while the reference turns false
    // and can be polled.
    engine::Ref<WorkerNPC> gone(worker);
    ASSERT_TRUE(RunUntil([&] { return !gone; }, 30.f)) << "walked back to where it came from";
    EXPECT_EQ(Spawner()->SpawnedNPCCount(), 0);
}

TEST_F(Cashier, TheEndOfItsOwnHireSendsTheCashierHomeAndAnotherServiceStoppingDoesNot) {
    Services()->RunService(CashierHire(), RunWorkerServiceContext(1));
    ASSERT_EQ(Spawner()->SpawnedNPCCount(), 1);
    // Held by reference because both workers are destroyed before the test ends and are still
    // checked after that.
    const engine::Ref<WorkerNPC> worker = Spawner()->SpawnedNPCs().front();
    ASSERT_TRUE(UntilManned(worker.get()));
    const engine::Ref<WorkerNPC> other = SpawnCashier();

    Services()->ServiceDidStopped.Raise(Services()->GetByID("move_boxes_to_warehouse"));
    Frames(1);
    EXPECT_FALSE(Brain(worker.get())->ShouldGoHome()) << "another service's end is not its own";
    // The hire's end comes on the frame the clock reaches it.
    Saver()->SetDayNumber(static_cast<int>(Clock()->CurrentDayNumber()) + 1);
    // The day goes up by one and the time stays the same, which is just where a hire of one day
    // runs out. Raising the load event then makes the clock take over the saved values.
    Saver()->SetDayTime(Clock()->CurrentTime());
    DataSaver::OnDataLoaded.Raise();
    Frames(1);
    EXPECT_FALSE(Services()->IsServiceActive(CashierHire()));
    // The hire ends in the frame before; the worker gets one more to react to it.
    Frames(1);
    ASSERT_TRUE(worker);
    EXPECT_EQ(worker->State, WorkerState::GoingHome);
    // The other worker of the same hire goes too; standing at its home still, it is gone at once.
    EXPECT_TRUE(!other || other->State == WorkerState::GoingHome);
    EXPECT_FALSE(till->IsOccupiedByWorker());

    // Day end: whoever is still there goes at once, walking home or not.
    Clock()->HandleNextDay();
    Frames(1);
    EXPECT_FALSE(worker);
    EXPECT_FALSE(other);
    EXPECT_EQ(Spawner()->SpawnedNPCCount(), 0);
    EXPECT_TRUE(Spawner()->SpawnedNPCs().empty());
}

TEST_F(Cashier, TwoWorkersNeverManOneCheckoutAndALeavingOneKeepsItsHandsOffTheOthersPlace) {
    WorkerNPC* first = SpawnCashier();
    ASSERT_TRUE(UntilManned(first));
    WorkerNPC* second = SpawnCashier();
    ASSERT_TRUE(RunUntil([&] { return !second->_walkingClient->IsWalking(); }, 30.f));
    // Twelve frames are two ticks of 0.1 s, so the second worker, already standing still, has had
    // its chances to take the place.
    Frames(12);
    EXPECT_EQ(Manning(), first) << "the second waits for the checkout";
    EXPECT_EQ(Brain(second)->CurrentState(), WorkerBrainCashier::State::WalkingToCheckout);

    const float price = Product(kCereal)->MyStorePrice();
    Customer({-1, 0, 3}, 2);
    const Watch w = WatchCounter(1, 30.f);
    ASSERT_EQ(w.bookings.size(), 1u);
    // 150 frames are 2.5 s, longer than the 2 s pause after the first booking, so a second booking
    // of the same sale would show up.
    Frames(150);
    EXPECT_EQ(Saver()->GetCheckouts(), 1) << "one sale, booked once";
    EXPECT_NEAR(w.bookedMoney[0], 2 * price, 0.01f);

    // The waiting one leaves: the one at work keeps its place.
    second->GoHome();
    EXPECT_TRUE(till->IsOccupiedByWorker());
    EXPECT_EQ(Manning(), first);

    // The one at work leaves: a newcomer waiting behind it steps in.
    WorkerNPC* third = SpawnCashier();
    ASSERT_TRUE(RunUntil([&] { return !third->_walkingClient->IsWalking(); }, 30.f));
    Frames(12);
    EXPECT_EQ(Manning(), first);
    first->GoHome();
    // One second is enough because the third worker has already finished its walk.
    ASSERT_TRUE(UntilManned(third, 1.f));
}

TEST_F(Cashier, APlayerAtTheCheckoutKeepsItUntilLeaving) {
    till->OnInteractionAction(Interaction());
    ASSERT_TRUE(till->playerInCheckout);
    WorkerNPC* worker = SpawnCashier();
    ASSERT_TRUE(RunUntil([&] { return !worker->_walkingClient->IsWalking(); }, 30.f));
    Frames(12);
    EXPECT_FALSE(till->IsOccupiedByWorker());
    till->Leave();
    // Half a second is 30 frames, or five ticks, and leaves no time for another walk.
    ASSERT_TRUE(UntilManned(worker, 0.5f)) << "steps in on the first tick after the player left";
}

TEST_F(Cashier, ACashierHiredAtNightComesTheNextMorning) {
    Saver()->SetDayTime(GameTimeManager::DAY_CYCLE_IN_SECONDS - 60.f);  // a save left in the night
    DataSaver::OnDataLoaded.Raise();
    ASSERT_EQ(Clock()->CurrentDayState(), DayStateType::Night);
    engine::LogCapture log;
    Services()->RunService(CashierHire(), RunWorkerServiceContext(2));
    EXPECT_TRUE(log.Contains("return"));
    // The hire counts as active although nobody has been spawned; the next day's start then brings
    // the worker.
    EXPECT_TRUE(Services()->IsServiceActive(CashierHire()));
    EXPECT_EQ(Spawner()->SpawnedNPCCount(), 0);
    Clock()->HandleNextDay();
    EXPECT_EQ(Spawner()->SpawnedNPCCount(), 1);
}

TEST_F(Cashier, EverySpawnPointIsUsedOnceAPassInANewOrder) {
    std::vector<engine::Vec3> homes;
    // Nine spawns over three points make three full passes.
    for (int i = 0; i < 9; ++i) {
        WorkerNPC* w = SpawnCashier();
        ASSERT_NE(w, nullptr);
        homes.push_back(w->BaseData().HomePosition);
        // Each worker is removed before the next one comes, so only its home position is kept.
        w->DestroyInstant();
    }
    for (int pass = 0; pass < 3; ++pass) {
        std::set<float> xs;
        // Pass 1, for example, reads homes 3 to 5. A point used twice in a pass would leave fewer
        // than three values in the set and fail the comparison.
        for (int i = 0; i < 3; ++i) xs.insert(homes[static_cast<size_t>(pass * 3 + i)].x);
        EXPECT_EQ(xs, (std::set<float>{-4.f, -2.f, 0.f})) << "pass " << pass;
    }
}

TEST_F(Cashier, TheBandOfACustomerWhoTrainedIsScannedLikeAUnitAndItsTrainingsBilledOnce) {
    SpawnCashier();
    ASSERT_TRUE(UntilManned(Spawner()->SpawnedNPCs().front().get()));
    // Set before the customer puts its band on, as the band is made from these templates.
    Env()->GymBandTemplates = {engine::Prefab("_Prefabs/Gym/GymBand")};
    const float price = Product(kCereal)->MyStorePrice();
    const Catalogue& catalogue = Catalogue::Main();
    // The second round has no units, so the band is the only thing to scan and the expected bill
    // is 0 * price + 5.
    for (const int units : {1, 0}) {
        SCOPED_TRACE(units ? "with a unit" : "with its band alone");
        StoreClient* c = Customer({-1, 0, 3}, units);
        c->doneGymMachinesData = {catalogue.GetGymMachineData(800), catalogue.GetGymMachineData(801)};
        c->hasGymBand = true;
        c->EquipGymBand();
        ASSERT_TRUE(c->PaysByGymBand());
        const Watch w = WatchCounter(1, 30.f);
        ASSERT_EQ(w.bookings.size(), 1u);
        EXPECT_NEAR(w.bookedMoney[0], static_cast<float>(units) * price + 5.f, 0.01f) << "the uses of 2 and 3";
        EXPECT_FALSE(c->gymBandObject) << "scanned";
        EXPECT_EQ(c->CurrentDestination(), ClientDestionation::Exit);
        // Three seconds outlast the 2 s pause the worker keeps after its first booking, so a
        // repeated booking would fall inside this watch.
        EXPECT_EQ(WatchCounter(1, 3.f).bookings.size(), 0u) << "and booked once";
    }
}
