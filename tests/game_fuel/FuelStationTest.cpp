// The fuel station as the game scene holds it, idle, and as a test starts it: the
// catalogue's kinds, the pumps by upgrade level, the low-fuel sign, cisterns and their
// unloading, the supply tables, the fuel order, the fuelling minigame's numbers, the
// labels, and the store's purchases that cost nothing unless they took.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/render/TextLabel3D.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/render/LineRenderer.h"
#include "game/expansion/fuel/BuyFuelOrderEntry.h"
#include "game/expansion/fuel/FuelDeliveryDatabox.h"
#include "game/expansion/fuel/FuelFiller.h"
#include "game/expansion/fuel/FuelingPistolTool.h"
#include "game/flow/PlayerManager.h"
#include "game/player/PlayerObject.h"
#include "game/ui/ActionsScreen.h"
#include "game/expansion/fuel/FuelOrderData.h"
#include "game/expansion/fuel/FuelOrderWidgets.h"
#include "game/expansion/fuel/FuelTypeLabel.h"
#include "game/expansion/fuel/FuelingMinigameManager.h"
#include "game/expansion/fuel/FuelingScreen.h"
#include "game/expansion/fuel/GasPumpUpgradeEntry.h"
#include "game/expansion/supplies/SupplyOrders.h"
#include "game/ui/shop/BuyableListView.h"
#include "game/ui/shop/LicenseStoreEntry.h"
#include "game/ui/shop/ProductStoreView.h"
#include "game/ui/shop/StoreView.h"
#include "game/ads/AdvertisingManager.h"
#include "game/store/shelves/PriceLabel.h"
#include "FuelFixture.h"
#include "support/NoticeRecorder.h"

using namespace game;

