/*
 * Plays sales at two counters in a built store and checks what the player sees and what gets
 * booked. A customer joins a queue and puts units down, the seated player taps them, the customer
 * holds out cash or a card, and a tap on that opens the change screen or the card terminal, whose
 * confirm books the sale. Seconds() runs the scene between steps, because units, money and screens
 * need time before they respond. The saved count of checkouts is shared by much of this: it
 * decides between cash and card, and it ends the first-sale hints.
 */
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "engine/core/Screen.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel3D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerManager.h"
#include "game/player/PlayerObject.h"
#include "game/interaction/ActionButton.h"
#include "game/people/ClientManager.h"
#include "game/people/StoreClient.h"
#include "game/store/checkout/Checkout.h"
#include "game/store/checkout/PaymentObject.h"
#include "game/store/orders/ProductManager.h"
#include "game/store/shelves/ShopProduct.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/ActionsScreen.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/MessageScreen.h"
#include "game/ui/checkout/ChangeLabels.h"
#include "game/ui/checkout/GiveChangeScreen.h"
#include "game/ui/checkout/TerminalScreen.h"
#include "support/GameManagers.h"

using namespace game;

namespace {

// Adds two counters and the player's gestures to the store scene, so a test reads as a series of
// taps. Helpers that skip a gesture and call the counter directly are meant for tests about what
// comes after it.
class CheckoutSale : public StoreScene {
protected:
    // The order is fixed: the base set-up, then the scene with the extra managers, then the money
    // templates and counters, which need the environment and shop of the built scene.
    void SetUp() override {
        StoreScene::SetUp();
        Build([](nlohmann::json& j) {
            testing_support::AddGameManagers(j, {"GameManager", "TutorialManager", "ClientManager"});
        });
        Env()->CashTemplate = engine::Prefab("_Prefabs/Money/Cash");
        Env()->CardTemplates = {engine::Prefab("_Prefabs/Money/Card_Blue")};
        first = Counter({3, 0, 3});
        second = Counter({3, 0, -1});
    }
    // Instantiating the prefab is not enough; the counter is also entered in the shop's list of
    // checkouts by hand.
    Checkout* Counter(const engine::Vec3& at) {
        engine::GameObject* go = scene->Instantiate(engine::Prefab("_Prefabs/Store/Checkout"), at,
                                                    engine::Quat(1, 0, 0, 0), Shop()->CheckoutsParent->transform());
        auto* c = go->GetComponent<Checkout>();
        Shop()->checkouts.emplace_back(c);
        return c;
    }
    // A stand-in customer who joined the queue, reached the counter and put down units
    // taken at these prices.
    StoreClient* Customer(Checkout* at, const std::vector<float>& prices) {
        auto* go = scene->CreateGameObject("Customer");
        // The customer is placed at the counter at once, so no walking time has to pass before the
        // checkout starts.
        go->transform()->SetPosition(at->GetCheckoutPosition()->transform()->position());
        auto* client = go->AddComponent<StoreClient>();
        client->MoneyPos = scene->CreateGameObject("MoneyPos", go->transform());
        // The link from customer to counter is set by hand as well as the queue entry, because no
        // manager sends this customer there.
        client->checkout = at;
        at->AddToQueue(client);
        at->StartCheckout(client);
        for (float price : prices) {
            // Each unit is the same product with its price overwritten before it reaches the
            // counter, so the bill depends on the test's numbers alone.
            ShopProduct* unit = ProductManager::Instance()->SpawnProduct(Product(1));
            unit->currentPrice = price;
            at->AddProductToCheckout(unit);
        }
        return client;
    }
    void SitAt(Checkout* at) { at->OnInteraction(Interaction()); }
    // A tap on a unit acts when the finger lifts.
    void Tap(ShopProduct* unit) { unit->OnInteractionAction(Interaction()); }
    // The player taps every unit on the counter once it can be scanned.
    void ScanAll(Checkout* at) {
        // Units do not answer taps right after being put down; this wait covers that.
        Seconds(0.6f);
        // Loops over a copy, since a scanned unit leaves CheckoutedProducts and removing from the
        // list being walked would invalidate the loop. An entry can be gone by its turn, hence the
        // null check.
        for (const auto& unit : std::vector(at->CheckoutedProducts))
            if (unit) Tap(unit.get());
    }
    // The whole road to an open payment: seated, scanned, the held-out money tapped.
    StoreClient* SaleUpToPayment(Checkout* at, const std::vector<float>& prices) {
        StoreClient* client = Customer(at, prices);
        SitAt(at);
        ScanAll(at);
        // Held-out money arms about a second after it appears; a tap before that would be ignored
        // by TapPayment.
        Seconds(1.1f);
        TapPayment(client);
        Seconds(0.6f);  // a card's flight to the terminal
        return client;
    }
    // Scanned at the seated counter, the customer's cash or card taken.
    void PaymentOpen(Checkout* at, const std::vector<float>& prices, CheckoutType type) {
        // Skips the held-out money and opens the payment directly, so the test picks cash or card
        // itself instead of depending on the number of sales so far.
        Customer(at, prices);
        SitAt(at);
        ScanAll(at);
        at->StartPayment(type);
    }
    // The held-out money takes a tap from anywhere once it is armed.
    void TapPayment(StoreClient* client) {
        // Does nothing when no money is held out or it is not armed yet, as a real tap would. A
        // test therefore has to check the effect, not assume that the tap counted.
        PaymentObject* money = client->paymentObject.get();
        if (money && money->CanInteract && money->CanInteractWithoutAim()) money->OnInteraction(Interaction());
    }
    // A cash sale whose customer handed over `received`.
    void Received(Checkout* at, float received) {
        // The handed-over amount is normally drawn at random, so tests fix it here. It needs the
        // bill already scanned: with 7.30 to pay and 10 received, the change due becomes 2.70.
        at->requiredChange = received - at->currentPayment;
        at->CashPaymentView->SetReceivedAndChange(received, at->requiredChange);
    }
    void GiveChange(Checkout* at, const std::vector<float>& pieces) {
        // Goes past the screen's buttons straight to the counter. The same coin model serves for
        // each piece, because the amount comes from the value passed along.
        for (float v : pieces) at->AddMoreChange(engine::Prefab("_Prefabs/Money/Coin_Silver"), v);
    }
    MainUIManager* Ui() { return scene->Find("UI")->GetComponent<MainUIManager>(); }
    // What the player sees.
    std::string BillShown(Checkout* at) { return at->toPayAmount->GetText(); }
    std::string BottomLine() {
        auto* m = Ui()->BottomMessageScreen.get();
        // A hidden hint counts as no line at all, even if its label still holds an old text.
        return m->InteractionHint->activeSelf() ? m->ActionName->text() : "";
    }
    bool ChangeScreenOpen() { return Ui()->GiveChangeScreen->IsVisible(); }
    bool TerminalOpen() { return Ui()->TerminalScreen->IsVisible(); }
    std::vector<std::string> ActionButtonsShown() {
        std::vector<std::string> out;
        auto* actions = Ui()->ActionsScreen.get();
        // Buttons inside a hidden container can still be marked active themselves, so the
        // container is checked first.
        if (!actions->ActionContainer->activeSelf()) return out;
        for (const auto& b : actions->ActionButtons)
            if (b && b->gameObject()->activeSelf()) out.push_back(b->ActionName->text());
        return out;
    }
    void PressKey(const std::string& key) {
        // Presses the real button object, named KeyDot, KeyBack or Key plus the digit, so the path
        // from screen to terminal is tested too.
        scene->Find("UI/Canvas/TerminalScreen/Key" + key)->GetComponent<engine::ui::Button>()->Press();
    }
    void Type(const std::string& keys) {
        for (char k : keys) PressKey(k == '.' ? "Dot" : std::string(1, k));
    }
    // The UI manager hands out the screen under a more general type, so the cast is needed to
    // reach the terminal's own members; it gives null if another kind of screen sits there.
    TerminalScreen* Terminal() { return dynamic_cast<TerminalScreen*>(Ui()->TerminalScreen.get()); }
    float Money() { return Saver()->GetDollars(); }

