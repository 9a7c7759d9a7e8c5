// A client car's ways at a pump and at the washing bay, in the game scene: which pump a
// car is sent to, what a self-serving driver draws, what a fuelling help costs and how the
// driver waits for it, a driver the player keeps waiting while he holds the tool, a bay
// car that must be helped, the automatic wash paid at the checkout, and drivers who cannot
// walk where they are going.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/spline/SplineFollower.h"
#include "engine/render/TextLabel3D.h"
#include "engine/ui/Text.h"
#include "engine/ui/View.h"
#include "game/expansion/carwash/WashingData.h"
#include "game/expansion/carwash/WashingMinigameManager.h"
#include "game/expansion/carwash/WashingProgressUI.h"
#include "game/expansion/fuel/FuelFiller.h"
#include "game/expansion/fuel/FuelingMinigameManager.h"
#include "game/expansion/fuel/FuelingPistolTool.h"
#include "game/flow/PlayerManager.h"
#include "game/interaction/InteractionSystem.h"
#include "game/people/ClientModel.h"
#include "game/people/WalkingClient.h"
#include "game/player/PlayerObject.h"
#include "game/save/DataSaver.h"
#include "game/store/checkout/Checkout.h"
#include "game/store/checkout/PaymentObject.h"
#include "game/store/premises/Environment.h"
#include "game/store/premises/Store.h"
#include "game/store/services/CashierWorkerService.h"
#include "game/store/services/RunServiceContext.h"
#include "game/store/services/StoreServicesManager.h"
#include "CarsFixture.h"
#include "support/NoticeRecorder.h"

using namespace game;

