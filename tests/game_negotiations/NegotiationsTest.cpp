// Selling a vehicle: the buyer who comes for it, the offer it makes, the negotiation
// screen with its raise, the answers, the cash and the sale, and the buyer who leaves
// when its vehicle went.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/random/Random.h"
#include "engine/ui/Text.h"
#include "game/catalogue/VehicleProductData.h"
#include "game/expansion/vehicles/NegotiationsClient.h"
#include "game/flow/GameManager.h"
#include "game/store/boxes/Vehicle.h"
#include "game/store/checkout/PaymentObject.h"
#include "game/store/shelves/PickupProductsFromShelfAddon.h"
#include "game/text/LocalizationManager.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/negotiations/NegotiationsScreen.h"
#include "game_people/PeopleFixture.h"
#include "support/NoticeRecorder.h"
#include "support/RunGame.h"
#include "support/TempFolder.h"
#include "support/GameManagers.h"

using namespace game;

namespace {

// The product id of the scooter in the main catalogue. VehicleOnSale falls back to it, and
// VehiclesSaved counts this id and no other.
constexpr int kScooter = 500;

// Drives a sale through the real scene. Most tests follow one chain: VehicleOnSale puts a vehicle
// on a spot, WaitingBuyer opens the store and waits for its buyer, Tap opens the screen, the
// screen's OnAccept or OnReject answers, and Cash gives the payment to tap. The order matters,
// since each step needs the state the one before it left: there is no buyer without a vehicle, and
// no cash without an accepted offer.
class Negotiations : public PeopleScene {
protected:
    // The base scene is set up first; BuildGame then builds the scene again with the managers
    // these tests need. Tests call BuildGame a second time to play a restart.
    void SetUp() override {
        PeopleScene::SetUp();
        BuildGame();
    }
    // The people's store with the game manager and the interface, as the next launch
    // builds it from the files on disk.
    void BuildGame() {
        // The callback changes the scene's JSON before any object is made from it, so the added
        // managers and the templates are there from the first frame.
        BuildPeople([](nlohmann::json& j) {
            testing_support::AddGameManagers(j, {"GameManager", "TutorialManager"});
            for (auto& o : j["objects"])
                if (o["name"] == "Environment") {
                    // Both templates go into the first component of the Environment object, so its
                    // place in the scene's component list matters here.
                    o["components"][0]["CashTemplate"] = "_Prefabs/Money/Cash";
                    // The last part of this path is the name the accepting test looks for in the
                    // scene after a sale.
                    o["components"][0]["PickedVehicleEffect"] = "_Prefabs/Effects/PickedVehicleEffect";
                }
        });
        // Puts the interface into its in-game state, the one in which the controls are shown; the
        // tests watch them disappear during a talk and come back after it.
        UI()->ShowInGame();
    }
    // Looked up through the game manager on each call, so after another BuildGame the helpers
    // reach the new interface and not the old one.
    MainUIManager* UI() { return GameManager::Instance()->mainUIManager.get(); }
    NegotiationsScreen* Screen() { return UI()->NegotiationsScreen.get(); }