    Checkout* first = nullptr;
    Checkout* second = nullptr;
};

TEST_F(CheckoutSale, FiveQueueSlotsTakeFourCustomers) {
    std::vector<std::string> slots;
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(first->HasMaxQueue()) << i;
        // Read before the customer joins, so this is the slot that this customer is about to take.
        slots.push_back(first->GetNextQueuePosition()->name());
        first->AddToQueue(scene->CreateGameObject("Client")->AddComponent<StoreClient>());
        EXPECT_EQ(first->GetQueueLength(), i + 1);
    }
    EXPECT_EQ(slots, (std::vector<std::string>{"0", "1", "2", "3"}));
    EXPECT_TRUE(first->HasMaxQueue());
    // One and then three more customers fill the second counter to four as well. With both queues
    // full no counter may be offered, not even the least busy one.
    second->AddToQueue(scene->CreateGameObject("Client")->AddComponent<StoreClient>());
    for (int i = 0; i < 3; ++i) second->AddToQueue(scene->CreateGameObject("Client")->AddComponent<StoreClient>());
    EXPECT_EQ(Shop()->GetBestCheckout({0, 0, 0}), nullptr) << "the shortest queue is full";
}

TEST_F(CheckoutSale, SevenUnitsOnFiveSpotsAndTheBillOfTheScannedPrices) {
    StoreClient* client = Customer(first, {1.99f, 2.50f, 0.75f, 1, 1, 1, 1});
    // The spot objects are compared as parents, which shows where a unit is attached rather than
    // where it happens to be.
    const auto spot = [&](int i) { return first->productPositions[static_cast<size_t>(i)]->transform(); };
    Seconds(0.6f);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(first->CheckoutedProducts[static_cast<size_t>(i)]->transform()->parent(), spot(std::min(i, 4)))
            << "unit " << i + 1;
    // Units put down while the player was away do not answer taps.
    ShopProduct* firstUnit = first->CheckoutedProducts[0].get();
    // The player has not sat down yet, so the bill must stay at zero.
    Tap(firstUnit);
    EXPECT_FLOAT_EQ(first->currentPayment, 0);
    SitAt(first);
    // Index 0 is a different unit each time, because a scanned one leaves the list. The three taps
    // add 1.99, 2.50 and 0.75 to 5.24.
    for (int i = 0; i < 3; ++i) Tap(first->CheckoutedProducts[0].get());
    EXPECT_EQ(BillShown(first), "$5.24");
    EXPECT_EQ(ActionButtonsShown(), std::vector<std::string>{"Leave"}) << "the player may still leave";
    // Scans the four units that are left; the last of them starts the customer's payment.
    ScanAll(first);
    EXPECT_TRUE(client->StartedPayment);
    EXPECT_EQ(client->CheckoutType(), CheckoutType::Cash) << "the game's first sale is paid cash";
    EXPECT_TRUE(ActionButtonsShown().empty()) << "no leaving while the customer pays";
}

