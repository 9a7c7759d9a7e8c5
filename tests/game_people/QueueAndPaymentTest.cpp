// The end of a visit: choosing a queue, waiting when none can be joined, moving up,
// handing the units over, paying once by cash or card, leaving; and the vehicle buyer's
// ways out.
#include <gtest/gtest.h>

#include "PeopleFixture.h"
#include "engine/random/Random.h"
#include "game/catalogue/VehicleProductData.h"
#include "game/expansion/vehicles/NegotiationsClient.h"
#include "game/flow/GameManager.h"
#include "game/interaction/InteractionSystem.h"
#include "game/store/boxes/Vehicle.h"
#include "game/store/checkout/PaymentObject.h"
#include "game/text/LocalizationManager.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/checkout/ChangeLabels.h"
#include "support/NoticeRecorder.h"
#include "support/GameManagers.h"

using namespace game;

namespace {

class QueueAndPayment : public PeopleScene {
protected:
    void SetUp() override {
        PeopleScene::SetUp();
        BuildPeople([](nlohmann::json& j) {
            testing_support::AddGameManagers(j, {"GameManager", "TutorialManager"});
            for (auto& o : j["objects"])
                if (o["name"] == "Environment") {
                    o["components"][0]["CashTemplate"] = "_Prefabs/Money/Cash";
                    o["components"][0]["CardTemplates"] = {"_Prefabs/Money/Card_Blue"};
                }
        });
    }
    // A counter whose queue runs from (x - 1, z) towards the back wall, a metre a slot.
    Checkout* Counter(const engine::Vec3& at) {
        engine::GameObject* go = scene->Instantiate(engine::Prefab("_Prefabs/Store/Checkout"), at,
                                                    engine::Quat(1, 0, 0, 0), Shop()->CheckoutsParent->transform());
        auto* c = go->GetComponent<Checkout>();
        Shop()->checkouts.emplace_back(c);
        Shop()->UpdateNavmesh();
        return c;
    }
    // A customer standing at `at` that wants one product and has it in its bag.
    StoreClient* Shopper(const engine::Vec3& at) {
        int look = -1;
        engine::GameObject* go = Director()->ClientSpawner->SpawnNextClient(look);
        go->transform()->SetPosition(at);
        auto* c = go->GetComponent<StoreClient>();
        ShopProduct* unit = ProductManager::Instance()->SpawnProduct(Product(kCereal));
        unit->SetCurrentPrice();
        unit->transform()->SetParent(c->BoughtProductParent->transform(), false);
        unit->gameObject()->SetActive(false);
        c->boughtProducts.emplace_back(unit);
        Director()->AddShoppingClient(c);
        Frames(1);
        return c;
    }
    // Someone already waiting in the queue (a bare body, it never walks).
    void Waiting(Checkout* at, int n) {
        for (int i = 0; i < n; ++i) at->AddToQueue(scene->CreateGameObject("Waiting")->AddComponent<StoreClient>());
    }
    bool Listed(StoreClient* c) {
        const auto& list = Director()->ShoppingClients();
        return std::find(list.begin(), list.end(), engine::Ref<StoreClient>(c)) != list.end();
    }
    static std::string Red(const char* key) {
        return "<color=red>" + LocalizationManager::GetLocalizedString(key) + "</color>";
    }
    // The player at the counter taps every unit on it, then the held-out payment.
    void ServeAndTapPayment(Checkout* at, StoreClient* c) {
        Seconds(0.6f);  // the units are scannable half a second after they land
        at->OnInteraction(Interaction());
        ASSERT_TRUE(
            RunUntil([&] { return at->CheckoutedProducts.empty() || at->CheckoutedProducts[0]->CanInteract; }, 2.f));
        for (const auto& unit : std::vector(at->CheckoutedProducts))
            if (unit) unit->OnInteractionAction(Interaction());
        ASSERT_TRUE(RunUntil([&] { return c->paymentObject && c->paymentObject->CanInteract; }, 3.f));
        c->paymentObject->OnInteraction(Interaction());
    }
    // A vehicle on a vehicle spot and the buyer the director sends for it.
    StoreClient* VehicleBuyer(Vehicle*& vehicle) {
        Cupboard* spot = AddCupboard({0, 0, 4}, 1, kVehicleSpot);
        ShopProduct* unit = ProductManager::Instance()->SpawnProduct(Catalogue::Main().GetVehicleProductData(500));
        spot->Shelves()[0]->AddProduct(unit, nullptr, false, false);
        vehicle = unit->GetComponent<Vehicle>();
        Open();
        Frames(1);
        return vehicle->buyer.get();
    }
    // The vehicle spot: added after the furniture a new game starts with.
    Cupboard* Spot() { return Shop()->cupboards.back().get(); }
};

}  // namespace

