// The car wash as the game scene holds it, idle, and as a test sets it up: the content,
// the fluid stock, the car-wash page (rows, entries, purchases and their refusals, the
// speed-ups and their redraws), the hand wash's progress, the gun, the bay's price tag,
// and a small scene with only the bay where a delivery is bought and sped up.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/InputQueue.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextLabel3D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdvertisingManager.h"
#include "game/catalogue/Catalogue.h"
#include "game/expansion/carwash/BuyCleaningFluidOrderEntry.h"
#include "game/expansion/carwash/CleaningFluidOrderData.h"
#include "game/expansion/carwash/CleaningFluidOrderWidgets.h"
#include "game/expansion/carwash/CleaningFluidOrdersManager.h"
#include "game/expansion/carwash/CleaningFluidType.h"
#include "game/expansion/carwash/WashingData.h"
#include "game/expansion/carwash/WashingGunTool.h"
#include "game/expansion/carwash/WashingMinigameManager.h"
#include "game/expansion/carwash/WashingProgressUI.h"
#include "game/expansion/carwash/WashingStation.h"
#include "game/expansion/carwash/WashingStationsManager.h"
#include "game/expansion/supplies/Tanker.h"
#include "game/expansion/supplies/TankersManager.h"
#include "game/flow/PlayerManager.h"
#include "game/player/PlayerObject.h"
#include "game/store/shelves/PriceLabel.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/screens/EditPriceScreen.h"
#include "game/ui/shop/BuyableListView.h"
#include "game_ui_shop/ShopFixture.h"
#include "support/NoticeRecorder.h"

using namespace game;