    // A vehicle spot served from `at` with one vehicle on it, written to the save.
    Vehicle* VehicleOnSale(const VehicleProductData* product = nullptr, Cupboard** spotOut = nullptr) {
        // One spot with one shelf. The unit goes on that shelf, and the Vehicle component returned
        // sits on the same object as the ShopProduct.
        Cupboard* spot = AddCupboard({0, 0, 4}, 1, kVehicleSpot);
        if (spotOut) *spotOut = spot;
        ShopProduct* unit = ProductManager::Instance()->SpawnProduct(
            product ? product : Catalogue::Main().GetVehicleProductData(kScooter));
        spot->Shelves()[0]->AddProduct(unit, nullptr, true, true);
        return unit->GetComponent<Vehicle>();
    }
    // The store opens; the buyer the director sends walks up to the vehicle and waits.
    StoreClient* WaitingBuyer(Vehicle* vehicle) {
        // The buyer has to be assigned within one frame of opening and then has ten seconds to
        // reach the vehicle. Null means either step failed, which is why the callers assert on the
        // result before using it.
        Open();
        Frames(1);
        StoreClient* buyer = vehicle->buyer.get();
        if (!buyer || !RunUntil([&] { return buyer->NegotiationsClient()->CanInteract; }, 10.f)) return nullptr;
        return buyer;
    }
    // A tap reaches the buyer only while it can be talked to, as the interaction system
    // delivers it.
    void Tap(StoreClient* buyer) {
        NegotiationsClient* talk = buyer->NegotiationsClient();
        // A failed ASSERT leaves this helper but not the test that called it, so the test goes on
        // without a talk having started and its later checks fail as well.
        ASSERT_TRUE(talk->CanInteract);
        talk->OnInteraction(Interaction());
    }
    // The cash the buyer holds out, once it can be tapped.
    PaymentObject* Cash(StoreClient* buyer) {
        // Waits up to two seconds for the payment object to exist and to take a tap. The outcome
        // of the wait is not reported; a null return tells the caller that no cash came.
        RunUntil([&] { return buyer->paymentObject && buyer->paymentObject->CanInteract; }, 2.f);
        return buyer->paymentObject.get();
    }
    // Counts scooters in the shelves the saver loads, not in the scene, so it answers what a later
    // start would find. Units are summed by productCount because one saved entry can stand for
    // several.
    int VehiclesSaved() {
        int n = 0;
        for (const ShelfDatabox& shelf : Saver()->LoadShelves())
            for (const auto& p : shelf.Products) n += p.productDataId == kScooter ? p.productCount : 0;
        return n;
    }
    static std::string Shown(const engine::Ref<engine::ui::Text>& text) { return text ? text->text() : "<none>"; }
};

// A vehicle product of the test's own numbers, the scooter's model.
std::unique_ptr<Catalogue> Vehicles(float unitPrice, nlohmann::json bad = {600, 700}) {
    // Only the price and the bad range vary between tests. The normal and good ranges stay valid,
    // so a reported problem can come only from the range under test.
    nlohmann::json scooter = {{"name", "Test_Scooter"},
                              {"productId", 900},
                              {"productClass", "Scooter"},
                              {"productProducer", "Zipp"},
                              {"productModelName", "Vehicles/Scooter_Zipp"},
                              {"unitPrice", unitPrice},
                              {"boxNumber", 1},
                              {"storageType", "Vehicles"},
                              {"shelfPlacingType", "Vehicle_1x1"},
                              {"BadOfferMinMax", bad},
                              {"NormalOfferMinMax", {700, 800}},
                              {"GoodOfferMinMax", {800, 900}}};
    // The classes and producers named by the vehicle are included so that its references resolve
    // and a valid range leaves the problem list empty. The caller owns the catalogue and keeps it
    // in a local while it uses products taken from it.
    return Catalogue::FromJson({{"ProductClasses", {{{"name", "Scooter"}, {"productClassName", "SCOOTER"}}}},
                                {"ProductProducers", {{{"name", "Zipp"}, {"productProducerName", "Zipp"}}}},
                                {"Vehicles", {scooter}},
                                {"GameData", {{"_dayStartTime", 28800}, {"_dayEndTime", 79200}}}});
}

}  // namespace

TEST(VehicleOffer, TheDrawPicksTheClassAndTheOfferIsRoundedDownToTens) {
    NegotiationsClient talk;  // the chances of the template: 0.25 Bad, 0.5 Normal
    const struct {
        // The chances add up along the draw: below 0.25 is Bad, from 0.25 to below 0.75 is Normal,
        // the rest is Good. Each border value belongs to the class above it, and a draw of exactly
        // 1 is still Good.
        float r;
        OfferTypes type;
    } classes[] = {{0.f, OfferTypes::Bad},        {0.2499f, OfferTypes::Bad}, {0.25f, OfferTypes::Normal},
                   {0.7499f, OfferTypes::Normal}, {0.75f, OfferTypes::Good},  {1.f, OfferTypes::Good}};
    for (const auto& c : classes) EXPECT_EQ(talk.OfferTypeFor(c.r), c.type) << "r " << c.r;

    // The fixed seed makes the 200 draws the same on each run, so whether both values turn up does
    // not depend on luck.
    engine::Random::Seed(5);
    std::set<int> offers;
    for (int i = 0; i < 200; ++i) offers.insert(NegotiationsClient::RollOffer({95, 105}));
    // Draws from 95 to 99 round down to 90 and those from 100 up give 100. An offer can therefore
    // lie below the minimum of its range, here 90 against 95.
    EXPECT_EQ(offers, (std::set<int>{90, 100}));
    // 100 and 101 both round down to 100, so this holds whichever of the two is drawn.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(NegotiationsClient::RollOffer({100, 101}), 100);
}