namespace {

// Adds to the shared car scene the steps that several tests repeat. The tests hold cars and
// drivers in Ref handles, which turn false once the object is destroyed, so a test can wait for a
// car to be gone by asking !car.
class Cars : public CarsFixture {
protected:
    PlayerObject& Player() { return *PlayerManager::Instance()->GetPlayerObject(); }
    // The texts of the driver's bubbles now up.
    static std::vector<std::string> Bubbles(const StoreClient& driver) {
        // Walks the direct children of the driver's info point and takes the label found in each;
        // a child without a label is skipped, so a driver with no bubble gives an empty list.
        std::vector<std::string> out;
        for (const engine::Transform* b : driver.InfoPos->transform()->children())
            if (const auto* label = b->gameObject()->GetComponentInChildren<engine::TextLabel3D>(true))
                out.push_back(label->GetText());
        return out;
    }
    // Matches part of a bubble's text, with case counting, so a test names one telling word and
    // not the whole sentence.
    static bool Says(const StoreClient& driver, const std::string& text) {
        for (const std::string& b : Bubbles(driver))
            if (b.find(text) != std::string::npos) return true;
        return false;
    }
    // A car sent to the pump, waiting for the player there.
    engine::Ref<ClientCar> WaitingPumpCar() {
        // EXPECT and not ASSERT, since ASSERT returns without a value and this helper returns the
        // car. A failure here is reported, but the calling test goes on.
        EXPECT_TRUE(CarManager().TrySpawnCarGoingToGasPump(&Pump("PumpA"), kRed, true));
        engine::Ref<ClientCar> car = LastCar();
        EXPECT_TRUE(RunUntil([&] { return Pump("PumpA").CanInteract; }, 60.f)) << "the driver waits at the pump";
        return car;
    }
    void HireCashier() {
        auto* services = StoreServicesManager::Instance();
        // The service is found by its id and cast to the cashier's own type; the cast gives null
        // if the id belongs to another kind of service.
        services->RunService(dynamic_cast<CashierWorkerService*>(services->GetByID("cashier_worker")),
                             RunWorkerServiceContext(1));
    }
};

TEST_F(Cars, APumpIsChosenByLevelThenByListOrderAndOnlyWhenFree) {
    GasPump &a = Pump("PumpA"), &b = Pump("PumpB");
    struct Case {
        int levelA, levelB;
        bool aTaken, bTaken;
        GasPump* expected;
    };
    // In order: the higher level wins, from either side; on equal levels the first in the list
    // wins; a taken pump is passed over even at the higher level; with both taken there is no
    // target.
    for (const Case& c : {Case{1, 2, false, false, &b}, Case{2, 1, false, false, &a}, Case{1, 1, false, false, &a},
                          Case{1, 2, false, true, &a}, Case{1, 1, true, true, nullptr}}) {
        // Each case sets all four fields, so nothing is left over from the case before.
        a.Level = c.levelA;
        b.Level = c.levelB;
        a.isOccupied = c.aTaken;
        b.isOccupied = c.bTaken;
        EXPECT_EQ(CarManager().GetTargetGasPump(), c.expected) << c.levelA << " " << c.levelB;
    }
    // The last case left both pumps taken, which would make the next answer null whatever the
    // fuel.
    a.isOccupied = b.isOccupied = false;
    CarManager().forceGasPumpFuelType = true;
    CarManager().forcedGasPumpFuelType = Diesel();
    // PumpB gets the higher level, so level alone would pick it. Getting PumpA shows that the
    // forced fuel rules a pump out before levels are compared.
    a.Level = 1;
    b.Level = 2;
    EXPECT_EQ(CarManager().GetTargetGasPump(), &a) << "only the pump that sells the forced fuel";
    EXPECT_FALSE(CarManager().TrySpawnCarGoingToGasPump(nullptr, kRed, false));
    EXPECT_FALSE(CarManager().TrySpawnCarGoingToWashingStation(nullptr, kRed, false));
    EXPECT_TRUE(CarSpawner().ClientCars().empty()) << "no target, no car";
}

TEST_F(Cars, ACarWithBothTargetsIsAPumpCarAndOneWithNeitherStaysPut) {
    WashingStation& bay = OpenCarWash(100);
    ClientCar* both = CarSpawner().SpawnRandomClientCar();
    both->Initialize({&Pump("PumpA"), &bay, kRed, false, false});
    // The target, the destination and the spline are checked straight after this call, with no
    // frame in between, so the choice between pump and bay must be made inside it.
    both->StartMoveToTarget();
    EXPECT_EQ(both->TargetGasPump.get(), &Pump("PumpA"));
    EXPECT_FALSE(both->TargetWashingStation) << "the bay is not reserved";
    EXPECT_FALSE(bay.isOccupied);
    EXPECT_EQ(both->clientCarDestination, ClientCarDestination::GasPump);
    EXPECT_EQ(both->splineFollower->GetSpline(), Pump("PumpA").InSpline.get());
    EXPECT_FALSE(both->IsDirty());

    ClientCar* neither = CarSpawner().SpawnRandomClientCar();
    // Read before Initialize, so that a jump to the start of some path would count as moving too.
    const engine::Vec3 at = neither->transform()->position();
    neither->Initialize({nullptr, nullptr, kRed, false, false});
    neither->StartMoveToTarget();
    Seconds(2);
    EXPECT_EQ(neither->transform()->position(), at);
    EXPECT_FALSE(neither->splineFollower->GetSpline());
}

TEST_F(Cars, ASelfServingDriverTakesNoMoreThanTheWholeUnitsInTheCistern) {
    // Both cisterns get the same fill because the driver picks the fuel himself; which one he drew
    // from is read back from FuelUpFuelType below.
    CisternOf(Petrol()).SetFillAmount(3.7f, false);
    CisternOf(Diesel()).SetFillAmount(3.7f, false);
    ASSERT_TRUE(CarManager().TrySpawnCarGoingToGasPump(&Pump("PumpA"), kRed, false));
    engine::Ref<ClientCar> car = LastCar();
    ASSERT_TRUE(RunUntil([&] { return car->FueledFuelAmount > 0; }, 60.f));
    EXPECT_FLOAT_EQ(car->FueledFuelAmount, 3) << "3.7 units hold 3 whole ones, though the draw is 6 to 19";
    // 3.7 less the 3 whole units he took leaves 0.7 in the cistern.
    EXPECT_NEAR(CisternOf(car->FuelUpFuelType).FillAmount(), 0.7f, 1e-4f);
    // The amount is the smaller of the draw and the fill rounded down: 12 from 500 gives 12, 19
    // from 19.9 gives 19, and 6 from 0.99 gives 0, as no whole unit is left.
    for (const auto& [drawn, fill, taken] :
         std::vector<std::tuple<int, float, float>>{{12, 500, 12}, {19, 19.9f, 19}, {6, 0.99f, 0}})
        EXPECT_FLOAT_EQ(ClientCar::SelfServiceAmount(drawn, fill), taken) << drawn << " from " << fill;
}

TEST_F(Cars, AFuellingHelpIsPaidByHowCloseItCameToTheDriversPrice) {
    using T = ClientCar::FuelingThanks;
    struct Case {
        float done, price;
        T thanks;
        bool takes;
    };
    // The wanted price is 50. Reaching 50.4 is close enough and is paid in full, 49.4 is too low
    // but still paid, and 50.5 is too much and pays only the 50, so a little more fuel can earn
    // less. At 0.0005 nothing is charged and nothing leaves the cistern.
    for (const Case& c : {Case{50.4f, 50.4f, T::Thanks, true}, Case{49.4f, 49.4f, T::LowAmount, true},
                          Case{50.5f, 50, T::TooMuchAmount, true}, Case{0.0005f, 0, T::LowAmount, false}}) {
        const auto charge = ClientCar::FuelingHelpCharge(50, c.done);
        EXPECT_FLOAT_EQ(charge.price, c.price) << c.done;
        EXPECT_EQ(charge.thanks, c.thanks) << c.done;
        EXPECT_EQ(charge.takesFromCistern, c.takes) << c.done;
    }
}

// The whole help at a pump as the player gives it: the nozzle from the pump, the flap
// opened, the nozzle in, the fuel let flow and the finish; then the cash on the spot.
TEST_F(Cars, AHelpedPumpDriverIsFuelledByThePlayerAndPaysThereOnce) {
    engine::Ref<ClientCar> car = WaitingPumpCar();
    engine::Ref<StoreClient> driver = car->storeClient;
    EXPECT_TRUE(Says(*driver, "help"));
    GasPump& pump = Pump("PumpA");
    pump.OnInteractionAction(nullptr);
    EXPECT_TRUE(car->PlayerIsWhileHelping);
    EXPECT_TRUE(dynamic_cast<FuelingPistolTool*>(Player().CurrentTool()));
    EXPECT_FALSE(pump.FuelPumpObject->activeSelf()) << "the nozzle is in the player's hand";
    // The filler belongs to the car, not to the pump. It takes one step for each interaction, so
    // the flap and the nozzle need two calls in this order.
    FuelFiller& filler = *car->fuelFiller;
    EXPECT_TRUE(filler.CanInteract);
    filler.OnInteractionAction(nullptr);  // the flap opens
    filler.OnInteractionAction(nullptr);  // the nozzle goes in
    EXPECT_FALSE(pump.CanInteract) << "the pump is left alone while the car is fuelled";
    auto& minigame = *FuelingMinigameManager::Instance();
    // Fill, price and money are read before the finish, so that all it changes shows up in the
    // comparisons below.
    const float fill = CisternOf(car->WantedFuelType).FillAmount();
    // The amount is set outright instead of letting the fuel flow for a time, which makes the
    // target exact whatever the frame rate.
    minigame.FueledAmount = minigame.TargetFuelAmount;
    const float price = minigame.GetFueledAmountPrice();
    const float money = Saver().GetDollars();
    minigame.FinishFueling();
    // The second finish must do nothing: drawing again would leave the cistern two targets down
    // instead of one.
    minigame.FinishFueling();
    EXPECT_TRUE(car->FuelingHelpDone);
    EXPECT_FLOAT_EQ(car->FueledFuelPrice, price);
    EXPECT_NEAR(CisternOf(car->WantedFuelType).FillAmount(), fill - minigame.TargetFuelAmount, 1e-3f);
    EXPECT_TRUE(pump.FuelPumpObject->activeSelf());
    // The driver holds out the money some time after the finish, and it can be tapped only once
    // CanInteract is set, so both are waited for.
    ASSERT_TRUE(RunUntil([&] { return driver->paymentObject && driver->paymentObject->CanInteract; }, 5.f));
    driver->paymentObject->OnInteractionAction(nullptr);
    // A second tap on the same cash must not pay again.
    driver->paymentObject->OnInteractionAction(nullptr);
    // The money gained is the price rounded to the cent: a price of 12.344 becomes 1234.4 cents,
    // then 1234, and pays 12.34.
    EXPECT_NEAR(Saver().GetDollars() - money, std::nearbyint(price * 100) / 100, 0.001f) << "paid once";
    ASSERT_TRUE(RunUntil([&] { return !driver; }, 120.f)) << "the car leaves with its driver";
}

TEST_F(Cars, ADriverWaitsTwoMinutesAndThreeSecondsMoreAtATimeWhileThePlayerHoldsTheNozzle) {
    engine::Ref<ClientCar> car = WaitingPumpCar();
    engine::Ref<StoreClient> driver = car->storeClient;
    GasPump& pump = Pump("PumpA");
    pump.OnInteractionAction(nullptr);  // nozzle taken
    // One second past the limit of 120 s. The nozzle in the player's hand puts the driver's
    // decision off to 123 s, then to 126 s, and so on.
    Seconds(121);
    EXPECT_TRUE(car->PlayerIsWhileHelping);
    EXPECT_TRUE(Says(*driver, "help")) << "still waiting while the player holds the nozzle";
    // Now about 125 s, so the mark at 123 s has passed as well with the nozzle still held.
    Seconds(4);
    EXPECT_TRUE(Says(*driver, "help"));
    // The same interaction that took the nozzle puts it back when the player already holds it.
    pump.OnInteractionAction(nullptr);  // put back
    EXPECT_FALSE(car->PlayerIsWhileHelping);
    EXPECT_FALSE(Player().CurrentTool());
    EXPECT_TRUE(pump.CanInteract) << "the driver still waits, at the next 3 s mark he gives up";
    // One full step of 3 s and a little slack, enough to reach the next mark wherever in the step
    // the nozzle was put back.
    ASSERT_TRUE(RunUntil([&] { return !pump.CanInteract; }, 3.1f));
    EXPECT_TRUE(Says(*driver, "waited too long"));
    EXPECT_FALSE(pump.arrow->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return !pump.isOccupied; }, 5.f)) << "3 s later he walks back";
    ASSERT_TRUE(RunUntil([&] { return !car; }, 120.f));
}