TEST_F(QueueAndPayment, TheFirstSaleIsPaidCashTheSecondByCardThenEitherAtEvenOdds) {
    EXPECT_EQ(StoreClient::GetCheckoutType(), CheckoutType::Cash);
    Saver()->IncreaseCheckouts();
    EXPECT_EQ(StoreClient::GetCheckoutType(), CheckoutType::Card);
    Saver()->IncreaseCheckouts();
    engine::Random::Seed(7);
    int cash = 0;
    for (int i = 0; i < 400; ++i) cash += StoreClient::GetCheckoutType() == CheckoutType::Cash;
    EXPECT_GT(cash, 160);
    EXPECT_LT(cash, 240);
}

TEST_F(QueueAndPayment, ACustomerJoinsTheFirstOfTheShortestQueues) {
    Checkout* a = Counter({-3, 0, 8});
    Checkout* b = Counter({0, 0, 8});
    Checkout* c = Counter({3, 0, 8});
    Waiting(a, 2);
    Waiting(b, 1);
    Waiting(c, 1);
    StoreClient* customer = Shopper({0, 0, 3});
    ASSERT_TRUE(Director()->GoToCheckout(customer));
    EXPECT_EQ(customer->checkout.get(), b);
    EXPECT_EQ(customer->queueSlot.get(), b->queuePositions[1].get());
    EXPECT_EQ(customer->CurrentDestination(), ClientDestionation::Checkout);
    EXPECT_EQ(b->GetQueueLength(), 2);
}

TEST_F(QueueAndPayment, WithEveryQueueFullTheCustomerTriesEveryTwoSecondsThenGivesUp) {
    Checkout* till = Counter({3, 0, 8});
    Waiting(till, 4);
    ASSERT_TRUE(till->HasMaxQueue());
    Cupboard* cup = AddCupboard({-2, 0, 4});
    Stock(cup, kCereal, 1);
    StoreClient* c = Shopper({-2, 0, 6});
    c->boughtProducts.clear();
    ASSERT_TRUE(c->GoToFirstCupboard(Part(cup), 1));
    ASSERT_TRUE(RunUntil([&] { return !Bubbles(c).empty(); }, 10.f));
    EXPECT_EQ(Bubbles(c).back(), Red("CLIENT_INFO_1"));
    EXPECT_EQ(c->currentTriess, 1);
    Seconds(2.05f);
    EXPECT_EQ(c->currentTriess, 2);
    EXPECT_EQ(Bubbles(c).back(), Red("CLIENT_INFO_2"));
    Seconds(8.f);
    EXPECT_EQ(c->currentTriess, 6);
    EXPECT_EQ(Bubbles(c).back(), Red("CLIENT_INFO_2"));

    // Eleven attempts in all: after the tenth retry it gives up with the units in its bag.
    ASSERT_TRUE(RunUntil([&] { return !Listed(c); }, 12.f));
    EXPECT_EQ(c->currentTriess, 10);
    EXPECT_EQ(Bubbles(c).back(), Red("CLIENT_INFO_0"));
    EXPECT_FALSE(Listed(c));
    EXPECT_EQ(c->CurrentDestination(), ClientDestionation::Exit);
    EXPECT_EQ(c->BoughtProducts().size(), 1u);
}

