/*
 * Reads the state of the running game and turns it into text, one value at a time for a script's
 * conditions or as a block of lines for the report. Nearly everything is fetched from the game's
 * instances at the moment of the call, and both routes share helpers such as CounterState().
 * Spending and VehicleSales differ: they gather over the run, so Frame() has to be called as the
 * frames pass, and a VehicleSales has to exist before the first sale. An instance that is not
 * there yet gives "-", 0, an empty text or no value.
 */
#include "app/RunReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Scene.h"
#include "engine/platform/Files.h"
#include "game/consent/GDPRMain.h"
#include "game/consent/GDPRUI.h"
#include "game/expansion/cars/ClientsHelpNeedIndicator.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameTimeManager.h"
#include "game/flow/PlayerManager.h"
#include "game/catalogue/FurnitureData.h"
#include "game/catalogue/GeneralProduct.h"
#include "game/catalogue/ProductData.h"
#include "game/interaction/ActionButton.h"
#include "game/interaction/ActionData.h"
#include "game/interaction/ActionType.h"
#include "game/interaction/GrabbedObject.h"
#include "game/interaction/Interactable.h"
#include "game/player/PlayerObject.h"
#include "game/interaction/InteractionSystem.h"
#include "game/people/ClientManager.h"
#include "game/people/workers/WorkerManager.h"
#include "game/people/StoreClient.h"
#include "game/save/DataSaver.h"
#include "game/store/checkout/PaymentObject.h"
#include "game/store/shelves/ShopProduct.h"
#include "game/store/checkout/Checkout.h"
#include "game/store/boxes/CardboxGeneral.h"
#include "game/store/orders/ProductManager.h"
#include "game/store/premises/Environment.h"
#include "game/store/premises/Store.h"
#include "game/store/shelves/Cupboard.h"
#include "game/store/shelves/Shelf.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/BaseUIScreen.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/shop/ShopScreen.h"
#include "game/ui/tutorial/ControlsTutorialScreen.h"