TEST_F(Cars, ABayCarThatMustBeHelpedNeverGivesUpAndTheGunShowsTheProgressReached) {
    // Set before the car is sent, because the car carries the choice in its context from the
    // start.
    CarManager().forceRequireHelp = true;
    WashingStation& bay = OpenCarWash(100);
    ASSERT_TRUE(CarManager().TrySpawnCarGoingToWashingStation(&bay, kRed, true));
    engine::Ref<ClientCar> car = LastCar();
    EXPECT_TRUE(car->context.RequiredHelp);
    ASSERT_TRUE(RunUntil([&] { return bay.CanInteract; }, 60.f));
    // Far beyond the two minutes after which a driver at the pump gives up.
    Seconds(300);
    EXPECT_TRUE(bay.CanInteract) << "no time limit";
    EXPECT_TRUE(Says(*car->storeClient, "help"));

    auto& minigame = *WashingMinigameManager::Instance();
    WashingProgressUI& progress = *UI().WashingProgress;
    bay.OnInteractionAction(nullptr);  // the gun taken
    for (int i = 0; i < 80; ++i) minigame.RegisterProgress();
    const float reached = minigame.Progress();
    // Makes sure there is real progress to show; near zero, the label could match without having
    // kept anything.
    ASSERT_GT(reached, 1.f);
    bay.OnInteractionAction(nullptr);  // put back
    EXPECT_FALSE(Player().CurrentTool());
    // Sets the display back to zero, so the text checked below must come from taking the gun again
    // and cannot be left over from the first time.
    progress.Render(0);
    bay.OnInteractionAction(nullptr);  // taken again
    // Progress runs in percent while PercentText takes a share, hence the division: 40 becomes
    // 0.4.
    EXPECT_EQ(progress.fillLabel->text(), WashingProgressUI::PercentText(reached / 100.f));
    EXPECT_TRUE(progress.uiView->gameObject()->activeSelf());
}