TEST_F(CheckoutSale, TheBillOfACardPaymentIsShownInYellow) {
    Saver()->IncreaseCheckouts();  // the second sale of a game is paid by card
    StoreClient* client = Customer(first, {1.99f, 2.50f, 0.75f});
    SitAt(first);
    ScanAll(first);
    ASSERT_EQ(client->CheckoutType(), CheckoutType::Card);
    EXPECT_EQ(BillShown(first), "$<color=yellow>5.24</color>");
    EXPECT_EQ(first->toPayAmount->PlainText(), "$5.24");
    // The markup splits the text into two runs, the dollar sign and the amount. Yellow is tested
    // as strong red with almost no blue, which leaves room for the exact shade.
    const auto runs = first->toPayAmount->Runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].text, "5.24");
    EXPECT_GT(runs[1].color.r, 0.9f);
    EXPECT_LT(runs[1].color.b, 0.1f);
}

TEST_F(CheckoutSale, TheCashHandedOverIsTheNextMultipleOfOneDenominationAboveTheBill) {
    struct Case {
        float bill;
        std::set<float> amounts;
    };
    // The bill itself is in each list, as a customer may pay exactly; the other amounts lie above
    // it.
    const std::vector<Case> cases = {
        {7.30f, {7.30f, 7.5f, 8.f, 8.5f, 9.f, 10.f, 15.f, 20.f, 30.f, 50.f, 100.f}},
        {120.f, {120.f, 120.5f, 121.f, 121.5f, 122.f, 123.f, 125.f, 130.f, 135.f, 140.f, 150.f, 200.f}},
    };
    // A fixed seed makes the draws repeatable. With 3000 of them per bill, the comparison at the
    // end can demand that each listed amount really occurs, not merely that nothing else does.
    engine::Random::Seed(3);
    for (const auto& c : cases) {
        std::set<float> seen;
        for (int i = 0; i < 3000; ++i) {
            const float received = Checkout::GetCashRecieved(c.bill);
            // Below zero means no listed amount matched. A match stores the listed value instead
            // of the drawn one, so rounding differences do not create extra entries in the set.
            float nearest = -1;
            for (float a : c.amounts)
                if (std::fabs(a - received) < 0.001f) nearest = a;
            ASSERT_GE(nearest, 0) << "bill " << c.bill << " received " << received;
            seen.insert(nearest);
        }
        EXPECT_EQ(seen, c.amounts) << "bill " << c.bill;
    }
}

