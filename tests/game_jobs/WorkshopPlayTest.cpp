// The workshop as a player meets it in the game scene: switched off, a bought workshop
// opens at every launch but no job comes; switched on, a whole job is played by taps and
// screens, from the offer to the cash.
#include "engine/time/DateTime.h"
#include "game/core/MyExtensions.h"
#include "engine/ui/Canvas.h"
#include "game/store/checkout/PaymentObject.h"
#include "game_jobs/WorkshopFixture.h"
#include "support/NoticeRecorder.h"

using namespace game;

namespace {
// The product id used where a test picks the part itself; the played job takes its part from what
// the client asks for.
constexpr int kCereal = 1;
}  // namespace

// The service is bought in one launch and looked for in the next, so the open workshop after the
// relaunch has to come from the saved data. With the jobs off the job list is not initialized, and
// the mechanic has no job to match a box to.
TEST_F(WorkshopGame, SwitchedOffABoughtWorkshopOpensAtLaunchButTakesNoPartsAndSendsNoClients) {
    Launch(false, true);
    ASSERT_FALSE(Workshop()->IsWorkshopActive()) << "closed until bought";
    Services()->RunService(Service(), RunServiceContext{});
    ASSERT_TRUE(Workshop()->IsWorkshopActive());
    // Relaunch saves and then replaces the scene, so an object pointer taken before this line must
    // not be used after it. The checks below fetch the managers anew through their accessors.
    Relaunch(false, true);
    EXPECT_TRUE(Workshop()->IsWorkshopActive()) << "the saved service opens it again";
    EXPECT_FALSE(Workshop()->defaultWall->activeSelf());
    EXPECT_TRUE(Workshop()->mechanic->activeSelf());
    EXPECT_FALSE(Jobs()->IsInitialized());

    // Held through a Ref, which turns false once the box is destroyed. That lets the check after
    // the throw ask whether this very box is gone, where a raw pointer would dangle.
    const engine::Ref<Cardbox> box = DeliverBox(kCereal, 12);
    Seconds(1);
    ThrowAtMechanic(box.get());
    EXPECT_FALSE(box) << "taken in";
    // BoxesOf gives one entry for each box, so a single 12 shows both that one box came back and
    // that no unit was taken from it.
    EXPECT_EQ(BoxesOf(kCereal), std::vector<int>{12}) << "and back whole";
    EXPECT_TRUE(Says(Mechanic()->storeClient.get(), Text("WORKSHOP_INFO_WRONG_PARTS")));

    Seconds(4.5f);
    const engine::Vec3 m = Mechanic()->transform()->position();
    StandAndAim(m + Mechanic()->transform()->forward() * 1.8f + engine::Vec3{0, 0.02f, 0},
                m + engine::Vec3{0, 1.2f, 0});
    ASSERT_EQ(Interaction()->toInteract.get(), Mechanic());
    TouchTap();
    EXPECT_TRUE(Says(Mechanic()->storeClient.get(), Text("MECHANIC_INFO_1")));

    // The street keeps no box, though the player can aim across it now.
    Cardbox* dropped = DeliverBox(kCereal, 3);
    // The position is written directly, with no throw, and z 8.5 lies well past the 6 checked
    // below, so only a move by the game can bring the box under that limit.
    dropped->transform()->SetPosition({-10.f, 0.6f, 8.5f});
    Seconds(1);
    EXPECT_LT(dropped->transform()->position().z, 6.f) << "put back into the store";

    // A day of the open store brings customers but never a job client.
    Env()->Store->SetOpen(true);
    // Simulated time: 90 s at 60 ticks a second is 5400 ticks, run as fast as the machine allows.
    Seconds(90);
    EXPECT_TRUE(Director()->jobOfferingClients.empty());
    EXPECT_TRUE(Director()->waitingJobClients.empty());
}