namespace {

// Gives each test the running game's car wash and ways to fill its order page. The accessors look
// their object up on each call and keep nothing, so a test can go on using them after Launch() has
// started the game again.
class CarWash : public ShopFixture {
protected:
    WashingStationsManager& Wash() { return *WashingStationsManager::Instance(); }
    CleaningFluidOrdersManager& FluidOrders() { return *CleaningFluidOrdersManager::Instance(); }
    WashingStation& Bay() { return *Wash().washingStations.front(); }
    // An order of the test's own of the game's fluid 0.
    struct TestOrder : CleaningFluidOrderData {
        // Goes through the same Load() as catalogue content. Both delivery times get the one
        // value, so the countdown a test sees is exact: with 60, RemainTime reads 60 right after
        // the purchase.
        TestOrder(float price, float capacity, float time) {
            std::vector<std::string> problems;
            Load({{"name", "TestOrder"},
                  {"productId", 940},
                  {"unitPrice", price},
                  {"capacity", capacity},
                  {"orderName", "UI_CLEANING_FLUID_ORDER_100"},
                  {"description", "UI_CLEANING_FLUID_ORDER_DESC"},
                  {"minDeliveryTime", time},
                  {"maxDeliveryTime", time}},
                 problems);
            // The record above names no fluid, so the link is set by hand after Load(). It points
            // at the main catalogue's fluid 0, the one whose tank the tests fill and drain.
            cleaningFluidType = game::Catalogue::Main().Get<game::CleaningFluidType>(0);
        }
    };
    // The caller owns the order and must keep it alive as long as the page or the orders manager
    // may use it: both are handed the bare pointer, and the manager holds it until the delivery is
    // registered as completed.
    static std::unique_ptr<CleaningFluidOrderData> Order(float price, float capacity = 100, float time = 60) {
        return std::make_unique<TestOrder>(price, capacity, time);
    }
    // The computer open on the car-wash page, as a player finds it.
    void OpenCarWashPage() {
        // The computer comes first, then the outer tab, then the tab inside it. The three frames
        // give the page's widgets a chance to update before a test reads them.
        Game()->OpenComputer();
        Shop().ForceTab(4);
        Shop().ForceManagementTab(4);
        Frames(3);
    }
    // The order page filled as a configuration that opens the car wash fills it.
    std::vector<BuyCleaningFluidOrderEntry*> FillPage(const std::vector<const CleaningFluidOrderData*>& orders) {
        // The orders are handed over first, then the rows are built from them. With an empty list
        // the fluid rows are still drawn, which is all the stock test needs.
        Shop().InitCleaningFluidsOrdersProducts(orders);
        Shop().RenderCleaningFluidsEntries();
        std::vector<BuyCleaningFluidOrderEntry*> out;
        // Entries come out in the order of the list passed in, so entries[2] belongs to orders[2].
        // An element that is not an order entry would show up as null, not be skipped.
        for (IUpdatable* u : Shop().CleaningFluidsOrdersView->Updatables())
            out.push_back(dynamic_cast<BuyCleaningFluidOrderEntry*>(u));
        return out;
    }
    CleaningFluidEntry& Row() { return *Shop().CleaningFluidEntries.front(); }
    template <class T>
    T& Widget(const char* path) {
        // The path is relative to the car-wash section and must name an existing child that
        // carries a T, since each step is dereferenced at once. Moving a node in the page's layout
        // means changing the paths the tests pass here.
        return *Shop()
                    .transform()
                    ->Find(std::string("Content/Pages/Sections/CleaningFluids/") + path)
                    ->gameObject()
                    ->GetComponent<T>();
    }
};

TEST_F(CarWash, TheContentIsWholeAndTheGameLeavesTheBayUnset) {
    EXPECT_TRUE(game::Catalogue::Main().Problems().empty());
    const auto& fluids = Wash().CleaningFluidTypes();
    ASSERT_FALSE(fluids.empty());
    // Stock is read and changed by a fluid's place in this list, as in GetCleaningFluidAmount(0),
    // so an id that differed from its index would address another fluid's tank.
    for (size_t i = 0; i < fluids.size(); ++i)
        EXPECT_EQ(fluids[i]->Id(), static_cast<int>(i)) << "a fluid's id is its place";
    ASSERT_FALSE(FluidOrders().CleaningFluidOrdersData().empty());
    for (const CleaningFluidOrderData* o : FluidOrders().CleaningFluidOrdersData()) {
        EXPECT_GT(o->MinDeliveryTime(), 0.f) << o->AssetName();
        EXPECT_LE(o->MinDeliveryTime(), o->MaxDeliveryTime()) << o->AssetName();
        EXPECT_TRUE(o->CleaningFluidType()) << o->AssetName();
    }
    ASSERT_EQ(Wash().washingStations.size(), 1u);
    ASSERT_TRUE(Wash().WashingData);
    // Idle: not set up, nothing in the tanks, never available.
    EXPECT_FALSE(Bay().CanInteract);
    EXPECT_FALSE(Bay().IsLowSupplyAmountInfoActive());
    EXPECT_FLOAT_EQ(Wash().GetCleaningFluidAmount(0), 0);
    EXPECT_FALSE(Bay().IsAvailable());
    EXPECT_FLOAT_EQ(Wash().GetCleaningFluidAmount(7), 0) << "a place outside the list reads empty";
}

TEST_F(CarWash, TheStockStaysWithinTheTankAndTheRowShowsIt) {
    FillPage({});
    EXPECT_EQ(Row().statusLabel->text(), "0/500 L");
    EXPECT_FLOAT_EQ(Row().statusProgressBar->Value(), 0);
    EXPECT_EQ(Row().nameLabel->text(), "Cleaning foam");
    // Recording starts after the page is filled, so the count below covers only the stock changes
    // made here.
    testing_support::NoticeRecorder changed(WashingStationsManager::CleaningFluidAmountChanged);
    Wash().IncreaseCleaningFluidAmount(0, 99);
    EXPECT_EQ(Row().statusLabel->text(), "99/500 L");
    // 99 + 450 would be 549, so the tank is cut off at 500.
    Wash().IncreaseCleaningFluidAmount(0, 450);
    EXPECT_FLOAT_EQ(Wash().GetCleaningFluidAmount(0), 500) << "a delivery stops at the capacity";
    Wash().DecreaseCleaningFluidAmount(0, 20);
    // 500 - 20 leaves 480, and taking 999 from that stops at 0 instead of going negative.
    Wash().DecreaseCleaningFluidAmount(0, 999);
    EXPECT_FLOAT_EQ(Wash().GetCleaningFluidAmount(0), 0);
    Wash().IncreaseCleaningFluidAmount(5, 10);
    // The four are two increases and two decreases. The ones cut short at 500 and at 0 still raise
    // a notice, while fluid 5, outside the list, raises none.
    EXPECT_EQ(changed.count(), 4) << "no notice for a fluid the car wash has not";
    // A new game starts with empty tanks: nothing of the stock is kept.
    Wash().IncreaseCleaningFluidAmount(0, 120);
    Launch();
    EXPECT_FLOAT_EQ(Wash().GetCleaningFluidAmount(0), 0);
}

TEST_F(CarWash, PurchasesAreRefusedInTheirOrderAndPaidOnce) {
    // One order per case: 12.5 has a fraction to show, 25 is whole and is the one bought, and
    // 100000 is more than the player owns. The page drops needless decimals, unlike the bay's tag,
    // which prints two.
    const auto cheap = Order(12.5f), round = Order(25), dear = Order(100000);
    const auto entries = FillPage({cheap.get(), round.get(), dear.get()});
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0]->Price->text(), "$12.5");
    EXPECT_EQ(entries[1]->Price->text(), "$25");
    EXPECT_EQ(entries[0]->Desc->text(), "Brings 100 L of cleaning foam to the car wash.");
    const float money = Saver().GetDollars();
    // Reading the sounds also clears them, so this throws away whatever played before and the next
    // read holds only the clicks made below.
    Played();

    EXPECT_FALSE(entries[2]->OnBuyClick()) << "too little money";
    Wash().IncreaseCleaningFluidAmount(0, 500);
    EXPECT_FALSE(entries[0]->OnBuyClick()) << "a full tank";
    // Leaves 499 of 500 litres. That single free litre is what lets the purchase of a 100 litre
    // order go through further down: only a completely full tank refuses.
    Wash().DecreaseCleaningFluidAmount(0, 1);
    // A refused purchase plays the click alone and costs nothing; an accepted one adds
    // "Completed".
    EXPECT_EQ(Played(), (std::vector<std::string>{"Click", "Click"}));
    EXPECT_FLOAT_EQ(Saver().GetDollars(), money);

    testing_support::NoticeRecorder started(FluidOrders().OnOrderStarted);
    EXPECT_TRUE(entries[1]->OnBuyClick()) << "a nearly full tank takes a delivery";
    EXPECT_EQ(Played(), (std::vector<std::string>{"Click", "Completed"}));
    EXPECT_FLOAT_EQ(Saver().GetDollars(), money - 25);
    EXPECT_EQ(started.count(), 1);
    EXPECT_FLOAT_EQ(FluidOrders().RemainTime, 60);
    // The cheap order is affordable and the tank has a litre of room, so the running order is the
    // only thing left to refuse it.
    EXPECT_FALSE(entries[0]->OnBuyClick()) << "an order runs";
    EXPECT_EQ(Played(), std::vector<std::string>{"Click"});
    EXPECT_FLOAT_EQ(Saver().GetDollars(), money - 25);
}