TEST_F(CheckoutSale, TheChangeGivenDecidesWhatTheSaleBooks) {
    struct Case {
        const char* name;
        // The dollars are what the player owns before the sale, which decides whether a loss can
        // be afforded.
        float bill, received, dollars;
        std::vector<float> given;
        GiveChangeResult result;
        float booked;  // income added to the money; 0 when nothing is booked
    };
    // What is booked is the cash received minus the change given. Giving 3 on 10 books 7.00
    // although the bill was 7.30. The pieces of the short case add up to 2.69 against 2.70 due.
    // Giving 20 on 3 is a loss of 17, accepted with 100 dollars but refused with 5.
    const std::vector<Case> cases = {
        {"exact change", 7.30f, 10, 200, {1, 1, 0.5f, 0.1f, 0.1f}, GiveChangeResult::OK, 7.30f},
        {"a little too much", 7.30f, 10, 200, {1, 1, 1}, GiveChangeResult::OK, 7.00f},
        {"a cent short", 7.30f, 10, 200, {1, 1, 0.5f, 0.1f, 0.05f, 0.04f}, GiveChangeResult::NOT_ENOUGH, 0},
        {"paid exactly, nothing given", 4.00f, 4, 200, {}, GiveChangeResult::OK, 4.00f},
        {"a loss the player can afford", 3.00f, 3, 100, {10, 10}, GiveChangeResult::OK, -17.f},
        {"a loss the player cannot afford", 3.00f, 3, 5, {10, 10}, GiveChangeResult::TOO_MUCH, 0},
    };
    for (const auto& c : cases) {
        // Empties the player's money and then sets this case's amount, since the previous case
        // left its own result behind.
        Saver()->DecreaseDollars(Money());
        Saver()->IncreaseDollars(c.dollars);
        PaymentOpen(first, {c.bill}, CheckoutType::Cash);
        ASSERT_TRUE(ChangeScreenOpen()) << c.name;
        Received(first, c.received);
        GiveChange(first, c.given);
        // Taken anew for each case because the count carries on from one to the next.
        const int checkouts = Saver()->GetCheckouts();
        auto* screen = dynamic_cast<GiveChangeScreen*>(Ui()->GiveChangeScreen.get());
        EXPECT_EQ(first->ConfirmChange(), c.result) << c.name;
        const bool ok = c.result == GiveChangeResult::OK;
        EXPECT_NEAR(Money(), c.dollars + c.booked, 0.001f) << c.name;
        EXPECT_EQ(Saver()->GetCheckouts(), checkouts + (ok ? 1 : 0)) << c.name;
        if (!ok) {
            // The screen's own confirm shows why and stays open.
            screen->CofirmChange();
            EXPECT_EQ(BottomLine(),
                      c.result == GiveChangeResult::NOT_ENOUGH ? "Not enough change" : "That is too much change")
                << c.name;
            EXPECT_TRUE(ChangeScreenOpen()) << c.name;
            // The next case's customer is the first in the queue.
            first->RemoveFromQueue(first->CurrentClient());
        }
    }
}

TEST_F(CheckoutSale, AConfirmAfterTheSaleWasBookedBooksNothing) {
    SaleUpToPayment(first, {7.30f});
    Received(first, 10);
    GiveChange(first, {1, 1, 0.5f, 0.1f, 0.1f});
    ASSERT_EQ(first->ConfirmChange(), GiveChangeResult::OK);
    // Noted after the booking, so any further change is the work of a repeated confirm.
    const float money = Money();
    const int checkouts = Saver()->GetCheckouts();
    // The screen's own confirm, pressed again while it closes, blames nobody.
    const std::string line = BottomLine();
    dynamic_cast<GiveChangeScreen*>(Ui()->GiveChangeScreen.get())->CofirmChange();
    EXPECT_EQ(BottomLine(), line);
    // The first attempt falls right after the sale, the second after the display has gone back to
    // zero; both states must refuse.
    for (int attempt = 0; attempt < 2; ++attempt) {
        GiveChange(first, {1});
        EXPECT_NE(first->ConfirmChange(), GiveChangeResult::OK) << attempt;
        // The card amount equals the counter's own figure, so a wrong amount cannot be the reason
        // for the refusal.
        EXPECT_FALSE(first->TryPayWithCard(first->currentPayment)) << attempt;
        EXPECT_FLOAT_EQ(Money(), money) << attempt;
        EXPECT_EQ(Saver()->GetCheckouts(), checkouts) << attempt;
        Seconds(1.1f);  // the display has been reset to 0.00 meanwhile
    }
    EXPECT_EQ(BillShown(first), "$0.00");
}