TEST_F(WorkshopGame, SwitchedOnAJobIsPlayedFromTheOfferToTheCash) {
    Launch(true);
    OpenWorkshop();
    // A client comes to a waiting point with a job to offer.
    JobClient* client = nullptr;
    // The condition waits for two things, as a client may be listed before it can be talked to,
    // and TalkTo needs it in focus. It is tested before each of up to 3600 ticks and once more at
    // the end.
    ASSERT_TRUE(RunUntil(
        [&] {
            if (!Director()->jobOfferingClients.empty()) client = Director()->jobOfferingClients.front().get();
            return client && client->NegotiationsClient()->CanInteract;
        },
        60));
    ASSERT_TRUE(client->WantedProductId);
    const int part = *client->WantedProductId;
    const engine::Ref<JobClient> alive(client);
    TalkTo(client);
    auto* offer = UI()->JobNegotiationsScreen.get();
    ASSERT_TRUE(offer->IsVisible());
    // The slider dragged to the top of the range that costs no premium.
    offer->slider->SetValue(offer->thresholdProfit);
    EXPECT_EQ(offer->premiumCost, 0);
    // Read back from the slider after it is set, so the accepted price is compared with the value
    // the screen really held.
    const float price = offer->slider->value();
    const int premium = Saver()->GetPremium();
    ASSERT_TRUE(TapButton("/UI/Canvas/JobNegotiationsScreen/AcceptButton"));
    EXPECT_FALSE(offer->IsVisible());
    EXPECT_EQ(Saver()->GetPremium(), premium);
    ASSERT_EQ(Jobs()->ActiveJobs().size(), 1u);
    // A shared pointer of the test's own, so the job can still be read whatever the list does with
    // it.
    const std::shared_ptr<ActiveJobDatabox> job = Jobs()->ActiveJobs().front();
    EXPECT_FLOAT_EQ(job->AcceptedPrice, price);
    ASSERT_TRUE(job->JobVehicleData && job->JobVehicleData->Point && job->JobVehicleData->Vehicle);
    const engine::Ref<engine::GameObject> vehicle(job->JobVehicleData->Vehicle->gameObject());
    VehiclePoint* lift = job->JobVehicleData->Point.get();
    EXPECT_FLOAT_EQ(lift->arm->transform()->localPosition().y, lift->armDownPositionY);
    EXPECT_EQ(Director()->waitingJobClients.size(), 1u);
    EXPECT_TRUE(Says(client->StoreClient(), Text("UI_JOB_CLIENT_ACCEPT_JOB_INFO")));
    EXPECT_TRUE(client->NegotiationsClient()->clientCloud) << "the part it waits for";

    // A box of the part, thrown at the mechanic: one unit goes in, the rest comes back.
    const int units = Product(part)->AmountInBox();
    ThrowAtMechanic(DeliverBox(part, units));
    EXPECT_EQ(job->OwnedProductCount, 1);
    EXPECT_EQ(job->Status, JobStatus::WaitingForComplete);
    EXPECT_EQ(BoxesOf(part), std::vector<int>{units - 1});
    EXPECT_FLOAT_EQ(lift->arm->transform()->localPosition().y, lift->armUpPositionY) << "the vehicle goes up";
    EXPECT_TRUE(client->clientWaitForJobCompleteTimer) << "the countdown over the client";
    EXPECT_TRUE(Says(Mechanic()->storeClient.get(), Text("WORKSHOP_INFO_GOOD")));

    // The repair sped up with premium from the details.
    Game()->IncreasePremium(40);
    // The premium is topped up before this talk and the balance read after it, so the 40 is
    // already inside `before` and only spending shows in the later differences.
    TalkTo(client);
    ASSERT_TRUE(UI()->JobDetailsScreen->IsVisible());
    const int cost = UI()->JobDetailsScreen->GetRequiredPremium();
    const int before = Saver()->GetPremium();
    ASSERT_TRUE(TapButton("/UI/Canvas/JobDetailsScreen/WhileRepairing/PremiumSpeedUpButton"));
    EXPECT_EQ(job->Status, JobStatus::Complete);
    EXPECT_EQ(Saver()->GetPremium(), before - cost);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(lift->arm->transform()->localPosition().y, lift->armDownPositionY) << "and comes down";
    EXPECT_FALSE(client->clientWaitForJobCompleteTimer);

    // The claim, with the raise bought, and the cash the client holds out.
    TalkTo(client);
    auto* claim = UI()->ClaimJobScreen.get();
    ASSERT_TRUE(claim->IsVisible());
    ASSERT_TRUE(TapButton("/UI/Canvas/ClaimJobScreen/RaiseButton"));
    EXPECT_TRUE(client->NegotiationsUpgraded);
    // The raise costs 2 premium, on top of what the speed-up took.
    EXPECT_EQ(Saver()->GetPremium(), before - cost - 2);
    const float income = job->GetIncome(true);
    // The raise adds a tenth and the result is rounded to cents: an accepted price of 12.34 gives
    // 13.574, paid as 13.57.
    EXPECT_FLOAT_EQ(income, MyExtensions::RoundToPlaces(price * 1.1f, 2));
    ASSERT_TRUE(TapButton("/UI/Canvas/ClaimJobScreen/ClaimButton"));
    EXPECT_FALSE(claim->IsVisible());
    PaymentObject* cash = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Looked up again on each tick, because the cash may not exist yet when the claim
            // screen closes, and may not take a tap as soon as it does.
            cash = client->StoreClient()->paymentObject.get();
            return cash && cash->CanInteract;
        },
        2));
    // These starting values and the recorder come after the claim button and before the tap on the
    // cash, so the changes checked below belong to taking the cash.
    const float money = Saver()->GetDollars();
    const int checkouts = Saver()->GetCheckouts();
    testing_support::NoticeRecorder<> claimed(JobsManager::CompleteAndClaimedJob);
    // Turning is enough here: the body still stands where TalkTo put it, in front of the client.
    AimAt(cash->transform()->position());
    ASSERT_EQ(Interaction()->toInteract.get(), cash);
    TouchTap();
    Seconds(0.5f);
    EXPECT_NEAR(Saver()->GetDollars(), money + income, 0.001f);
    EXPECT_EQ(Saver()->GetCheckouts(), checkouts + 1);
    EXPECT_EQ(claimed.count(), 1);
    EXPECT_TRUE(Jobs()->ActiveJobs().empty());
    EXPECT_FALSE(vehicle) << "the vehicle goes with the paid job";
    EXPECT_TRUE(Workshop()->jobVehicles.empty());
    EXPECT_TRUE(Director()->waitingJobClients.empty());
    EXPECT_TRUE(RunUntil([&] { return !alive; }, 30)) << "the client walks out and is gone";
}