TEST_F(CarWash, TheCountdownEndsOnceAndASpeedUpActsOnlyOnARunningOne) {
    // 45 seconds is long enough to cross one 10 second save point and still have time left to buy
    // off.
    const auto order = Order(10, 100, 45);
    const auto entries = FillPage({order.get()});
    OpenCarWashPage();
    auto& status = Widget<CleaningFluidsOrderStatus>("Side");
    auto& line = Widget<CleaningFluidOrderTimeElement>("Side/NextDelivery");
    // Lets the side panel and the delivery line draw their idle state before it is read.
    Frames(2);
    EXPECT_FALSE(status.speedUpButtonsGroup->activeSelf());
    EXPECT_EQ(line.label->text(), "No incoming delivery");
    ASSERT_TRUE(entries.front()->OnBuyClick());
    EXPECT_TRUE(status.speedUpButtonsGroup->activeSelf()) << "drawn on the order's start";
    EXPECT_EQ(status.premiumPrice->text(), "<sprite index=1> 2") << "45 s left";
    EXPECT_EQ(line.label->text(), "Next delivery 0:45");

    // The line and the panel poll every 0.5 s, not every frame.
    Seconds(0.4f);
    EXPECT_EQ(line.label->text(), "Next delivery 0:45");
    // 0.7 s have now passed, so one poll has happened with about 44.5 s left, which shows as 0:44.
    Seconds(0.3f);
    EXPECT_EQ(line.label->text(), "Next delivery 0:44");

    // A save point every 10 s of countdown.
    Seconds(10.5f);
    // About 11.2 s have run, so some 33.8 s remain, but the last saved value is the one near 35.
    // The next save would come near 25.
    EXPECT_NEAR(FluidOrders().lastRemainTimeSave, 45 - 10, 0.2f);

    testing_support::NoticeRecorder ended(FluidOrders().OnOrderEnded);
    // Gives enough premium currency for the speed-up, so the press below cannot be refused for
    // lack of it.
    Game()->IncreasePremium(5);
    const int premium = Saver().GetPremium();
    // Longer than one poll, so the panel has redrawn since the countdown moved on. About 33 s are
    // left and the price is still 2.
    Seconds(0.6f);
    status.OnSpeedUpPremiumClick();
    EXPECT_EQ(Saver().GetPremium(), premium - 2);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_TRUE(FluidOrders().TankerOnRoad);
    EXPECT_FALSE(status.speedUpButtonsGroup->activeSelf());
    // A video confirmed after the order was sent, or a second press, ends nothing again.
    AdvertisingManager::Instance()->OnRewardedShown.Raise(RewardedType::SPEED_UP_CLEANING_FLUID_DELIVERY, 0);
    status.OnSpeedUpPremiumClick();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(Saver().GetPremium(), premium - 2);
    // Ending the countdown and finishing the delivery are separate steps: the first sends the
    // truck, and only RegisterCompletedDelivery() clears the order.
    EXPECT_EQ(FluidOrders().CleaningFluidOrderData, order.get()) << "kept until the truck has unloaded";
    FluidOrders().RegisterCompletedDelivery();
    EXPECT_EQ(FluidOrders().CleaningFluidOrderData, nullptr);
}