TEST_F(CheckoutSale, TheHeldOutCashAnswersOneTapOnly) {
    StoreClient* client = Customer(first, {7.30f});
    SitAt(first);
    ScanAll(first);
    PaymentObject* cash = client->paymentObject.get();
    ASSERT_NE(cash, nullptr);
    EXPECT_FALSE(cash->CanInteract) << "armed only a second later";
    Seconds(1.1f);
    EXPECT_TRUE(cash->CanInteract);
    EXPECT_TRUE(cash->CanInteractWithoutAim());
    TapPayment(client);
    EXPECT_FALSE(cash->CanInteract);
    // A coin is given between the two taps as a marker: opening the payment again could lose the
    // coin or change the amount received, and the checks below look for both.
    GiveChange(first, {1});
    const std::string received = first->CashPaymentView->Received->GetText();
    TapPayment(client);  // a second tap before the cash has gone
    EXPECT_FLOAT_EQ(first->currentChange, 1);
    EXPECT_EQ(first->changeModels.size(), 1u);
    EXPECT_EQ(first->CashPaymentView->Received->GetText(), received);
}

TEST_F(CheckoutSale, APaymentStartsOnceHoweverManyPathsAskForIt) {
    StoreClient* client = Customer(first, {7.30f});
    // The raw pointer must not be used once the customer has been destroyed; the reference turns
    // false then, and the last check tests it first.
    const engine::Ref<StoreClient> visitor(client);  // gone once it has paid and left
    SitAt(first);
    ScanAll(first);
    PaymentObject* cash = client->paymentObject.get();
    ASSERT_NE(cash, nullptr);
    // The wait for the player at the counter, a cashier or a band scan may ask again.
    client->StartPayment();
    // Comparing addresses shows that the second request left the original cash in place.
    EXPECT_EQ(client->paymentObject.get(), cash) << "no second cash is held out";
    Seconds(1.1f);
    TapPayment(client);
    Received(first, 10);
    GiveChange(first, {1, 1, 0.5f, 0.1f, 0.1f});
    ASSERT_EQ(first->ConfirmChange(), GiveChangeResult::OK);
    Seconds(1.f);
    EXPECT_EQ(Saver()->GetCheckouts(), 1) << "one sale booked";
    EXPECT_FALSE(visitor && first->ClientExist(visitor.get()));
}

TEST_F(CheckoutSale, ACustomerAtTheSecondCounterPaysAndThePlayerMayLeaveAfterwards) {
    first->SetOccupiedByWorker(true);  // a hired cashier mans the first counter
    StoreClient* client = SaleUpToPayment(second, {2.5f, 2.5f});
    ASSERT_TRUE(ChangeScreenOpen()) << "the cash armed at the customer's own counter";
    // Received equals the bill of two units at 2.50, so no change is due and the confirm below
    // works without giving any.
    Received(second, 5);
    const float money = Money();
    auto* screen = dynamic_cast<GiveChangeScreen*>(Ui()->GiveChangeScreen.get());
    screen->CofirmChange();
    EXPECT_NEAR(Money(), money + 5, 0.001f);
    EXPECT_EQ(Saver()->GetCheckouts(), 1);
    EXPECT_FALSE(second->ClientExist(client)) << "the queue moved on";
    EXPECT_EQ(ActionButtonsShown(), std::vector<std::string>{"Leave"});
    // The change screen takes a moment to close, so it is checked after this wait rather than
    // right after the confirm.
    Seconds(0.3f);
    EXPECT_FALSE(ChangeScreenOpen());
}

TEST_F(CheckoutSale, AHiredCashierTakesTheFullBillAndTheCashWaitsForTheCounterToBeFree) {
    first->SetOccupiedByWorker(true);
    EXPECT_FALSE(first->CanInteract) << "a manned counter takes no player";
    // Two units at 3 and 4 make the bill of 7 that the cashier books below.
    StoreClient* client = Customer(first, {3, 4});
    Seconds(0.6f);
    while (!first->CheckoutedProducts.empty()) first->CheckoutedProducts.back()->TryForceScanProduct();
    Seconds(1.1f);
    ASSERT_NE(client->paymentObject, nullptr);
    // Enough time has passed for the cash to arm, so what holds it back is the cashier at the
    // counter.
    EXPECT_FALSE(client->paymentObject->CanInteract);
    // Should the cashier go, the customer's cash becomes the player's to take.
    first->SetOccupiedByWorker(false);
    EXPECT_TRUE(client->paymentObject->CanInteract);
    first->SetOccupiedByWorker(true);
    EXPECT_FALSE(client->paymentObject->CanInteract);
    const float money = Money();
    // Takes the payment without any screen: the whole bill is added, the customer leaves the queue
    // and the change screen stays shut.
    first->AutoProceedWithPayment();
    EXPECT_NEAR(Money(), money + 7, 0.001f);
    EXPECT_FALSE(first->ClientExist(client));
    EXPECT_FALSE(ChangeScreenOpen());
}