TEST_F(WorkshopGame, ARepairRunsOnWhileTheGameIsAway) {
    auto now = engine::DateTime::FromParts(2026, 3, 1, 9, 0, 0);
    // The clock reads `now` by reference, so assigning to `now` moves the game's time. It is set
    // before the launch so that the start-up already runs on it.
    engine::Clock::Set([&now] { return now; });
    Launch(true);
    OpenWorkshop();
    const auto job = Jobs()->AddNewJob(kCereal, 10, 0);
    // One unit is all the job needs, so this starts the repair and its timer can be read next.
    job->IncreaseOwnedProductCount(1);
    const float timer = job->Timer;
    Saver()->SaveExitTime();  // the game went to the background
    now = now.AddSeconds(100);
    // No frame is ticked between the save and this call, so the timer can only drop through the
    // return to focus: left at 9:00:00, back at 9:01:40, 100 s less.
    scene->SendApplicationFocus(true);
    EXPECT_NEAR(job->Timer, timer - 100, 0.5f);
    now = now.AddSeconds(3600);
    scene->SendApplicationFocus(true);
    EXPECT_EQ(job->Status, JobStatus::Complete) << "done while away";
}

TEST_F(WorkshopGame, TheWorkshopIsShutAtFirstAndItsPurchaseShowOpensItsDoor) {
    Launch(false, true);
    WorkshopManager* w = Workshop();
    // Reads the door's position afresh at each call, so the same lambda serves before, during and
    // after the slide.
    const auto doorsAt = [w] { return w->movingWorkshopDoors->transform()->localPosition(); };
    EXPECT_TRUE(w->defaultWall->activeSelf());
    EXPECT_FALSE(w->wallWithEnabledWorkshop->activeSelf());
    EXPECT_FALSE(w->mechanic->activeSelf());
    EXPECT_FALSE(w->workshopBanner->activeSelf());
    EXPECT_EQ(doorsAt(), w->movingWorkshopDoorsClosePosition);
    EXPECT_FALSE(w->WorkshopCamera->activeSelf());

    Services()->RunService(Service(), RunServiceContext{});
    // RunService alone would leave the workshop open; the show shuts it again and opens it partway
    // through. The checks follow its course: about 0.03 s in it is shut, at 0.63 s open with the
    // door moving, at 1.83 s the door is fully open, and by 4.33 s the view and the screens are
    // back.
    Service()->PlayUnlockSequence();
    Frames(2);
    EXPECT_TRUE(w->WorkshopCamera->activeSelf()) << "the show looks at the workshop";
    EXPECT_FALSE(UI()->MainCanvas->enabled());
    EXPECT_FALSE(w->IsWorkshopActive()) << "shut for the start of the show";
    Seconds(0.6f);
    EXPECT_TRUE(w->IsWorkshopActive());
    EXPECT_TRUE(w->mechanic->activeSelf());
    EXPECT_TRUE(w->workshopBanner->activeSelf());
    EXPECT_FALSE(w->defaultWall->activeSelf());
    const float x = doorsAt().x;
    // The open position has the smaller x, so a value strictly between the two ends means the
    // slide is still under way.
    EXPECT_LT(x, w->movingWorkshopDoorsClosePosition.x) << "the door slides";
    EXPECT_GT(x, w->movingWorkshopDoorsOpenPosition.x);
    Seconds(1.2f);
    EXPECT_NEAR(glm::distance(doorsAt(), w->movingWorkshopDoorsOpenPosition), 0.f, 1e-4f);
    Seconds(2.5f);
    EXPECT_FALSE(w->WorkshopCamera->activeSelf());
    EXPECT_TRUE(UI()->MainCanvas->enabled());

    Service()->StopService();
    EXPECT_FALSE(w->IsWorkshopActive());
    EXPECT_TRUE(w->defaultWall->activeSelf());
    // No frame runs after StopService, so the door has to be back at once, without a slide, and
    // the match is exact.
    EXPECT_EQ(doorsAt(), w->movingWorkshopDoorsClosePosition);
}