namespace {

TEST(FuelCatalogue, TheFuelKindsLoadSoundAndADeliveryCannotTakeAProductsId) {
    const Catalogue& main = Catalogue::Main();
    // The message is built when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(main.Problems().empty()) << main.Problems().front();
    EXPECT_EQ(main.FuelTypes().size(), 2u);
    // An assertion, because the lines below index into the list.
    ASSERT_EQ(main.FuelOrders().size(), 4u);
    EXPECT_EQ(main.FuelOrders()[0]->FuelType(), main.Get<FuelType>(700));
    EXPECT_EQ(main.FuelOrders()[0]->GetProducerName(), "Petrolia");
    EXPECT_EQ(main.FuelOrders()[0]->GetDescription(), "Brings 250 L of Petrol to its cistern.");
    ASSERT_EQ(main.FuelSupplyLicenses().size(), 2u);
    EXPECT_EQ(main.FuelSupplyLicenses()[0]->LicensedProducts().size(), 2u);
    ASSERT_EQ(main.GasPumpUpgrades().size(), 3u);
    // Compared by address: the requirement has to point at the catalogue's own entry and not at a
    // copy.
    EXPECT_EQ(main.GasPumpUpgrades()[1]->RequiredGasPumpUpgrades().front(), main.GasPumpUpgrades()[0]);
    EXPECT_EQ(main.GasPumpUpgrades()[0]->GetName(), "Pump upgrade: Petrol 1");
    EXPECT_EQ(main.GasPumpUpgrades()[1]->GetName(), "Pump upgrade: Petrol 2");
    EXPECT_EQ(main.GetLicense(720), nullptr) << "a fuel-supply licence is no goods licence";

    // A catalogue just large enough for the clash: the cereal already holds id 1, so the delivery
    // that repeats it is dropped and the one with id 710 stays.
    const auto c = Catalogue::FromJson(
        {{"ProductClasses", {{{"name", "Cereal"}, {"productClassName", "PRODUCTS_CEREAL"}}}},
         {"ProductProducers", {{{"name", "Chokipik"}}}},
         {"Products",
          {{{"name", "Cereal"}, {"productId", 1}, {"productClass", "Cereal"}, {"productProducer", "Chokipik"}}}},
         {"Fuels", {{{"name", "Petrol"}, {"productId", 700}}}},
         {"FuelOrders",
          {{{"name", "Clash"}, {"productId", 1}, {"fuelType", 700}, {"capacity", 12.9}},
           {{"name", "Tanker"}, {"productId", 710}, {"fuelType", 700}, {"capacity", 12.9}}}},
         {"GameData", nlohmann::json::object()}});
    ASSERT_EQ(c->FuelOrders().size(), 1u);
    // The capacity is kept in whole units, and 12.9 loses its fraction instead of being rounded up
    // to 13.
    EXPECT_EQ(c->FuelOrders()[0]->Capacity(), 12);
    // The dropped entry has to be named in the problems, so that a mistake in the data can be
    // found.
    EXPECT_TRUE(std::any_of(c->Problems().begin(), c->Problems().end(),
                            [](const std::string& p) { return p.find("Clash repeats product id 1") != p.npos; }));
}

TEST(FuelingNumbers, TheDriversTargetAndTheFlowOfFuel) {
    struct Case {
        float fill, price;
        int r;
        float target, amount;
    };
    // The target is ten times r, but no more than the cistern's fill is worth and no less than 50.
    // So r 7 gives 70, and 70 / 2.99 is 23.41 units. 40 units at 1.5 are worth 60, which holds r
    // 10 down to 60. With 3 units, worth 8.97, or none the target is still 50, and a fill of 1e30
    // ends at 50 too.
    for (const Case& c :
         {Case{500, 2.99f, 7, 70, 23.41f}, Case{500, 2.99f, 5, 50, 16.72f}, Case{3, 2.99f, 10, 50, 16.72f},
          Case{0, 2.99f, 7, 50, 16.72f}, Case{40, 1.5f, 10, 60, 40.00f}, Case{1e30f, 2.99f, 8, 50, 16.72f}}) {
        const float target = FuelingMinigameManager::TargetPriceFor(c.fill, c.price, c.r);
        EXPECT_FLOAT_EQ(target, c.target) << c.fill << " at " << c.price << ", r " << c.r;
        // Worked out from the target just returned, as the two calls are used one after the other.
        EXPECT_FLOAT_EQ(FuelingMinigameManager::TargetAmountFor(target, c.price), c.amount) << c.fill;
    }
    // Towards 23.41 from 0: whole units until 5 off, then halves, quarters below 2.5, tenths within 1.
    for (const auto& [distance, step] : std::vector<std::pair<float, float>>{
             {23.41f, 1}, {5, 1}, {4.99f, 0.5f}, {2.5f, 0.5f}, {2.49f, 0.25f}, {1, 0.25f}, {0.99f, 0.1f}, {0, 0.1f}})
        EXPECT_FLOAT_EQ(FuelingMinigameManager::StepFor(distance), step) << distance;
    // A limit belongs to the faster side: exactly 1 already gives a half and exactly 2 the full
    // flow. Holding longer than that adds nothing.
    for (const auto& [held, multiplier] :
         std::vector<std::pair<float, float>>{{0, 0.25f}, {0.99f, 0.25f}, {1, 0.5f}, {1.99f, 0.5f}, {2, 1}, {9, 1}})
        EXPECT_FLOAT_EQ(FuelingMinigameManager::HoldMultiplierFor(held), multiplier) << held;
    // One premium unit per started 30 s; nothing once the time is (almost) out.
    for (const auto& [remain, premium] :
         std::vector<std::pair<float, int>>{{0.005f, 0}, {0.01f, 1}, {29.9f, 1}, {30, 2}, {45, 2}, {61, 3}})
        EXPECT_EQ(SupplyOrders::SpeedUpPremium(remain), premium) << remain;
}

TEST(FuelLabels, TheSignPadsThePriceWithDimZerosToEightCharacters) {
    // 12.5 takes four characters, so four zeros fill it up to eight. The price isn't widened to
    // 12.50 first.
    EXPECT_EQ(FuelPriceBannerElement::PriceText(12.5f), "<color=#88888811>0000</color>12.5");
    EXPECT_EQ(FuelPriceBannerElement::PriceText(2.99f), "<color=#88888811>0000</color>2.99");
    // Eight characters leave nothing to pad, and the colour tags are then left out as well.
    EXPECT_EQ(FuelPriceBannerElement::PriceText(12345.67f), "12345.67");
    EXPECT_EQ(FuelPriceBannerElement::PriceText(123456.8f), "123456.8");
}

using FuelStation = FuelFixture;

TEST_F(FuelStation, TheGameLeavesTheForecourtIdleAndItsContentIsWhole) {
    // Every fuel a pump, a delivery or a banner names has a cistern; every pump sells a
    // fuel; every delivery is in a licence; there is a licence.
    std::set<const FuelType*> named;
    // This loop, the banner lines and the deliveries all add to the same set, and the cisterns are
    // checked against it at the end.
    for (const auto& pump : Pumps().GetGasPumps()) {
        ASSERT_TRUE(pump);
        EXPECT_FALSE(pump->FuelTypes.empty()) << pump->gameObject()->name();
        named.insert(pump->FuelTypes.begin(), pump->FuelTypes.end());
        EXPECT_FALSE(pump->CanInteract) << "no driver waits at " << pump->gameObject()->name();
        for (const auto& label : pump->fuelTypeLabels) EXPECT_FALSE(label->gameObject()->activeSelf());
    }
    EXPECT_EQ(Pumps().GetGasPumps().size(), 2u);
    for (FuelPriceBannerElement* line :
         scene->Find("/Forecourt/Banner")->GetComponentsInChildren<FuelPriceBannerElement>())
        named.insert(line->fuelType);
    // Licences list general products. An entry that is no fuel order is cast to null, which
    // matches none of the orders looked up below.
    std::set<const FuelOrderData*> licensed;
    for (const FuelSupplyLicenseData* l : Supply().LicensedFuelSupplies)
        for (const GeneralProduct* p : l->LicensedProducts()) licensed.insert(dynamic_cast<const FuelOrderData*>(p));
    for (const FuelOrderData* order : Catalogue::Main().FuelOrders()) {
        named.insert(order->FuelType());
        EXPECT_TRUE(licensed.count(order)) << order->AssetName() << " is in no licence";
    }
    EXPECT_FALSE(Supply().LicensedFuelSupplies.empty());
    // Has to come after the loops above, when every source has added its fuels.
    for (const FuelType* fuel : named) EXPECT_TRUE(Cisterns().FindCisternWithFuelType(fuel)) << fuel->AssetName();

    // Idle: the cisterns stand as the scene has them, empty; the live banner shows the prices.
    EXPECT_EQ(Cisterns().GetActiveCisterns().size(), 2u);
    EXPECT_EQ(CisternOf(Petrol()).FocusText(), "Petrol (0/500)");
    auto* petrolLine = scene->Find("/Forecourt/Banner/Petrol")->GetComponent<FuelPriceBannerElement>();
    EXPECT_EQ(petrolLine->fuelPriceLabel->GetText(), "<color=#88888811>0000</color>1.69");
    EXPECT_EQ(petrolLine->fuelNameLabel->GetText(), "Petrol");
    EXPECT_FALSE(FuelOrders().HasActiveOrder());

    // A tap on a cistern opens the computer on the fuel supplies, over the game.
    Game()->ShowInGame();
    CisternOf(Petrol()).OnInteractionAction(nullptr);
    Frames(20);
    EXPECT_TRUE(Shop().IsVisible());
    // The shop is visible while the actions screen stays the current one, so closing it brings the
    // player back without opening a screen anew.
    EXPECT_TRUE(Shop().hideOnlyMe);
    EXPECT_EQ(UI().CurrentScreenName(), "ActionsScreen");
    EXPECT_TRUE(scene->Find("/UI/Canvas/ShopScreen/Content/Pages/Sections/Supplies")) << "the fuel-supplies page is up";
    Shop().Close();
    Frames(20);
    EXPECT_FALSE(Shop().IsVisible());

    // A fuel with no cistern reads as not in use, and says so in the log.
    std::vector<std::string> errors;
    // The sink writes into the local list through a reference, so it has to be removed before the
    // list goes. It keeps errors alone, so other log lines don't disturb the comparison.
    const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    // A fuel that exists only in this test, so no cistern of the scene can hold it.
    FuelType stray;
    std::vector<std::string> problems;
    stray.Load({{"name", "Stray"}, {"productId", 799}}, problems);
    EXPECT_FALSE(Cisterns().IsCisternActive(&stray));
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(errors, std::vector<std::string>{"no cistern holds Stray"});
}

TEST_F(FuelStation, PumpsComeOnByTheLevelOfTheirFirstFuel) {
    // Both upgrades are locked at first, and the flag owned stands in for a purchase.
    TestUpgrade petrol0(Petrol(), 0, false), petrol1(Petrol(), 1, false);
    UseUpgrades({&petrol0, &petrol1});
    Pumps().Init();
    // A level of -1 means that no upgrade is owned. Base pumps ask for level 0, so they stay off
    // too.
    EXPECT_EQ(Pumps().GetLevelForFuelType(Petrol()), -1);
    EXPECT_TRUE(Pumps().GetActiveGasPumps().empty()) << "no upgrade owned: even the base pumps are off";

    // The flag is set before the call, because the upgrade answers IsUnlocked from it and the
    // manager's level for the fuel depends on that answer.
    petrol0.owned = true;
    Pumps().UnlockUpgrade(&petrol0, true);
    EXPECT_EQ(Pumps().GetLevelForFuelType(Petrol()), 0);
    EXPECT_TRUE(Pump("PumpA").IsActive());
    EXPECT_FALSE(Pump("PumpB").IsActive()) << "a level-1 pump waits for the second upgrade";
    EXPECT_EQ(Pumps().GetFreeGasPumps().size(), 1u);
    // Both of its slots have a cistern in use: both labels are bound.
    EXPECT_EQ(Pump("PumpA").ActiveFuelTypes(), (std::vector<const FuelType*>{Petrol(), Diesel()}));
    // Index 1 is the second slot. Diesel has no upgrade in this list: the pump came on by the
    // level of Petrol, its first fuel, and the second slot just needs a cistern in use.
    auto* label = Pump("PumpA").fuelTypeLabels[1].get();
    EXPECT_EQ(label->textLabel->GetText(), "Diesel");
    EXPECT_EQ(label->priceLabel->Price->GetText(), "$1.59");
    // The pump stays active but is no longer free once a car is on its way, so a second car isn't
    // sent to it.
    Pump("PumpA").SetIncomingClientCar();
    EXPECT_TRUE(Pumps().GetFreeGasPumps().empty());

    // A pump whose second cistern is out of use shows one label.
    CisternOf(Diesel()).gameObject()->SetActive(false);
    // Called by hand after the cistern is switched off, so that the pumps work out their fuels
    // again.
    Pumps().UpdateGasPumpsActive();
    EXPECT_EQ(Pump("PumpA").ActiveFuelTypes(), std::vector<const FuelType*>{Petrol()});
}

TEST_F(FuelStation, TheLowFuelSignAtStartAndOnEveryChange) {
    // Both upgrades are owned, so PumpB is running as well; on a pump that is off, a missing sign
    // would prove nothing.
    TestUpgrade petrol0(Petrol(), 0, true), petrol1(Petrol(), 1, true);
    UseUpgrades({&petrol0, &petrol1});
    CisternOf(Petrol()).SetFillAmount(0.5f, false);
    Pumps().Init();
    EXPECT_FALSE(Pump("PumpA").IsLowFuelAmountInfoActive()) << "at start only an empty cistern shows the sign";
    // The amount is the same as before Init, so the different result comes from the way it
    // arrives, at the start or as a change, and not from the number.
    CisternOf(Petrol()).SetFillAmount(0.5f, true);
    EXPECT_TRUE(Pump("PumpA").IsLowFuelAmountInfoActive()) << "a change to 1 or less shows it";
    EXPECT_FALSE(Pump("PumpB").IsLowFuelAmountInfoActive()) << "only the first base pump of the fuel";
    CisternOf(Petrol()).SetFillAmount(40, true);
    EXPECT_FALSE(Pump("PumpA").IsLowFuelAmountInfoActive());
}

TEST_F(FuelStation, ACisternHoldsWithinItsCapacityAndAnUnloadingAddsWholeUnits) {
    testing_support::NoticeRecorder changed(FuelCistern::FillAmountChanged);
    testing_support::NoticeRecorder ended(FuelCistern::FillingEnd);
    FuelCistern& cistern = CisternOf(Petrol());
    // An amount below zero is held at 0. The cistern was empty already, and the change is
    // announced all the same.
    cistern.SetFillAmount(-3, false);
    EXPECT_FLOAT_EQ(cistern.FillAmount(), 0);
    EXPECT_EQ(changed.count(), 1);

    FuelOrderData small, odd;
    std::vector<std::string> problems;
    small.Load({{"capacity", 20}}, problems);
    odd.Load({{"capacity", 12.9}}, problems);
    // 495 + 20 would be 515 and is cut to the capacity of 500. The order of 12.9 holds 12 whole
    // units, so 100 becomes 112.
    for (const auto& [from, order, to] :
         std::vector<std::tuple<float, const FuelOrderData*, float>>{{495, &small, 500}, {100, &odd, 112}}) {
        cistern.SetFillAmount(from, false);
        int tankerDone = 0;
        cistern.StartFilling([&] { ++tankerDone; }, order);
        EXPECT_TRUE(cistern.isFilling);
        // Stops one second before the end to see that nothing has gone in yet; the 1.5 s below
        // then pass the end by half a second.
        Seconds(cistern.fillDuration - 1);
        EXPECT_FLOAT_EQ(cistern.FillAmount(), from) << "the fuel goes in at the end";
        Seconds(1.5f);
        EXPECT_FLOAT_EQ(cistern.FillAmount(), to);
        EXPECT_FALSE(cistern.isFilling);
        // The callback given to StartFilling comes once for each filling, apart from the notice
        // counted after the loop.
        EXPECT_EQ(tankerDone, 1);
    }
    EXPECT_EQ(ended.count(), 2);
}

TEST_F(FuelStation, ADeliveryInTwoLicencesCountsOnceAndKeepsTheLaterLicence) {
    const FuelOrderData* delivery = Delivery(710);
    // Delivery 710 is in both licences and 712 just in the first, which makes three entries for
    // two deliveries.
    TestLicense first({delivery, Delivery(712)}, false), second({delivery}, false, 1);
    Supply().LicensedFuelSupplies = {&first, &second};
    Supply().BuildTables();
    EXPECT_EQ(Supply().FuelSuppliesMap.size(), 2u);
    // Each fuel is listed once, in the order in which the licences first bring it.
    EXPECT_EQ(Supply().FuelTypes, (std::vector<const FuelType*>{Petrol(), Diesel()}));
    const auto all = Supply().GetAllFuelOrderDatas();
    // The map holds a delivery once, but this list follows the licences and keeps the repeat. Code
    // that walks it has to expect the same delivery twice.
    EXPECT_EQ(std::count(all.begin(), all.end(), delivery), 2);
    // A delivery has room for one licence, and BuildTables goes through them in order, so the last
    // one to name it stays.
    EXPECT_EQ(delivery->License(), &second);
}

TEST_F(FuelStation, ALicencePurchaseSwitchesItsCisternsOnAndAnnouncesTheLastOne) {
    TestLicense petrol({Delivery(710)}, true), both({Delivery(711), Delivery(713)}, false), none({}, false);
    Supply().LicensedFuelSupplies = {&petrol, &both, &none};
    Supply().BuildTables();
    // Init looks at the licences owned at that moment, so the tables have to be built before it.
    // Here just the cistern of the petrol licence stays in use.
    Cisterns().Init();
    EXPECT_EQ(Cisterns().GetActiveCisterns(), std::vector<FuelCistern*>{&CisternOf(Petrol())});
    testing_support::NoticeRecorder fresh(FuelSupplyManager::NewCisternUnlocked);
    testing_support::NoticeRecorder unlocked(FuelSupplyManager::LicenseUnlocked);
    // A licence without deliveries switches nothing on, but its unlocking is still announced.
    Supply().UnlockLicense(&none);
    EXPECT_EQ(fresh.count(), 0);
    EXPECT_EQ(unlocked.count(), 1);
    // Set before the call, since the licence answers IsUnlocked from this flag.
    both.owned = true;
    Supply().UnlockLicense(&both);
    // The licence holds two deliveries, yet one notice comes for the whole purchase.
    EXPECT_EQ(fresh.values(), std::vector<const FuelType*>{Diesel()});
    EXPECT_EQ(unlocked.count(), 2);
    EXPECT_EQ(Cisterns().GetActiveCisterns().size(), 2u);
}

TEST_F(FuelStation, TheFuelOrderCountsDownAndASpeedUpKeepsItSet) {
    FuelOrdersManager& orders = FuelOrders();
    testing_support::NoticeRecorder ended(orders.OnOrderEnded);
    // The order is set by hand. It counts as active while there is both an order and time left.
    orders.FuelOrderData = Delivery(710);
    orders.RemainTime = 1;
    EXPECT_TRUE(orders.HasActiveOrder());
    // A little more than the one second left, so the countdown is sure to have reached its end.
    Seconds(1.1f);
    EXPECT_LE(orders.RemainTime, 0);
    EXPECT_FALSE(orders.HasActiveOrder()) << "out of time, the order is still set";
    EXPECT_EQ(orders.FuelOrderData, Delivery(710));

    // The order is still set from above, so giving it time is enough to make it active again.
    orders.RemainTime = 90;
    // The video of the order page, watched to the end.
    AdvertisingManager::Instance()->OnRewardedShown.Raise(RewardedType::SPEED_UP_FUEL_DELIVERY, 0);
    // The speed-up takes all of the 90 s at once instead of a part of them.
    EXPECT_FLOAT_EQ(orders.RemainTime, 0);
    EXPECT_FALSE(orders.HasActiveOrder());
    EXPECT_EQ(orders.FuelOrderData, Delivery(710));
    EXPECT_EQ(ended.count(), 0) << "the fuel order's end sends nothing in this game";
    // This is what clears the order; neither the countdown nor the speed-up does.
    orders.RegisterCompletedDelivery();
    EXPECT_EQ(orders.FuelOrderData, nullptr);
}

TEST_F(FuelStation, TheFuellingLetsFuelFlowPausesOnceAndFinishesOnce) {
    auto& minigame = *FuelingMinigameManager::Instance();
    EXPECT_GT(minigame.fuelingSpeed, 0.f);
    // 500 units at 1.69 are worth 845, far above the highest target, so the fill can't hold the
    // target down.
    CisternOf(Petrol()).SetFillAmount(500, false);
    // A fixed seed gives the same target on each run.
    engine::Random::Seed(3);
    int finished = 0;
    FuelingMinigameManager::FinishContext got;
    // The result is copied out, so it can be read after the callback has returned.
    minigame.StartNew(nullptr, Petrol(), [&](const FuelingMinigameManager::FinishContext& f) {
        ++finished;
        got = f;
    });
    FuelingScreen& screen = *UI().FuelingScreen;
    Frames(15);
    EXPECT_TRUE(screen.IsVisible());
    // Ten times a number from 5 to 10 keeps the target between 50 and 100.
    EXPECT_GE(minigame.TargetFuelPrice, 50.f);
    EXPECT_LE(minigame.TargetFuelPrice, 100.f);
    // The car takes ten units beyond the target, which leaves the player room to overfill.
    EXPECT_FLOAT_EQ(minigame.MaxFuelAmount, minigame.TargetFuelAmount + 10.f);
    EXPECT_EQ(screen.fuelTypeNameLabel->text(), "Petrol");
    EXPECT_EQ(screen.amountLabel->text(), "0.00");

    // Holding the button: the flow stops once for 0.3 s as the target is passed.
    screen.RefuelButtonClick();
    bool paused = false;
    // Stops at the first frame past the target. The limit of 120 s at 60 frames a second ends the
    // loop if no fuel flows, and the assertion below then reports it.
    for (int i = 0; i < 60 * 120 && minigame.FueledAmount <= minigame.TargetFuelAmount; ++i) Frames(1);
    ASSERT_GT(minigame.FueledAmount, minigame.TargetFuelAmount);
    // Read before another frame runs, because the pause is short.
    paused = minigame.stop;
    const float atPause = minigame.FueledAmount;
    // 0.25 s is still inside the pause of 0.3 s; with the 0.2 s below it makes 0.45 s, well past
    // it.
    Seconds(0.25f);
    EXPECT_TRUE(paused);
    EXPECT_FLOAT_EQ(minigame.FueledAmount, atPause);
    Seconds(0.2f);
    EXPECT_GT(minigame.FueledAmount, atPause) << "fuel flows again while held";
    // On to the most the car takes: the hold button goes.
    for (int i = 0; i < 60 * 60 && screen.refuelButton->gameObject()->activeSelf(); ++i) Frames(1);
    EXPECT_FALSE(screen.refuelButton->gameObject()->activeSelf());
    // The test never lets go of the button, so the screen has to end the holding itself when the
    // button disappears.
    EXPECT_FALSE(screen.isHolding);
    // At least the limit and not exactly it: fuel flows in steps, and the last one may go past.
    EXPECT_GE(minigame.FueledAmount, minigame.MaxFuelAmount);
    EXPECT_FALSE(minigame.stop) << "no second pause";
    EXPECT_EQ(screen.infoLabel->color, screen.badInfoColor) << "far over the price: the warning";

    // The finish button, pressed again while the screen goes, finishes once.
    screen.finishButton->Press();
    screen.finishButton->Press();
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(got.DoneFuelAmount, minigame.FueledAmount);
    // The player pays for what went in, at the petrol price of 1.69, and not for the target.
    EXPECT_FLOAT_EQ(got.DoneFuelPrice, minigame.FueledAmount * 1.69f);
}

TEST_F(FuelStation, StorePurchasesTakeMoneyOnlyWhenTheyTook) {
    Game()->IncreaseDollars(5000, false, 0);
    // Read after the top-up, so each later check compares with a wallet that can pay.
    const float money = Saver().GetDollars();
    TestLicense owned({Delivery(710), Delivery(711)}, true);
    Supply().LicensedFuelSupplies = {&owned};
    // The tables have to be built first, because the shop's list of deliveries is loaded from
    // them.
    Supply().BuildTables();
    Shop().InitFuelOrdersProducts(Supply().LoadAllOrderProducts());
    Shop().InitFuelSupplyLicences(Catalogue::Main().FuelSupplyLicenses());
    TestUpgrade upgrade(Petrol(), 0, false, 800);
    UseUpgrades({&upgrade});
    Shop().InitGasPumpsUpgradesProducts(Pumps().GasPumpUpgrades());
    // Called ahead of the clicks so that the list compared further down holds just their sounds.
    Played();

    // A delivery: the order does not start in this game, so it is refused and costs nothing.
    auto* delivery = dynamic_cast<BuyFuelOrderEntry*>(Shop().SuppliesStoreView->Updatables().front());
    ASSERT_TRUE(delivery);
    EXPECT_EQ(delivery->Price->text(), "$320");
    EXPECT_TRUE(delivery->ownedLicenseGroup->activeSelf());
    EXPECT_FALSE(delivery->OnBuyClick());
    // The second click shows that the refused first one left no half-started order behind.
    EXPECT_FALSE(delivery->OnBuyClick());
    EXPECT_FLOAT_EQ(Saver().GetDollars(), money);
    EXPECT_EQ(Played(), (std::vector<std::string>{"Click", "Click"}));
    // While an order counts down a purchase stops at the refusal, before the money.
    FuelOrders().FuelOrderData = Delivery(711);
    FuelOrders().RemainTime = 30;
    EXPECT_FALSE(delivery->OnBuyClick());
    // Clears the order again, so that it can't get in the way of the purchases below.
    FuelOrders().RegisterCompletedDelivery();

    // An upgrade that stays locked is refused; one whose purchase took is paid once.
    auto* entry = dynamic_cast<GasPumpUpgradeEntry*>(Shop().GasPumpUpgradesStoreView->Updatables().front());
    ASSERT_TRUE(entry);
    // Nobody listens to the bought notice yet, so the upgrade stays locked after the click and
    // nothing is paid.
    EXPECT_FALSE(entry->OnBuyClick());
    EXPECT_FLOAT_EQ(Saver().GetDollars(), money);
    // Now the notice sets the flag during the click itself. The entry finds the upgrade unlocked
    // afterwards and takes the 800. The token keeps the subscription alive until the test ends.
    const auto token = GasPumpsManager::GasPumpUpgradeBought.Subscribe([&] { upgrade.owned = true; });
    EXPECT_TRUE(entry->OnBuyClick());
    EXPECT_FALSE(entry->OnBuyClick()) << "owned: never paid twice";
    EXPECT_FLOAT_EQ(Saver().GetDollars(), money - 800);
    // Three clicks on the upgrade, but one purchase: neither the refusal nor the click on an owned
    // upgrade plays the sound of success.
    EXPECT_EQ(Count(Played(), "Completed"), 1);

    // The game's fuel-supply licences list their deliveries and cannot be bought.
    auto* license = dynamic_cast<LicenseStoreEntry*>(Shop().FuelSuppliesLicenseStoreView->Entries().front());
    ASSERT_TRUE(license);
    // An assertion, since the next line reads the first row.
    ASSERT_EQ(license->productsRows.size(), 2u);
    EXPECT_EQ(license->productsRows[0]->ProductName->text(), "<color=#0B6FFF>Petrolia</color> Petrol tanker, small");
    Game()->IncreaseDollars(5000, false, 0);
    // Read before the store level is raised, so the equal balance at the end also shows that
    // neither raising the level nor the refused licence touches the money.
    const float before = Saver().GetDollars();
    while (Saver().GetStoreLevel() < 6) Game()->HackStoreLevel();
    Played();
    license->AddToCart();
    EXPECT_FLOAT_EQ(Saver().GetDollars(), before);
    EXPECT_EQ(Played(), (std::vector<std::string>{"Click", "Wrong"}));
}

}  // namespace