// A cashier booked the sale, or the customer left the queue, and the cashier went before
// the customer's cash did: that cash is nobody's payment any more.
TEST_F(CheckoutSale, ACustomerWithNothingLeftToPayIsNotArmedAgainWhenTheCashierGoes) {
    for (const bool booked : {true, false}) {
        SCOPED_TRACE(booked ? "booked" : "left the queue");
        first->SetOccupiedByWorker(true);
        StoreClient* client = Customer(first, {3, 4});
        Seconds(0.6f);
        while (!first->CheckoutedProducts.empty()) first->CheckoutedProducts.back()->TryForceScanProduct();
        Seconds(1.1f);
        // Kept before the sale ends, so the same piece of cash can be checked after the customer
        // has nothing left to pay.
        PaymentObject* cash = client->paymentObject.get();
        ASSERT_NE(cash, nullptr);
        const int checkouts = Saver()->GetCheckouts();
        if (booked) first->AutoProceedWithPayment();
        else first->RemoveFromQueue(client);
        // Freeing the counter is what hands waiting cash to the player in the test above; here it
        // must not, because the sale is booked or the customer is out of the queue.
        first->SetOccupiedByWorker(false);  // the cashier leaves on the next frame
        EXPECT_FALSE(cash->CanInteract);
        EXPECT_FALSE(cash->CanInteractWithoutAim());
        // However the customer's pay reaches the counter, no payment opens for it.
        client->PayByCash(false);
        first->StartPayment(CheckoutType::Cash);
        EXPECT_FALSE(first->IsPaymentOpen());
        EXPECT_FALSE(ChangeScreenOpen());
        EXPECT_FALSE(TerminalOpen());
        // Only the pass where the cashier took the payment adds a sale, and the late requests
        // above add none in either pass.
        EXPECT_EQ(Saver()->GetCheckouts(), checkouts + (booked ? 1 : 0));
        Seconds(1.f);
    }
}

// Seated at one counter while a customer with nothing on the belt pays at the other (the
// wait for the player at a counter starts it): the screens take the payment where it is.
TEST_F(CheckoutSale, APaymentIsTakenAtTheCounterThatOpenedItWhereverThePlayerSits) {
    // Cash comes first because it needs a game without sales. Its sale brings the count to one,
    // and with that the second pass gets a card.
    for (const CheckoutType type : {CheckoutType::Cash, CheckoutType::Card}) {
        SCOPED_TRACE(type == CheckoutType::Cash ? "cash" : "card");
        while (Saver()->GetCheckouts() < (type == CheckoutType::Cash ? 0 : 1)) Saver()->IncreaseCheckouts();
        SitAt(first);
        StoreClient* client = Customer(second, {});
        // With no units there is nothing to scan, so the bill is set directly on the counter.
        second->currentPayment = 6;
        client->StartPayment();
        Seconds(1.1f);
        TapPayment(client);
        Seconds(0.6f);
        const float money = Money();
        if (type == CheckoutType::Cash) {
            ASSERT_TRUE(ChangeScreenOpen());
            // Received and bill are both 6, so the confirm button can be pressed without giving
            // change.
            Received(second, 6);
            scene->Find("UI/Canvas/GiveChangeScreen/ConfirmButton")->GetComponent<engine::ui::Button>()->Press();
        } else {
            ASSERT_TRUE(TerminalOpen());
            Type("6");
            EXPECT_EQ(second->TerminalValue->GetText(), "6");
            scene->Find("UI/Canvas/TerminalScreen/ConfirmKey")->GetComponent<engine::ui::Button>()->Press();
        }
        EXPECT_NEAR(Money(), money + 6, 0.001f);
        EXPECT_FALSE(second->ClientExist(client));
        Seconds(0.3f);
        EXPECT_FALSE(ChangeScreenOpen());
        EXPECT_FALSE(TerminalOpen());
    }
}