TEST_F(CarWash, TheHandWashCompletesOnceJustPastAHundred) {
    auto& wash = *WashingMinigameManager::Instance();
    int finished = 0;
    wash.StartNew({}, [&] { ++finished; });
    EXPECT_TRUE(wash.IsRunning);
    // RegisterProgress() scales the speed by the frame time, so a frame must have run before it is
    // called directly.
    Frames(1);
    wash.progress = 99;
    // At 60 frames a second each call adds 60 / 60 = 1, so from 99 the three calls below reach
    // 100, 101 and 102.
    wash.progressSpeed = 60;  // a unit a frame
    wash.RegisterProgress();
    EXPECT_FLOAT_EQ(wash.Progress(), 100);
    EXPECT_EQ(finished, 0) << "exactly 100 is not done";
    EXPECT_TRUE(wash.IsRunning);
    wash.RegisterProgress();
    // The second call passes 100 and ends the wash. This third one still adds its unit, which is
    // why the label reads 102%, but it must not call the finish callback again.
    wash.RegisterProgress();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(wash.IsRunning);
    EXPECT_EQ(UI().WashingProgress->fillLabel->text(), "102%");
    // The percentage drops its fraction: 100.01 shows as 100 and 37.5 as 37.
    EXPECT_EQ(WashingProgressUI::PercentText(100.01f / 100.f), "100%");
    EXPECT_EQ(WashingProgressUI::PercentText(0.375f), "37%");
}

TEST_F(CarWash, PutAwayWhileSprayingTheGunStopsAndSoDoesTheBaysEffect) {
    PlayerObject& player = *PlayerManager::Instance()->GetPlayerObject();
    engine::Transform* eye = player.CameraTransform();
    engine::GameObject* car = scene->CreateGameObject("TestCar");
    // Puts a unit cube 1.2 in front of the camera, straight in the line of the gun. The collider
    // and the ClientCar sit on the same object, so what the spray hits can be recognised as a car.
    car->transform()->SetPosition(eye->position() + eye->forward() * 1.2f);
    car->AddComponent<engine::BoxCollider>()->size = engine::Vec3{1.f};
    auto* carSide = car->AddComponent<ClientCar>();
    // The bay and the hand wash both have to be started before the gun is taken, because the
    // checks below need the bay's effect and a running wash to count progress.
    Bay().StartWashingByHand(carSide);
    WashingMinigameManager::Instance()->StartNew({carSide}, [] {});
    player.ShowTool<WashingGunTool>();
    auto* gun = dynamic_cast<WashingGunTool*>(player.CurrentTool());
    ASSERT_TRUE(gun);
    Frames(2);
    // The left third is the walking stick's: nothing there.
    engine::input::InputQueue::FingerDown(1, {200, 360});
    Frames(3);
    EXPECT_FALSE(gun->particlesActive);
    engine::input::InputQueue::FingerUp(1, {200, 360});
    // A frame between release and new press keeps the two touches apart.
    Frames(1);
    // Well to the right of the walking stick's third, so this touch works the gun.
    engine::input::InputQueue::FingerDown(1, {1000, 360});
    Frames(3);
    EXPECT_TRUE(gun->particlesActive);
    EXPECT_TRUE(Bay().WashingParticles->isEmitting());
    EXPECT_GT(WashingMinigameManager::Instance()->Progress(), 0.f);
    // The finger is still down here, so the spray has to be stopped by putting the tool away and
    // not by a release.
    player.HideCurrentTool();
    Frames(1);
    EXPECT_FALSE(gun->particlesActive);
    EXPECT_FALSE(Bay().WashingParticles->isEmitting()) << "put back within 0.2 s of a hit, the bay's effect goes off";
    engine::input::InputQueue::FingerUp(1, {1000, 360});
    // Outlasts the 0.2 s for which a hit keeps the spray on, so nothing of the earlier hit is left
    // when the gun is taken again.
    Seconds(0.3f);
    player.ShowTool<WashingGunTool>();
    Frames(1);
    // Looks at the particle system itself, not at particlesActive, because the flag could be off
    // while the emitter starts again with its object.
    EXPECT_FALSE(gun->gameObject()->GetComponentInChildren<engine::ParticleSystem>()->isEmitting())
        << "taken again, the gun does not come back spraying";
}