// A self-serving bay driver takes the automatic wash, shops, and pays the wash at the
// checkout (a cashier serves there); a second start of his payment changes nothing.
TEST_F(Cars, TheAutomaticWashIsPaidAtTheCheckoutOnce) {
    // Hired before the car comes, so that somebody serves the driver when he reaches the counter.
    HireCashier();
    WashingStation& bay = OpenCarWash(100);
    ASSERT_TRUE(CarManager().TrySpawnCarGoingToWashingStation(&bay, kRed, false));
    engine::Ref<ClientCar> car = LastCar();
    engine::Ref<StoreClient> driver = car->storeClient;
    ASSERT_TRUE(RunUntil([&] { return car->DidWashing; }, 90.f));
    EXPECT_FALSE(car->IsDirty());
    const float fluid = Bays().GetCleaningFluidAmount(0);
    // The bay was opened with 100, so a wash that uses 10 or 20 leaves one of these two amounts.
    EXPECT_TRUE(fluid == 90 || fluid == 80) << fluid;
    // Read after the wash and before the checkout, so the difference below holds only what is paid
    // at the counter.
    const float money = Saver().GetDollars();
    const int checkouts = Saver().GetCheckouts();
    ASSERT_TRUE(RunUntil([&] { return driver->StartedPayment; }, 120.f)) << "at the counter";
    // The player sits down at the other counter: the driver's own wait for the player
    // asks for the payment again, which is already held out.
    InteractionSystem::Instance()->SetCurrentCheckout(Environment::Instance()->Store->GetCheckouts().back().get());
    // Only the address is kept and compared. With no cash out it is null, and then it must still
    // be null after the two frames.
    const engine::GameObject* cash = driver->paymentObject ? driver->paymentObject->gameObject() : nullptr;
    Frames(2);
    EXPECT_EQ(driver->paymentObject ? driver->paymentObject->gameObject() : nullptr, cash) << "no second cash";
    InteractionSystem::Instance()->SetCurrentCheckout(nullptr);
    // Listens from before the sale is closed, or a notice raised during it would be missed.
    testing_support::NoticeRecorder sold(Game()->OnProductsSell);
    ASSERT_TRUE(RunUntil([&] { return Saver().GetCheckouts() > checkouts; }, 60.f));
    EXPECT_EQ(sold.count(), 0) << "the wash is on the bill, but no unit was sold";
    EXPECT_NEAR(Saver().GetDollars() - money, Bays().WashingData->MyStorePrice(), 0.001f);
    ASSERT_TRUE(RunUntil([&] { return !car; }, 120.f));
    // Counted only once the car has gone, so a second sale at any point of the driver's way out
    // would show.
    EXPECT_EQ(Saver().GetCheckouts(), checkouts + 1) << "one sale";
}