TEST_F(CheckoutSale, TheTerminalTakesSevenCharactersAndOnlyAReadableAmount) {
    // Counts one sale as done, so the customer coming next pays by card.
    Saver()->IncreaseCheckouts();
    SaleUpToPayment(first, {12.34f});
    ASSERT_TRUE(TerminalOpen());
    EXPECT_EQ(Terminal()->Payment->text(), "");
    // Eight digits are pressed and seven stay; the last is dropped, and the earlier ones are not
    // pushed along.
    Type("12345678");
    EXPECT_EQ(Terminal()->currentValue, "1234567");
    PressKey("Dot");
    EXPECT_EQ(Terminal()->currentValue, "1234567") << "no dot as the eighth character";
    EXPECT_EQ(Terminal()->Payment->text(), "$ 1234567");
    EXPECT_EQ(first->TerminalValue->GetText(), "1234567");
    for (int i = 0; i < 9; ++i) PressKey("Back");  // two more than typed
    EXPECT_EQ(Terminal()->currentValue, "");

    const float money = Money();
    for (const std::string bad : {".", "", "1..2", "1.2.3"}) {
        Type(bad);
        // Created inside the loop, so each bad entry has to log its own message and cannot pass on
        // the one before.
        engine::LogCapture log;
        Terminal()->ConfirmPayment();
        EXPECT_TRUE(log.Contains("Invalid float format")) << "'" << bad << "'";
        EXPECT_TRUE(TerminalOpen()) << "'" << bad << "'";
        while (!Terminal()->currentValue.empty()) PressKey("Back");
    }
    // A readable amount one cent off the 12.34 bill: it is refused as wrong, not as unreadable,
    // and the terminal stays open for another try.
    Type("12.35");
    Terminal()->ConfirmPayment();
    EXPECT_EQ(BottomLine(), "Wrong amount");
    EXPECT_TRUE(TerminalOpen());
    while (!Terminal()->currentValue.empty()) PressKey("Back");
    // Seven characters, exactly what the terminal accepts, and 0.0004 away from the bill, which is
    // close enough.
    Type("12.3404");
    scene->Find("UI/Canvas/TerminalScreen/ConfirmKey")->GetComponent<engine::ui::Button>()->Press();
    EXPECT_NEAR(Money(), money + 12.3404f, 0.001f);
    Seconds(0.3f);
    EXPECT_FALSE(TerminalOpen());
}

TEST_F(CheckoutSale, ACardAmountIsTakenWithinATenthOfACent) {
    struct Case {
        const char* typed;
        bool taken;
    };
    // Against a bill of 12.34 the entries are off by 0.01, 0.001 and 0.0004; the last alone is
    // taken.
    for (const Case& c : {Case{"12.35", false}, Case{"12.339", false}, Case{"12.3404", true}}) {
        PaymentOpen(first, {12.34f}, CheckoutType::Card);
        const auto value = TerminalScreen::ParseAmount(c.typed);
        ASSERT_TRUE(value);
        EXPECT_EQ(first->TryPayWithCard(*value), c.taken) << c.typed;
        // A refused amount leaves the payment open, an accepted one closes it.
        EXPECT_EQ(first->IsPaymentOpen(), !c.taken) << c.typed;
        if (!c.taken) first->RemoveFromQueue(first->CurrentClient());  // the next one pays afresh
    }
    // Short forms that must still be readable: no dot, nothing after the dot, and nothing before
    // it.
    for (const char* typed : {"5", "1.", ".5"}) EXPECT_TRUE(TerminalScreen::ParseAmount(typed)) << typed;
}

TEST_F(CheckoutSale, FirstSalesHintsStopAtFiveCheckoutsAndRefusalsAlwaysShow) {
    TutorialManager* tutorial = TutorialManager::Instance();
    for (int i = 0; i < 4; ++i) Saver()->IncreaseCheckouts();
    EXPECT_TRUE(tutorial->ShowInitialInteractionHint(InitialIteractionHint::TapMoney, false));
    EXPECT_EQ(BottomLine(), "Tap the money");
    Saver()->IncreaseCheckouts();
    // Clears the line first, so the empty text checked below shows that the fifth sale really
    // stopped the hint.
    Ui()->HideInteractionInfo();
    EXPECT_FALSE(tutorial->ShowInitialInteractionHint(InitialIteractionHint::TapMoney, false));
    EXPECT_EQ(BottomLine(), "");
    EXPECT_FALSE(tutorial->initialInteractionHints) << "off for the rest of the run";
    // Refusals do not depend on the hints being on, so this one appears although they were
    // switched off just above.
    tutorial->ShowInteractionError(ErrorHint::WrongChange, true);
    EXPECT_EQ(BottomLine(), "Not enough change");
    Seconds(5);
    EXPECT_EQ(BottomLine(), "Not enough change") << "it stays until replaced";
}