TEST_F(CarWash, TheTagShowsTheWashPriceAndKeepsAConfirmedOne) {
    // The game leaves the bay idle, so its price tag and low-supply sign mean something only after
    // Init().
    Bay().Init();
    EXPECT_EQ(Bay().priceLabel->Price->GetText(), "$8.00");
    EXPECT_TRUE(Bay().IsLowSupplyAmountInfoActive()) << "a set-up bay with an empty tank";
    Wash().IncreaseCleaningFluidAmount(0, 25);
    EXPECT_FALSE(Bay().IsLowSupplyAmountInfoActive());
    // 25 litres were enough and the 15 left are not, so the warning's limit lies above 15 and no
    // higher than 25.
    Wash().DecreaseCleaningFluidAmount(0, 10);
    EXPECT_TRUE(Bay().IsLowSupplyAmountInfoActive()) << "less left than one wash may take";
    EXPECT_EQ(PriceLabel::FormatPrice(0), "-");

    // Touching the tag opens the price screen on the same WashingData the bay uses.
    Bay().priceLabel->OnInteractionAction(nullptr);
    EXPECT_EQ(UI().CurrentScreenName(), "PriceScreen");
    EXPECT_EQ(UI().PriceScreen->editedWashingData, Wash().WashingData);
    // The price is set on the data directly, without the screen's own controls, and the tag has to
    // follow at once.
    Wash().WashingData->SetMyStorePrice(12.75f);
    EXPECT_EQ(Bay().priceLabel->Price->GetText(), "$12.75");
    Launch();
    // After a new launch the bay is idle again and needs its own Init() before the tag shows the
    // saved price.
    Bay().Init();
    EXPECT_EQ(Bay().priceLabel->Price->GetText(), "$12.75") << "the wash price is the one thing of the car wash saved";
}