TEST(VehicleOffer, AnEmptyRangeInTheContentIsReportedAndEveryOfferIsItsMinimum) {
    // One range has equal ends and the other is reversed. Both count as empty, since neither has a
    // minimum below its maximum.
    for (const auto& range : {nlohmann::json{600, 600}, nlohmann::json{650, 600}}) {
        const auto catalogue = Vehicles(450.f, range);
        const VehicleProductData* scooter = catalogue->GetVehicleProductData(900);
        ASSERT_NE(scooter, nullptr);
        // The problem text has to contain the name of the field, so that whoever edits the content
        // can find it. The product is still loaded, as the assertion above requires.
        const bool reported = std::any_of(catalogue->Problems().begin(), catalogue->Problems().end(),
                                          [](const std::string& p) { return p.find("BadOfferMinMax") != p.npos; });
        EXPECT_TRUE(reported) << range.dump();
        const glm::ivec2 bad = scooter->GetMinMaxForOfferType(OfferTypes::Bad);
        // The integer division drops the last digit as the real rounding does: 650 / 10 * 10 is
        // 650. A reversed range must not reach the random draw as it is; ten rolls show that the
        // result stays at the minimum.
        for (int i = 0; i < 10; ++i) EXPECT_EQ(NegotiationsClient::RollOffer(bad), range[0].get<int>() / 10 * 10);
    }
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Vehicles(450.f)->Problems().empty()) << Vehicles(450.f)->Problems().front();
}

TEST(VehicleOffer, TurningTowardThePlayerNeedsAHorizontalDirection) {
    // The two points differ in height alone, so the flattened direction has no length and could
    // not be normalised. The empty optional tells the caller to leave the rotation as it is.
    EXPECT_FALSE(NegotiationsClient::FacingRotation({1, 0, 1}, {1, 1.8f, 1}).has_value()) << "straight above";
    // An offset of 0.000005 counts as no direction too, so the check works with a small threshold
    // and not with an exact zero.
    EXPECT_FALSE(NegotiationsClient::FacingRotation({1, 0, 1}, {1 + 5e-6f, 3, 1}).has_value());
    const auto facing = NegotiationsClient::FacingRotation({0, 0, 0}, {3, 2, 0});
    ASSERT_TRUE(facing.has_value());
    // Forward is +Z here. The target lies at (3, 2, 0); without its height that is the +X
    // direction, so the rotated forward has to be (1, 0, 0).
    const engine::Vec3 forward = *facing * engine::Vec3{0, 0, 1};
    EXPECT_NEAR(forward.x, 1.f, 1e-4f);
    EXPECT_NEAR(forward.y, 0.f, 1e-4f) << "the height difference plays no part";
}

TEST_F(Negotiations, TheScreenShowsTheOfferTheCostDroppingCentsAndTheProfitInTheColourOfItsSign) {
    // The catalogue stays in a local for the whole test because the vehicle on the spot was
    // spawned from its product.
    const auto catalogue = Vehicles(934.99f);
    Vehicle* vehicle = VehicleOnSale(catalogue->GetVehicleProductData(900));
    StoreClient* buyer = WaitingBuyer(vehicle);
    ASSERT_NE(buyer, nullptr);
    NegotiationsClient* talk = buyer->NegotiationsClient();
    Tap(buyer);
    NegotiationsScreen* screen = Screen();
    ASSERT_TRUE(screen->IsVisible());
    EXPECT_FALSE(talk->CanInteract) << "no more taps while talking";
    EXPECT_TRUE(talk->IsBusy);
    // The profit is the offer less the cost without its cents: 930 - 934 = -4, 934 - 934 = 0 and
    // 1000 - 934 = 66. With the cents kept, an offer of 934 would be a loss of 0.99 and take the
    // bad colour.
    const struct {
        int offer;
        const char* profit;
        engine::Color colour;
    } cases[] = {{930, "-4$", screen->badProfitColor},
                 {934, "0$", screen->normalProfitColor},
                 {1000, "66$", screen->goodProfitColor}};
    for (const auto& c : cases) {
        // The drawn offer is overwritten and the screen redrawn by hand, so the three signs can be
        // tested without depending on the random draw.
        talk->VehicleNegotiationsContext.OfferValue = c.offer;
        screen->Render();
        EXPECT_EQ(Shown(screen->costText), "934$");
        EXPECT_EQ(Shown(screen->offerText), std::to_string(c.offer) + "$");
        EXPECT_EQ(Shown(screen->profitText), c.profit);
        EXPECT_EQ(screen->profitText->color, c.colour) << c.offer;
        EXPECT_EQ(Shown(screen->contentText),
                  LocalizationManager::GetLocalizedStringParams("UI_NEGOTIATIONS_TEXT", {c.offer}));
    }
    // The 10 is the raise in percent and the 2 after the sprite is its price in premium, the same
    // numbers the raise test below works with.
    EXPECT_EQ(Shown(screen->upgradeOfferButtonText),
              LocalizationManager::GetLocalizedStringParams("UI_RISE_PRICE", {10}) + "<br><sprite=1> 2");
    EXPECT_TRUE(screen->upgradeOfferButton->activeSelf());
}