TEST_F(QueueAndPayment, ASlotThatFreesWhileTheCustomerWaitsIsTaken) {
    Checkout* till = Counter({3, 0, 8});
    Waiting(till, 4);
    Cupboard* cup = AddCupboard({-2, 0, 4});
    Stock(cup, kCereal, 1);
    StoreClient* c = Shopper({-2, 0, 6});
    c->boughtProducts.clear();
    ASSERT_TRUE(c->GoToFirstCupboard(Part(cup), 1));
    ASSERT_TRUE(RunUntil([&] { return !Bubbles(c).empty(); }, 10.f));
    till->RemoveFromQueue(till->clientsQueue.back().get());
    Seconds(2.05f);
    EXPECT_TRUE(till->ClientExist(c));
    EXPECT_EQ(c->currentTriess, 1);
    EXPECT_EQ(c->CurrentDestination(), ClientDestionation::Checkout);
}

TEST_F(QueueAndPayment, TheCustomerAtTheCounterHandsOverPaysCashOnceAndLeavesWhileTheQueueMovesUp) {
    Checkout* till = Counter({3, 0, 8});
    StoreClient* first = Shopper({0, 0, 2});
    StoreClient* second = Shopper({-1, 0, 2});
    StoreClient* third = Shopper({-2, 0, 2});
    ASSERT_TRUE(Director()->GoToCheckout(first));
    ASSERT_TRUE(Director()->GoToCheckout(second));
    ASSERT_TRUE(Director()->GoToCheckout(third));
    ASSERT_TRUE(RunUntil([&] { return till->CurrentClient() == first; }, 10.f));
    EXPECT_TRUE(first->IsAtCounter());
    Seconds(0.6f);  // the turn to the counter, then the units go down
    ASSERT_EQ(till->CheckoutedProducts.size(), 1u);
    EXPECT_TRUE(till->CheckoutedProducts[0]->gameObject()->activeSelf());

    // Someone further back leaves the queue: the one being served is not sent again,
    // which would start its sale over with an empty counter.
    ASSERT_TRUE(RunUntil([&] { return !third->WalkingClient()->IsWalking(); }, 10.f));
    till->RemoveFromQueue(third);
    Seconds(1.f);
    EXPECT_EQ(till->CurrentClient(), first);
    EXPECT_EQ(till->CheckoutedProducts.size(), 1u);

    testing_support::NoticeRecorder finished(Director()->OnClientFinished);
    ServeAndTapPayment(till, first);
    EXPECT_TRUE(first->IsPaymentTaken());
    EXPECT_EQ(first->CheckoutType(), CheckoutType::Cash);
    ASSERT_TRUE(till->IsPaymentOpen());
    till->AddMoreChange(engine::Prefab("_Prefabs/Money/Coin_Silver"), 0.5f);
    first->PayByCash(false);  // a second tap's way in: the change given stays
    EXPECT_FLOAT_EQ(till->currentChange, 0.5f);
    till->ResetChange();
    till->requiredChange = 0;
    EXPECT_EQ(till->ConfirmChange(), GiveChangeResult::OK);
    EXPECT_EQ(Saver()->GetCheckouts(), 1);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(Listed(first));
    EXPECT_EQ(first->CurrentDestination(), ClientDestionation::Exit);
    EXPECT_TRUE(first->WalkingClient()->IsWalking()) << "out through the door";
    EXPECT_TRUE(Director()->HasShopingClients()) << "the second is still in the store";

    // The next in line walks up to the counter and starts its own sale.
    EXPECT_TRUE(till->CheckCanCheckout(second));
    ASSERT_TRUE(RunUntil([&] { return till->CurrentClient() == second; }, 5.f));
    engine::Ref<engine::GameObject> gone(first->gameObject());
    ASSERT_TRUE(RunUntil([&] { return !gone; }, 20.f)) << "removed at the leave point";
}