TEST_F(CheckoutSale, ChangeButtonsReadTheirFaceValueAndStopAtAHundredDollars) {
    SaleUpToPayment(first, {3});
    // Three dollars are owed and five received, so the change due is 2, the same figure the colour
    // check uses further down.
    Received(first, 5);
    auto* note = scene->Find("UI/Canvas/GiveChangeScreen/Note50");
    auto* coin = scene->Find("UI/Canvas/GiveChangeScreen/Coin25");
    EXPECT_EQ(note->transform()->Find("Label")->gameObject()->GetComponent<engine::ui::Text>()->text(), "$50");
    EXPECT_EQ(coin->transform()->Find("Label")->gameObject()->GetComponent<engine::ui::Text>()->text(), "25C");
    auto press = [](engine::GameObject* b) { b->GetComponent<engine::ui::Button>()->Press(); };
    press(coin);
    EXPECT_FLOAT_EQ(first->currentChange, 0.25f);
    EXPECT_EQ(first->CashPaymentView->Giving->GetText(), "0.25");
    // With the 0.25 from the coin this makes 99.49, still under 100, so the next fifty is accepted
    // and brings it to 149.49.
    GiveChange(first, {99.24f});  // 99.49 given: one more note is still taken
    press(note);
    EXPECT_NEAR(first->currentChange, 149.49f, 0.001f);
    press(note);
    EXPECT_NEAR(first->currentChange, 149.49f, 0.001f) << "past 100 nothing more is added";
    EXPECT_EQ(BottomLine(), "You cannot give more change");
    // The given amount turns green only within a tenth of a cent of the change due.
    for (const auto& [given, ok] : std::vector<std::pair<float, bool>>{{2.f, true}, {2.0009f, true}, {2.01f, false}}) {
        // Sets the change due to 2 on each pass. Giving 2.0009 is 0.0009 off and counts as right,
        // while 2.01 does not; the strength of the label's green channel tells the two apart.
        first->CashPaymentView->SetReceivedAndChange(5, 2);
        first->CashPaymentView->UpdateGiving(given);
        EXPECT_EQ(first->CashPaymentView->Giving->color.g > 0.5f, ok) << given;
    }
}

}  // namespace

TEST_F(CheckoutSale, SeatedAtTheCounterTheUnitsTheCustomerAndThePaymentAreOnEveryScreenShape) {
    // The real body, seated by the counter as a tap on it does, its camera at the angle the
    // game manager gives it for the screen's shape.
    engine::GameObject* body =
        scene->Instantiate(engine::Prefab("_Prefabs/Player"), {0, 0.02f, 0}, engine::Quat(1, 0, 0, 0));
    // The player manager is normally part of the game; here it is created by hand and told which
    // body is the player, before anyone sits down.
    scene->CreateGameObject("PlayerManager")->AddComponent<PlayerManager>()->_playerObject =
        body->GetComponent<PlayerObject>();
    auto* cam = body->GetComponent<PlayerObject>()->Camera()->GetComponent<engine::Camera>();
    StoreClient* client = Customer(first, {1.99f, 2.50f, 0.75f});
    SitAt(first);
    Seconds(2.5f);  // the glide to the seat
    // Checked before anything is projected: if the body had not reached the seat, the views below
    // would say nothing about sitting there.
    const engine::Vec3 seat = first->PlayerPosition->transform()->position() - body->transform()->position();
    ASSERT_LT(glm::length(seat), 0.01f);

    std::vector<std::pair<std::string, engine::Vec3>> seen;
    for (size_t i = 0; i < first->CheckoutedProducts.size(); ++i)
        seen.emplace_back("unit " + std::to_string(i + 1), first->CheckoutedProducts[i]->transform()->position());
    const engine::Vec3 feet = client->transform()->position();
    // Heights are measured up from the customer's feet, 0.5 for the knees and 1.6 for the head.
    seen.emplace_back("customer's knees", feet + engine::Vec3{0, 0.5f, 0});
    seen.emplace_back("customer's head", feet + engine::Vec3{0, 1.6f, 0});
    seen.emplace_back("card terminal", first->CardPos->transform()->position());
    seen.emplace_back("bill", first->toPayAmount->transform()->position());
    // Three units, two points on the customer, the terminal and the bill; fewer would mean that
    // something dropped out of the check unnoticed.
    ASSERT_EQ(seen.size(), 7u);

    struct Shape {
        int w, h;
    };
    // Runs from wide through square to tall and narrow, where the sides of the view are cut the
    // most.
    const Shape shapes[] = {{1280, 720}, {1024, 768}, {1080, 1080}, {720, 1280}, {1080, 2340}};
    cam->fieldOfView = 80;
    for (const Shape& shape : shapes) {
        engine::Screen::SetSize(shape.w, shape.h);
        for (const auto& [what, world] : seen) {
            const engine::Vec3 v = cam->WorldToViewportPoint(world);
            // A point behind the camera can still project to coordinates inside the view, so depth
            // is checked separately.
            EXPECT_GT(v.z, 0) << what << " at " << shape.w << "x" << shape.h;
            // Viewport coordinates run from 0 to 1 on any screen, so the margin is two percent of
            // the width or height on each side.
            EXPECT_TRUE(v.x > 0.02f && v.x < 0.98f && v.y > 0.02f && v.y < 0.98f)
                << what << " at " << shape.w << "x" << shape.h << " shows at " << v.x << ", " << v.y;
        }
    }
    // The screen size is shared by the whole program, so it goes back to 1280 by 720 for the tests
    // that follow.
    engine::Screen::SetSize(1280, 720);
}