// The filler truck counts as on its way from its creation until it leaves: meanwhile the
// page names the supplier and refuses a second order; its unloading puts the order's whole
// litres in the tank.
TEST_F(CarWash, TheFillerTruckBringsTheOrderAndASecondWaitsUntilItLeaves) {
    Bay().Init();
    // 99.9 litres show the rounding down on arrival, and 5 s keeps the countdown short. The second
    // order exists only to be refused.
    const auto order = Order(10, 99.9f, 5), other = Order(10);
    const auto entries = FillPage({order.get(), other.get()});
    OpenCarWashPage();
    auto& line = Widget<CleaningFluidOrderTimeElement>("Side/NextDelivery");
    TankersManager& trucks = *TankersManager::Instance();
    ASSERT_TRUE(entries.front()->OnBuyClick());
    Seconds(5.2f);
    ASSERT_EQ(trucks.washingStationFillers.size(), 1u) << "the countdown's end sends the truck";
    // This Ref turns false once the truck is destroyed, which the last loop relies on. A copy is
    // needed because the truck also drops out of the list when it leaves.
    engine::Ref<Tanker> truck = trucks.washingStationFillers.front();
    EXPECT_TRUE(trucks.HasAnyWashingStationFillerIncomingOrTanking());
    EXPECT_FALSE(trucks.HasAnyTankerIncomingOrTankingCistern()) << "a filler truck is no fuel tanker";
    // More than one 0.5 s poll, so the line has had time to change.
    Seconds(0.6f);
    EXPECT_EQ(line.label->text(), "The supplier is on the way");
    // Runs until the state changes, however long the road is, but for at most 3600 frames, a
    // minute of game time. A truck that never arrives then fails the assertion instead of hanging
    // the test.
    for (int i = 0; i < 60 * 60 && truck->State == TankerState::MovingToTarget; ++i) Frames(1);
    ASSERT_EQ(truck->State, TankerState::Tanking) << "the truck reaches the bay";
    // With the order itself out of the way, the truck alone still refuses.
    FluidOrders().RegisterCompletedDelivery();
    Played();
    EXPECT_FALSE(entries[1]->OnBuyClick()) << "refused while the truck unloads";
    EXPECT_EQ(Played(), std::vector<std::string>{"Click"});
    EXPECT_FLOAT_EQ(Wash().GetCleaningFluidAmount(0), 0);
    Seconds(10.1f);
    // The litres arrive although the manager's order was cleared before the unloading ended, so
    // the truck's load does not depend on that pointer.
    EXPECT_FLOAT_EQ(Wash().GetCleaningFluidAmount(0), 99) << "99.9 litres come as 99";
    EXPECT_EQ(truck->State, TankerState::MovingOutCity);
    EXPECT_FALSE(trucks.HasAnyWashingStationFillerIncomingOrTanking()) << "a leaving truck no longer counts";
    Seconds(0.6f);
    EXPECT_EQ(line.label->text(), "No incoming delivery");
    for (int i = 0; i < 60 * 60 && truck; ++i) Frames(1);
    EXPECT_FALSE(truck) << "removed at the end of its way out";
    EXPECT_TRUE(trucks.washingStationFillers.empty());
}

// The gun washes whatever client car it hits, and its spray holds 0.2 s past the last hit.
TEST_F(CarWash, TheGunWashesAnyCarItHitsAndSpraysAFifthOfASecondPastTheLastHit) {
    PlayerObject& player = *PlayerManager::Instance()->GetPlayerObject();
    engine::Transform* eye = player.CameraTransform();
    engine::GameObject* car = scene->CreateGameObject("OtherBaysCar");
    car->transform()->SetPosition(eye->position() + eye->forward() * 1.2f);
    car->AddComponent<engine::BoxCollider>()->size = engine::Vec3{1.f};
    // This car is given neither to the bay nor to the hand wash.
    car->AddComponent<ClientCar>();
    engine::GameObject* washed = scene->CreateGameObject("WashedCar");
    // The car actually being washed has no collider, so progress can only come from hitting the
    // other one.
    auto* washedCar = washed->AddComponent<ClientCar>();
    Bay().StartWashingByHand(washedCar);
    auto& minigame = *WashingMinigameManager::Instance();
    minigame.StartNew({washedCar}, [] {});
    player.ShowTool<WashingGunTool>();
    auto* gun = dynamic_cast<WashingGunTool*>(player.CurrentTool());
    ASSERT_TRUE(gun);
    Frames(2);
    engine::input::InputQueue::FingerDown(1, {1000, 360});
    Frames(3);
    EXPECT_GT(minigame.Progress(), 0.f) << "a car at another bay still advances the wash";
    EXPECT_TRUE(gun->particlesActive);
    // The car drives off: the spray stays on for 0.2 s after the last hit, then stops.
    car->transform()->SetPosition({0, -50, 0});
    const float progress = minigame.Progress();
    Seconds(0.15f);
    EXPECT_TRUE(gun->particlesActive);
    EXPECT_FLOAT_EQ(minigame.Progress(), progress) << "no hit, no progress";
    // Together with the 0.15 s above this makes 0.25 s since the last hit, just past the 0.2 s
    // limit, and the bay's own effect must be off as well.
    Seconds(0.1f);
    EXPECT_FALSE(gun->particlesActive);
    EXPECT_FALSE(Bay().WashingParticles->isEmitting());
    engine::input::InputQueue::FingerUp(1, {1000, 360});
}

}  // namespace