TEST_F(Negotiations, TheOfferIsRaisedOnceForTwoPremiumAndNeverWithTooLittle) {
    Vehicle* vehicle = VehicleOnSale();
    StoreClient* buyer = WaitingBuyer(vehicle);
    ASSERT_NE(buyer, nullptr);
    NegotiationsClient* talk = buyer->NegotiationsClient();
    Tap(buyer);
    NegotiationsScreen* screen = Screen();
    auto& offer = talk->VehicleNegotiationsContext;

    // With one premium nothing changes and nothing is taken.
    Saver()->DecreasePremium(Saver()->GetPremium());
    Saver()->IncreasePremium(1);
    offer.OfferValue = 830;
    screen->OnUpgradeOffer();
    EXPECT_EQ(offer.OfferValue, 830);
    EXPECT_FALSE(offer.IsUpgraded);
    EXPECT_EQ(Saver()->GetPremium(), 1);

    // One premium plus four makes five; the raise costs two and leaves three.
    Saver()->IncreasePremium(4);
    screen->OnUpgradeOffer();
    // 830 raised by ten percent is 913. A raised offer is not rounded down to tens as a drawn one
    // is.
    EXPECT_EQ(offer.OfferValue, 913);
    EXPECT_TRUE(offer.IsUpgraded);
    EXPECT_EQ(Saver()->GetPremium(), 3);
    EXPECT_EQ(Shown(screen->offerText), "913$");
    EXPECT_FALSE(screen->upgradeOfferButton->activeSelf());
    // Three premium would pay for another raise, so it is the upgraded state that stops this press
    // and not the balance. The method has to refuse by itself, because it can be called even with
    // the button hidden.
    screen->OnUpgradeOffer();
    EXPECT_EQ(offer.OfferValue, 913) << "a second press";
    EXPECT_EQ(Saver()->GetPremium(), 3);
}