TEST_F(QueueAndPayment, ACardFliesToTheTerminalOnceAndComesBackWhenTheCustomerLeaves) {
    Saver()->IncreaseCheckouts();  // the second sale of the game: a card
    Checkout* till = Counter({3, 0, 8});
    StoreClient* c = Shopper({0, 0, 2});
    ASSERT_TRUE(Director()->GoToCheckout(c));
    ASSERT_TRUE(RunUntil([&] { return till->CheckoutedProducts.size() == 1; }, 10.f));
    ServeAndTapPayment(till, c);
    EXPECT_EQ(c->CheckoutType(), CheckoutType::Card);
    ASSERT_TRUE(c->cardObj);
    engine::GameObject* card = c->cardObj.get();
    c->PayByCard(card->transform());  // a second tap changes nothing
    Seconds(0.6f);
    EXPECT_EQ(card->transform()->parent(), till->CardPos->transform());
    EXPECT_TRUE(till->IsPaymentOpen());
    EXPECT_TRUE(till->TryPayWithCard(till->currentPayment));
    EXPECT_FALSE(c->cardObj) << "handed back";
    engine::Ref<engine::GameObject> ref(card);
    Seconds(0.6f);
    EXPECT_FALSE(ref) << "it went with the customer's hand";
}

TEST_F(QueueAndPayment, AQueueMemberThatCannotReachItsNewPlaceTriesAnotherCheckout) {
    // The store lists the open counter first, so it wins a tie of queue lengths.
    Checkout* open = Counter({3, 0, 8});
    Checkout* blocked = Counter({-3, 0, 8});
    Waiting(open, 2);
    Waiting(blocked, 1);
    StoreClient* c = Shopper({-4, 0, 3});
    ASSERT_TRUE(Director()->GoToCheckout(c));
    ASSERT_EQ(c->checkout.get(), blocked);
    Waiting(blocked, 2);
    Seconds(1.f);
    // Its next place in this queue lies far off the floor.
    blocked->queuePositions[0]->transform()->SetPosition({-40, 0, 40});
    blocked->RemoveFromQueue(blocked->clientsQueue[0].get());
    Frames(2);
    EXPECT_FALSE(blocked->ClientExist(c)) << "out of the queue it could not move up in";
    EXPECT_EQ(Bubbles(c).back(), Red("CLIENT_INFO_1"));
    Seconds(2.1f);
    EXPECT_EQ(c->checkout.get(), open) << "the next try, with the tries it had left";
    EXPECT_TRUE(open->ClientExist(c));

    // A place just off the walkable floor is walked to as near as it goes.
    ASSERT_EQ(open->clientsQueue[2].get(), c);
    open->queuePositions[1]->transform()->SetPosition({7.5f, 0, 6});
    open->RemoveFromQueue(open->clientsQueue[0].get());
    Frames(2);
    EXPECT_TRUE(open->ClientExist(c));
    EXPECT_TRUE(c->WalkingClient()->IsWalking());
}

TEST_F(QueueAndPayment, WithNoWayToTheDoorTheCustomerTriesAgainEverySecond) {
    StoreClient* c = Shopper({0, 0, 5});
    engine::GameObject* door = scene->Find("People/SpawnA");
    const engine::Vec3 reachable = door->transform()->position();
    door->transform()->SetPosition({0, 0, -5});  // behind the back wall
    c->LeaveShop(door);
    Seconds(5.f);
    EXPECT_EQ(c->CurrentDestination(), ClientDestionation::Exit);
    EXPECT_FALSE(c->WalkingClient()->IsWalking());
    door->transform()->SetPosition(reachable);
    Seconds(1.05f);
    EXPECT_TRUE(c->WalkingClient()->IsWalking());
}

