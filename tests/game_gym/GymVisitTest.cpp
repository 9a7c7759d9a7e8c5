// A whole gym visit in the gym scene, played as a player plays it: a customer who wants
// both kinds of machine fetches its band, trains on the power rack and the bike, takes a
// box of cereal at 1.99 and queues; the player, seated at the counter, taps the cereal
// and then the band (with a touch finger), takes the card and types the bill. One
// payment of the goods and both trainings is held out and booked once.
#include "engine/core/Scene.h"
#include "engine/render/TextLabel3D.h"
#include "game/catalogue/ProductData.h"
#include "game/expansion/gym/GymBandObject.h"
#include "game/store/checkout/Checkout.h"
#include "game/store/checkout/PaymentObject.h"
#include "game/store/shelves/Cupboard.h"
#include "game/store/shelves/ShopProduct.h"
#include "game/ui/checkout/TerminalScreen.h"
#include "game_gym/GymFixture.h"
#include "support/NoticeRecorder.h"

using namespace game;

namespace {

constexpr int kCereal = 1;

class GymVisit : public GymScene {
protected:
    Checkout* Till() const { return Shop()->GetCheckouts().front().get(); }
    // A button of the interface, pressed by a finger, and the time its press takes.
    void PressButton(const std::string& path) {
        engine::GameObject* go = scene->Find(path);
        ASSERT_NE(go, nullptr) << path;
        Tap(go->GetComponent<engine::ui::RectTransform>()->GetScreenRect().center());
        Frames(20);
    }
    int PaymentsHeldOut() const { return static_cast<int>(scene->FindObjectsOfType<PaymentObject>().size()); }
    // The player aims at the counter, taps it and glides to the seat.
    void SitAtCounter() {
        Checkout* till = Till();
        StandAndLook(till->transform()->position() + engine::Vec3{2.2f, 0, 0.3f},
                     till->transform()->position() + engine::Vec3{0, 0.8f, 0.3f});
        Tap();
        ASSERT_TRUE(RunUntil([&] { return till->PlayerInCheckout(); }, 1.f));
        Seconds(1.f);
    }
    // The card held out, taken, and the bill typed on the terminal's keys.
    void PayByCard(StoreClient* c, std::initializer_list<const char*> keys) {
        ASSERT_TRUE(RunUntil([&] { return c->paymentObject && c->paymentObject->CanInteract; }, 3.f));
        EXPECT_EQ(PaymentsHeldOut(), 1) << "one payment";
        Tap(OnScreen(c->paymentObject->transform()->position()));
        ASSERT_TRUE(RunUntil([&] { return UI()->TerminalScreen->IsVisible(); }, 3.f));
        for (const char* key : keys) PressButton(std::string("/UI/Canvas/TerminalScreen/") + key);
        PressButton("/UI/Canvas/TerminalScreen/ConfirmKey");
        Seconds(3.f);
    }
};

TEST_F(GymVisit, ACustomerWhoTrainedOnBothMachinesAndTookCerealPaysOneBillOfBothAndIsBookedOnce) {
    // One box of cereal at 1.99 on the first cupboard, and a second sale of the game, so the
    // customer pays by card.
    const ProductData* cereal = Catalogue::Main().GetProductData(kCereal);
    cereal->SetMyStorePrice(1.99f);
    Environment::Instance()->UpdatePrices(cereal, 1.99f);
    Cupboard* cupboard = Shop()->cupboards.front().get();
    cupboard->AddProducts(kCereal, 1, 1);
    Saver()->IncreaseCheckouts();
    const float dollars = Saver()->GetDollars();
    const int checkouts = Saver()->GetCheckouts();
    testing_support::NoticeRecorder booked(GameManager::Instance()->OnCheckoutDone);

    Checkout* till = Till();
    SitAtCounter();

    StoreClient* c = Customer();
    c->SetWantedTrainings({Kind(kPowerRack), Kind(kExerciseBike)});
    ASSERT_TRUE(c->StartMovingToGetGymBand());
    ASSERT_TRUE(RunUntil([&] { return c->UsedGymMachines().size() == 2; }, 60.f)) << "trains on both";
    EXPECT_EQ(c->UsedGymMachines()[0], Data(kPowerRack));
    EXPECT_EQ(c->UsedGymMachines()[1], Data(kExerciseBike));
    ASSERT_TRUE(RunUntil([&] { return c->BoughtProducts().size() == 1; }, 30.f)) << "takes the cereal";
    EXPECT_FLOAT_EQ(c->BoughtProducts()[0]->GetCurrentPrice(), 1.99f);

    // At the counter: the cereal is tapped when it can be scanned, then the band.
    ASSERT_TRUE(RunUntil([&] { return till->CurrentClient() == c && !till->CheckoutedProducts.empty(); }, 40.f));
    ShopProduct* unit = till->CheckoutedProducts.front().get();
    ASSERT_TRUE(RunUntil([&] { return unit->CanInteract; }, 2.f));
    Tap(OnScreen(unit->transform()->position()));
    ASSERT_TRUE(till->CheckoutedProducts.empty()) << "scanned";
    EXPECT_EQ(PaymentsHeldOut(), 0) << "the band is still to come";
    GymBandObject* band = c->gymBandObject.get();
    ASSERT_NE(band, nullptr);
    ASSERT_TRUE(band->CanInteract) << "the band waits for its scan";
    Tap(OnScreen(band->transform()->position()), 1);
    EXPECT_FALSE(c->gymBandObject) << "scanned and taken off";
    EXPECT_EQ(till->toPayAmount->GetText(), "$6.99") << "1.99 + the use prices 2 and 3";
    EXPECT_TRUE(c->StartedPayment);

    PayByCard(c, {"Key6", "KeyDot", "Key9", "Key9"});

    EXPECT_EQ(booked.count(), 1) << "booked once";
    EXPECT_EQ(Saver()->GetCheckouts(), checkouts + 1);
    EXPECT_NEAR(Saver()->GetDollars(), dollars + 6.99f, 0.001f);
    EXPECT_EQ(c->CurrentDestination(), ClientDestionation::Exit);
    booked.Stop();
}

TEST_F(GymVisit, ACustomerWithNoGoodsWaitsForItsBandScanNotForTheSeatedPlayerAndPaysItsTrainingOnce) {
    Saver()->IncreaseCheckouts();
    const float dollars = Saver()->GetDollars();
    testing_support::NoticeRecorder booked(GameManager::Instance()->OnCheckoutDone);
    StoreClient* c = Customer();
    c->SetWantedTrainings({Kind(kExerciseBike)});
    ASSERT_TRUE(c->StartMovingToGetGymBand());
    Checkout* till = Till();
    ASSERT_TRUE(RunUntil([&] { return till->CurrentClient() == c && c->gymBandObject->CanInteract; }, 60.f))
        << "trained, found no goods and stands at the counter with its band to scan";
    SitAtCounter();
    Seconds(2.f);
    EXPECT_FALSE(c->StartedPayment) << "the seated player scans the band first";
    EXPECT_EQ(PaymentsHeldOut(), 0);
    Tap(OnScreen(c->gymBandObject->transform()->position()), 1);
    EXPECT_EQ(till->toPayAmount->GetText(), "$3.00");
    PayByCard(c, {"Key3"});
    EXPECT_EQ(booked.count(), 1);
    EXPECT_NEAR(Saver()->GetDollars(), dollars + 3.f, 0.001f);
    booked.Stop();
}

TEST_F(GymVisit, TheBandCannotBeScannedByAPlayerWhoIsNotSeatedAtTheCounter) {
    StoreClient* c = Customer();
    c->SetWantedTrainings({Kind(kExerciseBike)});
    ASSERT_TRUE(c->StartMovingToGetGymBand());
    Checkout* till = Till();
    ASSERT_TRUE(RunUntil([&] { return till->CurrentClient() == c && c->gymBandObject->CanInteract; }, 60.f));
    const engine::Vec3 band = c->gymBandObject->transform()->position();
    StandAndLook(band + engine::Vec3{0, 0.6f, -2.f}, band);
    Tap(kCentre, 1);
    EXPECT_TRUE(c->PaysByGymBand()) << "still on the wrist";
    EXPECT_FALSE(c->StartedPayment);
}

}  // namespace