TEST_F(Negotiations, AcceptingBooksTheOfferOnceOnTheCashAndTheBuyerLeavesWithTheVehicleGone) {
    Vehicle* vehicle = VehicleOnSale();
    StoreClient* buyer = WaitingBuyer(vehicle);
    ASSERT_NE(buyer, nullptr);
    NegotiationsClient* talk = buyer->NegotiationsClient();
    ASSERT_TRUE(talk->sign && talk->sign->activeSelf()) << "the sign over a buyer waiting to be talked to";
    // The position and a reference to the object are taken now, because the sale destroys the
    // vehicle and its raw pointer must not be used after that.
    const engine::Vec3 stood = vehicle->transform()->position();
    const engine::Ref<engine::GameObject> vehicleObject = vehicle->gameObject();
    Tap(buyer);
    EXPECT_FALSE(talk->sign && talk->sign->activeSelf());
    EXPECT_TRUE(talk->negotiationsCamera->activeSelf());
    EXPECT_FALSE(UI()->AreControlsShown());
    // Read before the answer, so that the money booked can be compared with what the player agreed
    // to.
    const int offer = talk->VehicleNegotiationsContext.OfferValue;
    const float before = Saver()->GetDollars();
    // The recorders start only after the buyer has arrived, so the change of the count at its
    // arrival is not included and the leaving gives exactly one notice.
    testing_support::NoticeRecorder sold(GameManager::OnSellVehicle);
    testing_support::NoticeRecorder count(ClientManager::VehicleClientsCountChanged);

    Screen()->OnAccept();
    EXPECT_FALSE(Screen()->IsVisible());
    EXPECT_FALSE(talk->negotiationsCamera->activeSelf());
    EXPECT_TRUE(talk->IsBusy) << "until the cash is taken";
    // Accepting only brings the cash out; the checkout is booked when the cash is taken.
    EXPECT_EQ(Saver()->GetCheckouts(), 0);
    PaymentObject* cash = Cash(buyer);
    ASSERT_NE(cash, nullptr);
    // Three attempts to pay follow each other in the same frame. Only the first may book, so the
    // guard has to take effect at once and not on the next update.
    cash->OnInteraction(Interaction());
    cash->OnInteraction(Interaction());  // a second tap
    buyer->PayByCash(true);              // and one that reached the buyer anyway
    EXPECT_EQ(Saver()->GetCheckouts(), 1);
    EXPECT_NEAR(Saver()->GetDollars(), before + static_cast<float>(offer), 0.01f);
    EXPECT_EQ(sold.count(), 1);
    EXPECT_EQ(count.count(), 1);
    EXPECT_FALSE(talk->IsBusy);
    EXPECT_EQ(buyer->CurrentDestination(), ClientDestionation::Exit);
    EXPECT_EQ(talk->savedVehiclePosition, stood);
    // Destroyed objects go at the end of a frame, so one has to pass before the reference reads as
    // empty.
    Frames(1);
    EXPECT_FALSE(vehicleObject) << "a sold vehicle leaves the scene";
    // The effect is found by the name of its template and has to stand where the vehicle stood,
    // which is why the buyer keeps that position past the sale.
    engine::GameObject* effect = scene->Find("PickedVehicleEffect");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform()->position(), stood);
    EXPECT_EQ(Director()->VehicleClientsCount(), 0);
}

TEST_F(Negotiations, RejectingSendsTheBuyerOutAndTheVehicleWaitsForTheNextBuyerWithAFreshOffer) {
    Cupboard* spot = nullptr;
    Vehicle* vehicle = VehicleOnSale(nullptr, &spot);
    // With both spawn times at zero the next buyer comes well within the five seconds waited for
    // below.
    Director()->baseClientsSpawnTime = 0;
    Director()->randomClientsSpawnTime = 0;
    StoreClient* buyer = WaitingBuyer(vehicle);
    ASSERT_NE(buyer, nullptr);
    // The spot must not be moved while a buyer is on its way to it or waits there; the lock comes
    // off when the vehicle loses its buyer.
    EXPECT_TRUE(spot->blockMoving);
    Tap(buyer);
    Screen()->OnReject();
    EXPECT_FALSE(Screen()->IsVisible());
    EXPECT_TRUE(UI()->AreControlsShown());
    EXPECT_FALSE(buyer->NegotiationsClient()->negotiationsCamera->activeSelf());
    EXPECT_FALSE(vehicle->HaveBuyer());
    EXPECT_FALSE(spot->blockMoving);
    EXPECT_EQ(buyer->CurrentDestination(), ClientDestionation::Exit);
    EXPECT_EQ(Saver()->GetCheckouts(), 0);
    EXPECT_EQ(spot->Shelves()[0]->Products().size(), 1u);

    ASSERT_TRUE(RunUntil([&] { return vehicle->HaveBuyer(); }, 5.f));
    // The old buyer's pointer is only compared here, not followed, as that buyer may have left the
    // scene by now.
    EXPECT_NE(vehicle->buyer.get(), buyer);
    EXPECT_FALSE(vehicle->buyer->NegotiationsClient()->VehicleNegotiationsContext.IsUpgraded);
}