TEST_F(QueueAndPayment, AVehicleSaleBooksTheOfferAsOneProductAndFreesTheSpot) {
    Vehicle* vehicle = nullptr;
    StoreClient* buyer = VehicleBuyer(vehicle);
    ASSERT_NE(buyer, nullptr);
    auto* talk = buyer->NegotiationsClient();
    ASSERT_TRUE(RunUntil([&] { return talk->CanInteract; }, 10.f)) << "talking is allowed once it faces the vehicle";
    const int offer = talk->VehicleNegotiationsContext.OfferValue;
    EXPECT_EQ(offer % 10, 0);
    const float before = Saver()->GetDollars();
    Cupboard* spot = Spot();
    EXPECT_TRUE(spot->blockMoving);
    testing_support::NoticeRecorder sold(GameManager::OnSellVehicle);
    talk->AcceptNegotiations();
    ASSERT_TRUE(RunUntil([&] { return buyer->paymentObject && buyer->paymentObject->CanInteract; }, 2.f));
    buyer->paymentObject->OnInteraction(Interaction());
    buyer->PayByCash(true);  // the second tap
    EXPECT_EQ(Saver()->GetCheckouts(), 1);
    EXPECT_NEAR(Saver()->GetDollars(), before + static_cast<float>(offer), 0.01f);
    EXPECT_EQ(sold.count(), 1);
    EXPECT_FALSE(vehicle->gameObject()->activeSelf());
    EXPECT_TRUE(spot->Shelves()[0]->Products().empty());
    EXPECT_FALSE(spot->blockMoving);
    EXPECT_EQ(Director()->VehicleClientsCount(), 0);
    EXPECT_EQ(buyer->CurrentDestination(), ClientDestionation::Exit);
}

TEST_F(QueueAndPayment, AVehicleBuyerWhoDoesNotBuyLetsGoOfTheVehicleAndItsSpotOnEveryWayOut) {
    // A payment with the vehicle gone books nothing.
    Vehicle* vehicle = nullptr;
    StoreClient* buyer = VehicleBuyer(vehicle);
    ASSERT_NE(buyer, nullptr);
    Cupboard* spot = Spot();
    buyer->StartMobilePayment(true, nullptr);
    engine::Destroy(vehicle->gameObject());
    Frames(1);
    buyer->PayByCash(true);
    EXPECT_EQ(Saver()->GetCheckouts(), 0);
    EXPECT_FALSE(spot->blockMoving);
    EXPECT_EQ(Director()->VehicleClientsCount(), 0);
    EXPECT_EQ(buyer->CurrentDestination(), ClientDestionation::Exit);

    // A walk that ends short of the vehicle: sent out a second later, the vehicle free again.
    BuildPeople();
    buyer = VehicleBuyer(vehicle);
    ASSERT_NE(buyer, nullptr);
    spot = Spot();
    Part(spot)->ClientPosition->transform()->SetPosition({2, 0, 4});
    ASSERT_TRUE(RunUntil([&] { return !buyer->WalkingClient()->IsWalking(); }, 10.f));
    EXPECT_TRUE(vehicle->HaveBuyer());
    Seconds(1.05f);
    EXPECT_FALSE(vehicle->HaveBuyer());
    EXPECT_FALSE(spot->blockMoving);
    EXPECT_EQ(Director()->VehicleClientsCount(), 0);
    EXPECT_FALSE(Director()->HasShopingClients()) << "so the day can end";

    // A rejected offer.
    BuildPeople();
    buyer = VehicleBuyer(vehicle);
    ASSERT_NE(buyer, nullptr);
    spot = Spot();
    buyer->NegotiationsClient()->RejectNegotiations();
    EXPECT_FALSE(vehicle->HaveBuyer());
    EXPECT_FALSE(spot->blockMoving);
    EXPECT_EQ(Director()->VehicleClientsCount(), 0);
}