namespace storegame {

// Compares the balance at two calls, so a gain and a payment between the same two calls are
// netted. Balances of 100, 80, 95 and 90 give 20 + 5 = 25; earning 30 and paying 10 within one
// frame is a rise of 20 and adds nothing.
void Spending::Frame() {
    auto* saver = game::DataSaver::Instance();
    // Until the save is loaded last keeps its -1, so the loaded balance is not measured against a
    // number from before the load.
    if (!saver || !saver->IsDataLoaded()) return;
    const float now = saver->GetDollars();
    // The starting -1 fails the first test: the first balance seen only sets the mark that later
    // ones are measured from.
    if (last >= 0 && now < last) spent += last - now;
    last = now;
}

// The handler holds this, so the object must stay where it is while subscribed. The deleted copy
// operations keep a second object from holding, and later removing, the same token.
VehicleSales::VehicleSales() : token_(game::GameManager::OnSellVehicle.Add([this] { ++sold; })) {}
// Left on the notice, the handler would write to sold in a destroyed object at the next sale.
VehicleSales::~VehicleSales() { game::GameManager::OnSellVehicle.Remove(token_); }

namespace {

// Adds up the units of every shelf of every cupboard: shelves of 6 and 4 give 10. No store gives
// 0, the same as bare shelves.
int UnitsOnShelves() {
    const auto* env = game::Environment::Instance();
    if (!env || !env->Store) return 0;
    int units = 0;
    for (const auto& cupboard : env->Store->cupboards)
        if (cupboard)
            for (const auto& shelf : cupboard->Shelves())
                if (shelf) units += static_cast<int>(shelf->Products().size());
    return units;
}

// The box in the player's hands is not on the floor.
long BoxesOnTheFloor(const game::Environment& env) {
    // With empty hands carried is null, so no box is taken out of the count. Five boxes with one
    // of them in the hands give 4.
    const auto* interaction = game::InteractionSystem::Instance();
    const auto* carried = interaction ? interaction->GetGrabbedCardbox() : nullptr;
    const auto boxes = env.GetAllCardboxes();
    return static_cast<long>(std::count_if(boxes.begin(), boxes.end(), [carried](auto* b) { return b != carried; }));
}

// What a restart must bring back: the units of every shelf, the boxes on the floor and
// the prices set, in the store's own order.
std::string ShelvesLine() {
    // Bare shelves leave no entry, and "-" stands both for no store and for nothing on the
    // shelves. The entries are not sorted, so the same goods on cupboards in another order give
    // another line.
    std::string line;
    const auto* env = game::Environment::Instance();
    if (!env || !env->Store) return "-";
    for (const auto& cupboard : env->Store->cupboards)
        if (cupboard)
            for (const auto& shelf : cupboard->Shelves())
                if (shelf && shelf->HasProducts()) {
                    const auto* pd = shelf->CurrentProductType();
                    // An entry is the shelf object's name, the product and the units, such as
                    // "ShelfA milk 6". A shelf that holds units but names no product type shows
                    // "?", so its units still appear.
                    line += fmt::format("{}{} {} {}", line.empty() ? "" : ", ", shelf->gameObject()->name(),
                                        pd ? pd->AssetName() : "?", shelf->Products().size());
                }
    return line.empty() ? "-" : line;
}

// Each box has its own entry, so two boxes of the same goods appear twice and a lost one shows.
// The sort is by text, which puts "milk 10" before "milk 6"; that is enough for comparing two
// lines.
std::string BoxesLine(const game::Environment& env) {
    const auto* interaction = game::InteractionSystem::Instance();
    const auto* carried = interaction ? interaction->GetGrabbedCardbox() : nullptr;
    std::vector<std::string> boxes;
    for (const game::CardboxGeneral* box : env.GetAllCardboxes())
        if (box != carried) {
            const game::GeneralProduct* product = box->GetProductData();
            // Open or closed is not kept: a box comes back from the save closed.
            boxes.push_back(fmt::format("{} {}", product ? product->AssetName() : box->gameObject()->name(),
                                        box->GetProductsNumber()));
        }
    // The spawner's children come back from a save in its own order; what counts is the set.
    std::sort(boxes.begin(), boxes.end());
    std::string line;
    for (const auto& b : boxes) line += (line.empty() ? "" : ", ") + b;
    return line.empty() ? "-" : line;
}

// A price of 0 or below is taken as not set and left out. This does not ask whether the save is
// loaded; Print() does so before it calls.
std::string PricesLine() {
    std::string line;
    auto* saver = game::DataSaver::Instance();
    const auto* products = game::ProductManager::Instance();
    if (!saver || !products) return "-";
    for (const game::ProductData* pd : products->GetAllProducts())
        if (const float price = saver->GetProductPrice(pd->ProductId()); price > 0)
            line += fmt::format("{}{} {:.2f}", line.empty() ? "" : ", ", pd->AssetName(), price);
    return line.empty() ? "-" : line;
}

// Empty entries in the shopping list are skipped, and the customers in vehicles come from a count
// of their own: three live entries, one empty and two vehicles give 5.
long CustomersInTheStore(const game::ClientManager& clients) {
    const auto& shoppers = clients.ShoppingClients();
    return std::count_if(shoppers.begin(), shoppers.end(), [](const auto& c) { return bool(c); }) +
           clients.VehicleClientsCount();
}

// The consent panels cover every game screen while they are up.
std::string ScreenName() {
    // Tested before the game manager is looked up, so the consent panels are reported even while
    // there is no manager. Print() compares with this exact text.
    if (const auto* consent = Corvane::GDPR::GDPRMain::_gdprUi.get(); consent && consent->IsShown()) return "GDPRUI";
    auto* gm = game::GameManager::Instance();
    const game::MainUIManager* ui = gm ? gm->mainUIManager.get() : nullptr;
    // The empty text means there is no interface yet. Print() then leaves the screen line out, and
    // no script condition is met by it.
    if (!ui) return {};
    // The payment screens, and the computer a fuel cistern opens, come over the in-game
    // screen without taking its place.
    for (const game::BaseUIScreen* over :
         {ui->GiveChangeScreen.get(), ui->TerminalScreen.get(), static_cast<game::BaseUIScreen*>(ui->ShopScreen.get())})
        if (over && over->IsVisible()) return over->gameObject()->name();
    return ui->CurrentScreenName();
}

// The object the aim dot rests on, "-" for none.
std::string FocusName() {
    const auto* interaction = game::InteractionSystem::Instance();
    const game::Interactable* focus = interaction ? interaction->toInteract.get() : nullptr;
    return focus ? focus->gameObject()->name() : "-";
}

// The box in the hands: its product, units and whether it is open; "-" for empty hands.
std::string Carrying() {
    const auto* interaction = game::InteractionSystem::Instance();
    const game::CardboxGeneral* box = interaction ? interaction->GetGrabbedCardbox() : nullptr;
    // Something grabbed that is not a box has no units and no lid to tell of, so its name stands
    // alone.
    if (!box)
        return interaction && interaction->GetGrabbedObject() ? interaction->GetGrabbedObject()->gameObject()->name()
                                                              : "-";
    const game::GeneralProduct* product = box->GetProductData();
    return fmt::format("{} {} {}", product ? product->AssetName() : box->gameObject()->name(), box->GetProductsNumber(),
                       box->IsOpened() ? "open" : "closed");
}

// The action buttons shown, in their order: "CLOSE THROW"; "-" for none.
std::string ActionsShown(const engine::Scene& scene) {
    std::string line;
    // The loop ends at the first number without an object, so the buttons have to be numbered from
    // 0 without a gap: with 0, 1 and 3 in the scene, 3 is not reached.
    for (int i = 0;; ++i) {
        const engine::GameObject* go =
            scene.Find("/UI/Canvas/ActionsScreen/ActionContainer/ActionButton" + std::to_string(i));
        if (!go) break;
        const auto* button = go->GetComponent<game::ActionButton>();
        // A hidden button or one without an action is passed over and does not end the search,
        // since a later one may be showing.
        if (!button || !go->activeInHierarchy() || !button->CurrentAction()) continue;
        line += (line.empty() ? "" : " ") + std::string(game::ToString(button->CurrentAction()->actionType));
    }
    return line.empty() ? "-" : line;
}

// One number of the player's place: "x", "z" (metres), "heading" (0 to 360, clockwise
// from the door's direction) or "pitch" (degrees down); nullopt before there is a player.
std::optional<float> PlayerNumber(std::string_view name) {
    const auto* players = game::PlayerManager::Instance();
    const game::PlayerObject* player = players ? players->GetPlayerObject() : nullptr;
    if (!player) return std::nullopt;
    const engine::Vec3 p = player->transform()->position();
    if (name == "x") return p.x;
    if (name == "z") return p.z;
    if (name == "heading") {
        // fmod keeps the sign of the angle, so negative ones need a full turn added: 450 becomes
        // 90, and -90 stays -90 and then becomes 270.
        const float h = std::fmod(player->transform()->eulerAngles().y, 360.f);
        return h < 0 ? h + 360.f : h;
    }
    // Any name other than the three above ends up here as the pitch, so callers must pass only the
    // four names, as Value() does.
    const engine::Transform* head = player->CameraTransform();
    float pitch = head ? head->localEulerAngles().x : 0.f;
    // Looking up comes as an angle just under a full turn: 350 becomes -10, which lets a script
    // set limits on both sides of level.
    if (pitch > 180.f) pitch -= 360.f;
    return pitch;
}

// The counter the player sits at: "-" when standing; "empty" with nobody at it; "scan N"
// with N units still to scan; "pay cash" or "pay card" while the customer holds the money
// or the card out; "paying" while the change or the terminal screen is open.
const game::Checkout* SeatedCheckout() {
    const auto* interaction = game::InteractionSystem::Instance();
    // The cast gives null both for no checkout and for one of another type, so the next line tests
    // for both at once.
    const auto* seated = interaction ? dynamic_cast<const game::Checkout*>(interaction->CurrentCheckout()) : nullptr;
    return seated && seated->PlayerInCheckout() ? seated : nullptr;
}

// The order of the tests decides the answer: an open payment screen wins over whatever the
// customer still holds out, and money held out wins over units left to scan.
std::string CounterState() {
    const game::Checkout* counter = SeatedCheckout();
    if (!counter) return "-";
    if (counter->IsPaymentOpen()) return "paying";
    const game::StoreClient* client = counter->CurrentClient();
    // A customer who is assigned to the counter but has not reached it yet still reads as "empty".
    if (!client || !client->IsAtCounter()) return "empty";
    if (client->paymentObject && client->paymentObject->CanInteract)
        return client->CheckoutType() == game::CheckoutType::Card ? "pay card" : "pay cash";
    // A unit counts while its checkout is this counter. With none left and no money or card held
    // out, the state is "empty" even with the customer still standing there.
    const auto toScan = std::count_if(counter->CheckoutedProducts.begin(), counter->CheckoutedProducts.end(),
                                      [counter](const auto& unit) { return unit && unit->MyCheckout() == counter; });
    return toScan > 0 ? fmt::format("scan {}", toScan) : "empty";
}

// Where the player stands and looks: x and z in metres, heading and pitch in degrees.
std::string PlayerPlace() {
    const auto* players = game::PlayerManager::Instance();
    const game::PlayerObject* player = players ? players->GetPlayerObject() : nullptr;
    if (!player) return "-";
    const engine::Transform* body = player->transform();
    const engine::Transform* head = player->CameraTransform();
    const engine::Vec3 p = body->position();
    // The angles are printed as the transforms give them, without the wrapping PlayerNumber()
    // does: a head angle of 350 is 350 here and -10.00 under "pitch".
    return fmt::format("{:.2f} {:.2f} heading {:.0f} pitch {:.0f}", p.x, p.z, body->eulerAngles().y,
                       head ? head->localEulerAngles().x : 0.f);
}

// The help lamp in the store: "blinking" while it calls the player, "off" otherwise; "-"
// for a scene without one.
std::string LampState(const engine::Scene& scene) {
    const auto* lamp = scene.FindObjectOfType<game::ClientsHelpNeedIndicator>(true);
    if (!lamp) return "-";
    return lamp->IsBlinking() ? "blinking" : "off";
}

}  // namespace

// The script reader refuses a name that is not listed, so one added to Value() has to be added
// here too. A name listed here but not answered there would load and then never be met.
bool RunReport::Knows(std::string_view name) {
    static constexpr std::string_view names[] = {
        "money", "premium", "checkouts", "level",    "day",     "time",     "state",    "screen",  "store", "boxes",
        "spent", "shelved", "focus",     "carrying", "actions", "x",        "z",        "heading", "pitch", "customers",
        "queue", "waiting", "counter",   "bill",     "change",  "tutorial", "controls", "lamp"};
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// Conditions compare an "is" with this text exactly, so a balance of 50 matches "50.00" and not
// "50"; "atLeast" and "atMost" read it as a number. A name whose source is not there yet falls
// through the later tests to the nullopt at the end, which counts as not met.
std::optional<std::string> RunReport::Value(const engine::Scene& scene, std::string_view name,
                                            const Spending& spending) {
    if (name == "actions") return ActionsShown(scene);
    if (name == "counter") return CounterState();
    if (name == "lamp") return LampState(scene);
    // Customers queued at the player's counter, the one at it included.
    if (name == "waiting") {
        const game::Checkout* counter = SeatedCheckout();
        // A standing player gives a real 0, so a wait for at most 0 is met at once; "bill" and
        // "change" give no value in that case.
        if (!counter) return "0";
        return std::to_string(counter->GetQueueLength() + (counter->CurrentClient() ? 1 : 0));
    }
    // The bill and the change still due, as the counter's display shows them.
    if (name == "bill" || name == "change") {
        const game::Checkout* counter = SeatedCheckout();
        if (!counter) return std::nullopt;
        // With 5.00 required and 3.50 handed over the change is 1.50; with 6.00 handed over the
        // difference is -1.00 and shows as 0.00.
        const float amount =
            name == "bill" ? counter->currentPayment : counter->requiredChange - counter->currentChange;
        return fmt::format("{:.2f}", std::max(0.f, amount));
    }
    if (name == "customers" || name == "queue") {
        const auto* clients = game::ClientManager::Instance();
        const auto* env = game::Environment::Instance();
        if (!clients || !env || !env->Store) return std::nullopt;
        if (name == "customers") return std::to_string(CustomersInTheStore(*clients));
        // The sum of the queues alone: the customer at a counter, whom "waiting" adds, is not
        // added here.
        int queued = 0;
        for (const auto& checkout : env->Store->GetCheckouts())
            if (checkout) queued += checkout->GetQueueLength();
        return std::to_string(queued);
    }
    if (name == "x" || name == "z" || name == "heading" || name == "pitch") {
        const auto n = PlayerNumber(name);
        if (!n) return std::nullopt;
        return fmt::format("{:.2f}", *n);
    }
    if (name == "screen") return ScreenName();
    if (auto* saver = game::DataSaver::Instance(); saver && saver->IsDataLoaded()) {
        if (name == "money") return fmt::format("{:.2f}", saver->GetDollars());
        if (name == "premium") return std::to_string(saver->GetPremium());
        if (name == "checkouts") return std::to_string(saver->GetCheckouts());
        // The saved level counts from 0, so a stored 0 reads as level 1, here and in Print().
        if (name == "level") return std::to_string(saver->GetStoreLevel() + 1);
        if (name == "day") return std::to_string(saver->GetDayNumber());
    }
    if (auto* clock = game::GameTimeManager::Instance()) {
        // Rounded to a whole number, so 599.6 reads as "600".
        if (name == "time") return fmt::format("{:.0f}", clock->CurrentTime());
        if (name == "state") return game::ToString(clock->CurrentDayState());
    }
    if (const auto* env = game::Environment::Instance()) {
        if (name == "store") return env->IsMarketaOpen() ? "open" : "closed";
        if (name == "boxes") return std::to_string(BoxesOnTheFloor(*env));
        if (name == "shelved") return std::to_string(UnitsOnShelves());
    }
    // Comes from the caller's own tally, so it has a value, "0.00", even before a save is loaded.
    if (name == "spent") return fmt::format("{:.2f}", spending.spent);
    if (name == "focus") return FocusName();
    if (name == "carrying") return Carrying();
    if (name == "tutorial") {
        const auto* tutorial = game::TutorialManager::Instance();
        if (!tutorial) return std::nullopt;
        return tutorial->ActiveStep() < 0 ? std::string("none") : std::to_string(tutorial->ActiveStep());
    }
    // The controls introduction over the game: what it waits for the player to do.
    if (name == "controls") {
        auto* gm = game::GameManager::Instance();
        // A null screen stays null through the cast, so the test below covers no manager, no
        // screen and a screen of another type.
        const auto* controls = dynamic_cast<const game::ControlsTutorialScreen*>(
            gm && gm->mainUIManager ? gm->mainUIManager->ControlsTutorialScreen.get() : nullptr);
        if (!controls || !controls->IsVisible()) return std::string("-");
        // "look" and "walk" name what is awaited, "looked" and "walked" what was just done. A
        // state without a case here would leave the switch and end as nullopt.
        switch (controls->state) {
            case game::ControlsTutorialState::NONE: return std::string("look");
            case game::ControlsTutorialState::DRAG: return std::string("looked");
            case game::ControlsTutorialState::MOVE: return std::string("walk");
            case game::ControlsTutorialState::DONE: return std::string("walked");
        }
    }
    return std::nullopt;
}

// Most parts print only when their instance exists, so early in a run lines are absent, not zero.
// Whoever reads the report has to find lines by their first words and not by their position.
void RunReport::Print(const engine::Scene& scene, long frames, const Spending& spending, const VehicleSales& vehicles) {
    std::printf("frames %ld objects %zu\n", frames, scene.ObjectCount());
    if (auto* saver = game::DataSaver::Instance(); saver && saver->IsDataLoaded()) {
        std::printf("money %.2f premium %d checkouts %d level %d day %d\n", saver->GetDollars(), saver->GetPremium(),
                    saver->GetCheckouts(), saver->GetStoreLevel() + 1, saver->GetDayNumber());
    }
    if (auto* clock = game::GameTimeManager::Instance())
        std::printf("time %.0f state %s\n", clock->CurrentTime(), game::ToString(clock->CurrentDayState()));
    const std::string screen = ScreenName();
    // ScreenName() returns this text after finding the consent interface set and shown, so the
    // pointer is used here without another test.
    if (screen == "GDPRUI")
        std::printf("screen GDPRUI\nconsent panel %s\n", Corvane::GDPR::GDPRMain::_gdprUi->ShownPanelName().c_str());
    else if (!screen.empty()) std::printf("screen %s\n", screen.c_str());
    if (auto* env = game::Environment::Instance()) {
        std::printf("store %s boxes on the floor %ld\n", env->IsMarketaOpen() ? "open" : "closed",
                    BoxesOnTheFloor(*env));
        std::printf("money spent %.2f units on shelves %d\n", spending.spent, UnitsOnShelves());
        std::printf("vehicles sold %d\n", vehicles.sold);
        std::printf("lamp %s\n", LampState(scene).c_str());
        if (const auto* clients = game::ClientManager::Instance(); clients && env->Store) {
            // One number for each checkout, in the store's order: queues of 2, 0 and 1 print as "2
            // 0 1", where the value "queue" gives 3.
            std::string queues;
            for (const auto& checkout : env->Store->GetCheckouts())
                if (checkout) queues += (queues.empty() ? "" : " ") + std::to_string(checkout->GetQueueLength());
            std::printf("customers in the store %ld in queues %s\n", CustomersInTheStore(*clients),
                        queues.empty() ? "-" : queues.c_str());
            int carried = 0;
            for (const auto& [product, units] : clients->UnpaidUnits()) carried += units;
            // Stays 0 when no save is loaded, so the line is printed either way.
            int stock = 0;
            if (auto* saver = game::DataSaver::Instance(); saver && saver->IsDataLoaded())
                for (const auto& record : saver->GetWarehouseProducts()) stock += record.ProductCount;
            std::printf("units carried unpaid %d in the warehouse %d\n", carried, stock);
        }
        // A hired cashier books only at a checkout the player is not seated at.
        if (const auto* workers = game::WorkerManager::Instance())
            std::printf("sales booked by workers %d\n", workers->SalesBooked());
        // Cupboards without furniture data are skipped, since the line starts with the product id
        // taken from it.
        if (env->Store)
            for (const auto& cupboard : env->Store->cupboards)
                if (cupboard && cupboard->furnitureData) {
                    const auto at = cupboard->transform()->position();
                    std::printf("cupboard %d slot %d at %.2f %.2f %.2f turned %.0f\n",
                                cupboard->furnitureData->ProductId(), cupboard->furnitureId, at.x, at.y, at.z,
                                cupboard->transform()->eulerAngles().y);
                }
        // The texts returned by the helpers live until printf has returned, so c_str() is valid
        // here; a pointer kept past this statement would dangle.
        std::printf("shelves %s\nboxes %s\n", ShelvesLine().c_str(), BoxesLine(*env).c_str());
    }
    if (game::DataSaver::Instance() && game::DataSaver::Instance()->IsDataLoaded())
        std::printf("prices %s\n", PricesLine().c_str());
    std::printf("player at %s focus %s carrying %s\n", PlayerPlace().c_str(), FocusName().c_str(), Carrying().c_str());
    std::printf("counter %s\n", CounterState().c_str());
    // Scripts wait on the active step: "none" between two steps, before the start and at the end.
    if (auto* tutorial = game::TutorialManager::Instance(); tutorial && game::DataSaver::Instance()) {
        const int steps = static_cast<int>(tutorial->PlayerObjectives.size());
        const int active = tutorial->ActiveStep();
        // With no active step, 4 saved and 12 objectives done this prints "tutorial step none
        // saved 4 of 12 complete".
        std::printf("tutorial step %s saved %d of %d%s\n", active < 0 ? "none" : std::to_string(active).c_str(),
                    game::DataSaver::Instance()->GetTutorialStep(), steps, tutorial->IsCompleted() ? " complete" : "");
    }
}

// The save files are picked out of the durable writes by name, so the first pair of numbers is a
// part of the second and the two must not be added. A save that was not written has no entry and
// adds nothing.
void RunReport::PrintDiskWrites() {
    const engine::DurableWriteCounts disk = engine::DurableWrites();
    engine::DurableWriteCounts::Written saves;
    for (const std::string& name : game::DataSaver::saveNames)
        if (const auto it = disk.byName.find(name); it != disk.byName.end()) {
            saves.files += it->second.files;
            saves.fsyncs += it->second.fsyncs;
        }
    const auto all = disk.Total();
    std::printf("disk saves %ld fsyncs %ld, all durable files %ld fsyncs %ld\n", saves.files, saves.fsyncs, all.files,
                all.fsyncs);
}

}  // namespace storegame