TEST_F(Cars, ADriverWhoCannotReachThePumpGetsBackInAndTheCarLeavesThePumpFree) {
    GasPump& pump = Pump("PumpA");
    // Moved before the car is sent, so the driver finds no way from the moment he gets out.
    pump.NpcUsePosition->transform()->SetPosition({200, 0, 200});  // off every walkway
    ASSERT_TRUE(CarManager().TrySpawnCarGoingToGasPump(&pump, kRed, false));
    engine::Ref<ClientCar> car = LastCar();
    // The new destination is the sign that the car has given the pump up; by then the driver must
    // be back inside and the pump released.
    ASSERT_TRUE(RunUntil([&] { return car->clientCarDestination == ClientCarDestination::OutOfCity; }, 60.f));
    EXPECT_FALSE(pump.isOccupied);
    EXPECT_TRUE(car->clientIn);
    EXPECT_FLOAT_EQ(car->FueledFuelAmount, 0);
    ASSERT_TRUE(RunUntil([&] { return !car; }, 120.f));
    EXPECT_EQ(CarManager().GetTargetGasPump() != nullptr, true) << "the pump takes the next car";
}

TEST_F(Cars, ADriverWithNoWayBackTriesEverySecondUntilThereIsOne) {
    // With nothing in either cistern the driver has no reason to stay, which brings him to the
    // walk back without any help from the player.
    CisternOf(Petrol()).SetFillAmount(0, false);
    CisternOf(Diesel()).SetFillAmount(0, false);
    GasPump& pump = Pump("PumpA");
    ASSERT_TRUE(CarManager().TrySpawnCarGoingToGasPump(&pump, kRed, true));
    engine::Ref<ClientCar> car = LastCar();
    engine::Ref<StoreClient> driver = car->storeClient;
    ASSERT_TRUE(RunUntil([&] { return Says(*driver, "empty"); }, 60.f)) << "an empty pump";
    engine::Transform* door = car->getInOutPoint->transform();
    // The place is kept relative to the car, since the point is moved away in world space and must
    // return to the same spot beside the car.
    const engine::Vec3 real = door->localPosition();
    door->SetPosition({200, 0, 200});
    // Long enough for several of the tries, one each second, to fail.
    Seconds(5);
    EXPECT_TRUE(pump.isOccupied) << "still beside the pump";
    EXPECT_FALSE(car->clientIn);
    door->SetLocalPosition(real);
    // One second between tries and a little slack, so the very next try must succeed.
    ASSERT_TRUE(RunUntil([&] { return !pump.isOccupied; }, 1.1f)) << "the next try walks back";
    ASSERT_TRUE(RunUntil([&] { return !car; }, 120.f));
}

}  // namespace