TEST_F(Negotiations, AVehicleTakenBackIntoABoxSendsItsBuyerOutWhetherWalkingWaitingTalkingOrPaying) {
    // The assertion sits in a lambda without a result, since ASSERT can only return from a
    // function that returns nothing.
    const auto takeBack = [](Vehicle* vehicle) {
        ASSERT_TRUE(PickupProductsFromShelfAddon::TryPickupProductFromShelf(vehicle->GetComponent<ShopProduct>()));
    };
    for (const char* moment : {"walking", "waiting", "talking", "paying"}) {
        SCOPED_TRACE(moment);
        // Each moment gets a newly built scene, so no pointer from the round before is used again.
        BuildGame();
        Cupboard* spot = nullptr;
        Vehicle* vehicle = VehicleOnSale(nullptr, &spot);
        StoreClient* buyer = nullptr;
        if (std::string(moment) == "walking") {
            // For a buyer still on its way, the vehicle is taken after one frame; WaitingBuyer
            // would let it arrive first.
            Open();
            Frames(1);
            buyer = vehicle->buyer.get();
        } else {
            buyer = WaitingBuyer(vehicle);
        }
        ASSERT_NE(buyer, nullptr);
        NegotiationsClient* talk = buyer->NegotiationsClient();
        // Paying comes after talking, so both moments need the tap, and only paying goes on to the
        // answer.
        if (std::string(moment) == "talking" || std::string(moment) == "paying") Tap(buyer);
        if (std::string(moment) == "paying") {
            Screen()->OnAccept();
            ASSERT_NE(Cash(buyer), nullptr);
        }
        // Held from before the vehicle goes, so the checks below look at the same object. Without
        // cash the reference is empty and they are skipped.
        const engine::Ref<PaymentObject> cash = buyer->paymentObject;
        takeBack(vehicle);
        Frames(1);
        EXPECT_EQ(buyer->CurrentDestination(), ClientDestionation::Exit);
        EXPECT_EQ(Director()->VehicleClientsCount(), 0);
        EXPECT_FALSE(spot->blockMoving);
        EXPECT_FALSE(Screen()->IsVisible());
        EXPECT_FALSE(talk->negotiationsCamera->activeSelf());
        EXPECT_TRUE(UI()->AreControlsShown());
        EXPECT_FALSE(talk->IsBusy);
        if (cash) {
            EXPECT_FALSE(cash->CanInteract) << "the cash leaves with the buyer";
            // A payment that arrives late must find the sale called off and book nothing.
            buyer->PayByCash(true);
        }
        EXPECT_EQ(Saver()->GetCheckouts(), 0) << "no sale of a vehicle that went";
    }
}

TEST_F(Negotiations, TheScreenNeverDrawsWithoutAVehicle) {
    Vehicle* vehicle = VehicleOnSale();
    StoreClient* buyer = WaitingBuyer(vehicle);
    ASSERT_NE(buyer, nullptr);
    Tap(buyer);
    // A marker the screen would overwrite with the cost if it drew, so finding it unchanged proves
    // that nothing was rendered.
    Screen()->costText->SetText("before");
    // A missing vehicle ends the talk as a rejection does: the screen closes, the buyer heads for
    // the exit and the vehicle is free for another buyer.
    Screen()->SetContext(buyer->NegotiationsClient(), nullptr);
    EXPECT_EQ(Shown(Screen()->costText), "before");
    EXPECT_FALSE(Screen()->IsVisible());
    EXPECT_EQ(buyer->CurrentDestination(), ClientDestionation::Exit);
    EXPECT_FALSE(vehicle->HaveBuyer());
}

TEST_F(Negotiations, AnswersWithTheBuyerGoneCloseTheScreenAndGiveTheControlsBack) {
    Vehicle* vehicle = VehicleOnSale();
    StoreClient* buyer = WaitingBuyer(vehicle);
    ASSERT_NE(buyer, nullptr);
    Tap(buyer);
    ASSERT_FALSE(UI()->AreControlsShown());
    // The frame after this lets the buyer really go before the answer comes. Its pointer must not
    // be used from here on.
    engine::Destroy(buyer->gameObject());
    Frames(1);
    Screen()->OnAccept();
    EXPECT_FALSE(Screen()->IsVisible());
    EXPECT_TRUE(UI()->AreControlsShown());
    EXPECT_EQ(Saver()->GetCheckouts(), 0);
}