namespace {

TEST(FuelOrderRecord, AReadKeepsOnlyTimesAndIdsPlayCanMake) {
    // The first record is sound and comes through unchanged. In the second the id -7 turns into
    // -1, no order, and the negative time into 0. In the third the time is cut to 86400 and a text
    // in place of a true or false reads as false. The last isn't an object at all and gives the
    // same values as an empty record, without an exception.
    for (const auto& [text, id, remain, onRoad] : std::vector<std::tuple<const char*, int, float, bool>>{
             {R"({"IncomingDeliveryOrderId": 711, "RemainTime": 42.5, "TankerOnRoad": true})", 711, 42.5f, true},
             {R"({"IncomingDeliveryOrderId": -7, "RemainTime": -3})", -1, 0, false},
             {R"({"RemainTime": 1e30, "TankerOnRoad": "yes"})", -1, 86400, false},
             {R"([1, 2])", -1, 0, false}}) {
        const FuelDeliveryDatabox r = nlohmann::json::parse(text).get<FuelDeliveryDatabox>();
        EXPECT_EQ(r.IncomingDeliveryOrderId, id) << text;
        EXPECT_FLOAT_EQ(r.RemainTime, remain) << text;
        EXPECT_EQ(r.TankerOnRoad, onRoad) << text;
    }
}

TEST_F(FuelStation, TheNozzleTakesItsHoseToThePumpAndTheFlapStartsTheFuelling) {
    PlayerObject& player = *PlayerManager::Instance()->GetPlayerObject();
    GasPump& pump = Pump("PumpA");
    player.ShowFuelPistol(pump.LinePoint.get(), Diesel());
    auto* pistol = dynamic_cast<FuelingPistolTool*>(player.CurrentTool());
    ASSERT_TRUE(pistol);
    EXPECT_TRUE(pistol->Accepts(Diesel()));
    // The hose is checked after two frames, which give its line time to be drawn from the tool to
    // the pump.
    Frames(2);
    EXPECT_TRUE(pistol->lineRenderer->visible());
    EXPECT_NEAR(glm::distance(pistol->lineRenderer->end(), pump.LinePoint->transform()->position()), 0, 1e-4f);
    // The first nozzle is put away, so the null tool below can't be mistaken for one that was
    // merely left in the hand.
    player.HideCurrentTool();
    FuelType stray;
    player.ShowFuelPistol(pump.LinePoint.get(), &stray);
    EXPECT_EQ(player.CurrentTool(), nullptr) << "no nozzle fits a fuel the forecourt does not sell";

    // A car's flap: the first tap opens it, the second puts the nozzle in and starts.
    engine::GameObject* car = scene->CreateGameObject("TestFiller");
    auto* filler = car->AddComponent<FuelFiller>();
    // The first two arguments are null, as this test needs no more than the point where the hose
    // is fixed to the pump.
    filler->Initialize(nullptr, nullptr, pump.LinePoint.get());
    filler->SetFuelType(Petrol());
    int putIn = 0;
    const auto token = filler->OnPistolPutIn.Subscribe([&] { ++putIn; });
    // Called directly in place of a real pick-up; after it the flap can be tapped.
    filler->OnPickupFuelingPistol();
    EXPECT_TRUE(filler->CanInteract);
    // This tap opens the flap and nothing else, so the fuelling screen must still be hidden.
    filler->OnInteractionAction(nullptr);
    EXPECT_TRUE(filler->IsOpen);
    EXPECT_FALSE(UI().FuelingScreen->IsVisible());
    filler->OnInteractionAction(nullptr);
    EXPECT_EQ(putIn, 1);
    // The flap takes no more taps once the nozzle is in, so the fuelling can't be started twice.
    EXPECT_FALSE(filler->CanInteract);
    // The player's camera and the actions screen are gone as soon as the tap returns, while the
    // fuelling screen is given 15 frames to appear.
    EXPECT_FALSE(player.Camera()->activeSelf());
    EXPECT_FALSE(UI().ActionsScreen->gameObject()->activeSelf());
    Frames(15);
    EXPECT_TRUE(UI().FuelingScreen->IsVisible());
    // The fuel comes from the filler, which was set to Petrol, and not from the Diesel nozzle
    // shown earlier.
    EXPECT_EQ(FuelingMinigameManager::Instance()->FuelType(), Petrol());
}

}  // namespace