TEST_F(Negotiations, AKillRightAfterASaleKeepsTheMoneyAndDoesNotBringTheVehicleBack) {
    Vehicle* vehicle = VehicleOnSale();
    Frames(1);
    // The vehicle has to be in the save first, otherwise the zero at the end would prove nothing.
    ASSERT_EQ(VehiclesSaved(), 1);
    StoreClient* buyer = WaitingBuyer(vehicle);
    ASSERT_NE(buyer, nullptr);
    Tap(buyer);
    const int offer = buyer->NegotiationsClient()->VehicleNegotiationsContext.OfferValue;
    const float before = Saver()->GetDollars();
    Screen()->OnAccept();
    PaymentObject* cash = Cash(buyer);
    ASSERT_NE(cash, nullptr);
    cash->OnInteraction(Interaction());
    Frames(1);  // the frame's one write, then the process is gone
    // Building again stands in for the next launch. The money, the checkout and the emptied shelf
    // have to come from the same write; with only some of them saved, the player would lose the
    // payment or get the vehicle back.
    BuildGame();
    EXPECT_NEAR(Saver()->GetDollars(), before + static_cast<float>(offer), 0.01f);
    EXPECT_EQ(Saver()->GetCheckouts(), 1);
    EXPECT_EQ(VehiclesSaved(), 0);
}

TEST_F(Negotiations, BuyersComeOnlyWhileNoOrdinaryShelfHoldsGoodsAtMostFourOneAVehicle) {
    Director()->baseClientsSpawnTime = 0;
    Director()->randomClientsSpawnTime = 0;
    std::vector<Vehicle*> vehicles;
    // Five vehicles against a limit of four buyers, so one vehicle has to stay without a buyer.
    for (float x : {-4.f, -2.f, 0.f, 2.f, 4.f}) {
        Cupboard* spot = AddCupboard({x, 0, 6}, 1, kVehicleSpot);
        ShopProduct* unit = ProductManager::Instance()->SpawnProduct(Catalogue::Main().GetVehicleProductData(kScooter));
        spot->Shelves()[0]->AddProduct(unit, nullptr, true, false);
        vehicles.push_back(unit->GetComponent<Vehicle>());
    }
    Cupboard* shelf = AddCupboard({0, 0, 3});
    Stock(shelf, kCereal, 1);
    SetPrice(kCereal, 0.01f);
    Open();
    // The same second is enough for four buyers further down, so finding none here is due to the
    // goods on the shelf and not to too short a wait.
    Seconds(1.f);
    EXPECT_EQ(Director()->VehicleClientsCount(), 0) << "a unit of goods on a shelf keeps buyers away";

    // The shelf held a single unit, so this empties it and the vehicle buyers may come.
    shelf->Shelves()[0]->RemoveLastProduct();
    Seconds(1.f);
    EXPECT_EQ(Director()->VehicleClientsCount(), 4);
    // A set counts each buyer once. If one buyer were assigned to two vehicles, the size would
    // fall below the director's count of four.
    std::set<StoreClient*> buyers;
    for (Vehicle* v : vehicles)
        if (v->buyer) buyers.insert(v->buyer.get());
    EXPECT_EQ(buyers.size(), 4u) << "one buyer a vehicle";
}

TEST(HeadlessVehicleSale, AVehicleOnSaleDrawsABuyerWhoseAcceptedOfferTheReportShowsSold) {
    testing_support::TempFolder folder;
    const auto script = folder / "sale.script";
    // A touch in the middle of the screen on the buyer once it waits at the vehicle, then
    // the screen's answer.
    std::ofstream(script) << R"({"frame": 620, "event": "down", "finger": 1, "x": 640, "y": 360})"
                          << "\n"
                          << R"({"frame": 622, "event": "up", "finger": 1, "x": 640, "y": 360})"
                          << "\n"
                          << R"({"frame": 623, "event": "press", "path": "/UI/Canvas/NegotiationsScreen/AcceptButton"})"
                          << "\n";
    // The seed is fixed because the script taps at given frames: the buyer has to be waiting in
    // the middle of the screen by frame 620.
    const auto [status, out] = testing_support::RunGame(
        "--headless --consent --seed 3 --stage vehicles --seconds 20 "
        "--data-dir '" +
        (folder / "run").string() + "' --script '" + script.string() + "'");
    ASSERT_EQ(status, 0) << out;
    // The line end, like the space after the number in the next check, keeps 1 from matching the
    // start of a longer number such as 10.
    EXPECT_NE(out.find("vehicles sold 1\n"), std::string::npos) << out;
    EXPECT_NE(out.find("checkouts 1 "), std::string::npos) << out;
    EXPECT_NE(out.find("units on shelves 0\n"), std::string::npos) << "the ordinary shelves stay empty\n" << out;
    EXPECT_NE(out.find("customers in the store 0 "), std::string::npos) << "the buyer went\n" << out;
}
