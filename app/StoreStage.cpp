#include "app/StoreStage.h"

#include <algorithm>

#include "app/SupplyStages.h"

#include <cstdio>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/VehicleProductData.h"
#include "game/expansion/gym/GymMachine.h"
#include "game/expansion/gym/GymMachineData.h"
#include "game/people/ClientSpawner.h"
#include "game/expansion/jobs/ActiveJobDatabox.h"
#include "game/expansion/jobs/JobsManager.h"
#include "game/expansion/vehicles/NegotiationsClient.h"
#include "game/people/ClientManager.h"
#include "game/store/shelves/Shelf.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerManager.h"
#include "game/player/PlayerObject.h"
#include "game/interaction/InteractionSystem.h"
#include "game/people/StoreClient.h"
#include "game/save/DataSaver.h"
#include "game/store/checkout/Checkout.h"
#include "game/store/checkout/PaymentObject.h"
#include "game/store/cooking/CookingMachine.h"
#include "game/store/furniture/Furniture.h"
#include "game/store/orders/ProductManager.h"
#include "game/store/premises/Environment.h"
#include "game/store/premises/OpenShop.h"
#include "game/store/premises/Store.h"
#include "game/store/services/StoreService.h"
#include "game/store/services/StoreServiceCatalogue.h"
#include "game/store/shelves/Cupboard.h"
#include "game/store/shelves/ShopProduct.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/checkout/GiveChangeScreen.h"
#include "game/ui/checkout/TerminalScreen.h"
#include "game/ui/shop/ShopScreen.h"

namespace storegame {

const std::vector<std::string>& StoreStage::Names() {
    static const std::vector<std::string> names = {
        "shelves",  "cash",    "card", "customers", "services", "placing",      "placing-blocked",
        "vehicles", "cooking", "gym",  "forecourt", "workshop", "forecourt-car"};
    return names;
}

bool StoreStage::IsKnown(const std::string& name) {
    return std::find(Names().begin(), Names().end(), name) != Names().end();
}

namespace {
// The frames the steps run at: the game has started by the first.
constexpr long kSetUp = 5, kScan = 45, kPay = 115, kChange = 150;
// The computer's services tab.
constexpr int kServicesTab = 5;
// How far along x the kitchen stage's machines stand: against the kitchen's wall.
constexpr float kitchenX = 5.55f;

game::Checkout* Counter() {
    game::Environment* env = game::Environment::Instance();
    if (!env || !env->Store || env->Store->checkouts.empty()) return nullptr;
    return env->Store->checkouts.front().get();
}

void ShowInGame() {
    if (auto* gm = game::GameManager::Instance(); gm && gm->mainUIManager) gm->mainUIManager->ShowInGame();
}

void MovePlayer(engine::Scene& scene, const engine::Vec3& at, float yaw) {
    engine::GameObject* mark = scene.CreateGameObject("StageView");
    mark->transform()->SetPosition(at);
    mark->transform()->SetEulerAngles({0, yaw, 0});
    if (auto* player = game::PlayerManager::Instance()) player->MovePlayerToFixedPosition(mark->transform(), false);
}

// Two customers who came to train, sent to the band table: one wants the power rack
// first, the other the bike. Nothing in the game itself sends anyone to the gym.
void SendToTheGym() {
    game::ClientManager* director = game::ClientManager::Instance();
    game::Environment* env = game::Environment::Instance();
    if (!director || !director->ClientSpawner || !env || !env->Store) return;
    std::vector<const game::GymMachineTypeData*> kinds;
    for (game::GymMachine* machine : env->Store->GetGymMachines())
        if (const game::GymMachineData* data = machine->GymMachineData()) kinds.push_back(data->GymMachineType());
    for (int look = 0; look < 2; ++look) {
        engine::GameObject* go = director->ClientSpawner->SpawnClient(look);
        auto* client = go ? go->GetComponent<game::StoreClient>() : nullptr;
        if (!client) continue;
        director->AddShoppingClient(client);
        client->SetWantedTrainings(look == 0 ? kinds : std::vector(kinds.rbegin(), kinds.rend()));
        if (!client->StartMovingToGetGymBand()) std::fprintf(stderr, "stage gym: no way to the band table\n");
    }
}

void StockShelves(engine::Scene& scene) {
    game::Environment* env = game::Environment::Instance();
    if (!env || !env->Store || !env->Store->CupboardsParent) return;
    struct Piece {
        const char* model;
        float x;
        std::vector<std::pair<int, int>> shelves;  // product id, units, from the bottom shelf up
    };
    const std::vector<Piece> pieces = {
        {"Shelf", -2.4f, {{8, 12}, {3, 8}, {1, 12}, {20, 7}}},
        {"Fridge", -0.9f, {{13, 12}, {18, 14}, {9, 12}, {10, 14}}},
        {"Freezer", 0.3f, {{15, 10}, {14, 8}, {16, 8}}},
        {"Shelf", 1.8f, {{5, 6}, {6, 12}, {7, 12}, {21, 8}}},
    };
    for (const Piece& p : pieces) {
        engine::GameObject* go =
            scene.Instantiate(engine::Prefab(std::string("_Prefabs/Furniture/") + p.model), engine::Vec3{p.x, 0, 0.5f},
                              engine::Quat(1, 0, 0, 0), env->Store->CupboardsParent->transform());
        auto* cup = go ? go->GetComponent<game::Cupboard>() : nullptr;
        if (!cup) continue;
        go->transform()->SetEulerAngles({0, 180, 0});
        env->Store->AddNewFurnitureIfNeeded(cup);
        for (size_t i = 0; i < p.shelves.size(); ++i)
            cup->AddProducts(p.shelves[i].first, p.shelves[i].second, static_cast<int>(i));
    }
}

// The three cooking machines side by side against the kitchen's tiled wall, facing into
// the store and loaded with raw food.
struct KitchenMachine {
    const char* model;
    float z;
    int product, units;
    bool done;  // run and finished by the time of the look
};
const KitchenMachine kKitchen[] = {
    {"Fryer", -5.4f, 23, 5, false}, {"Griller", -4.3f, 24, 8, false}, {"BurgerOven", -3.15f, 25, 6, true}};

void SetUpKitchen(engine::Scene& scene) {
    game::Environment* env = game::Environment::Instance();
    if (!env || !env->Store || !env->Store->CupboardsParent) return;
    for (const KitchenMachine& m : kKitchen) {
        engine::GameObject* go = scene.Instantiate(engine::Prefab(std::string("_Prefabs/Furniture/") + m.model),
                                                   engine::Vec3{kitchenX, 0, m.z}, engine::math::Euler(0, -90, 0),
                                                   env->Store->CupboardsParent->transform());
        auto* machine = go ? go->GetComponent<game::CookingMachine>() : nullptr;
        if (!machine) continue;
        go->SetName(std::string("Stage") + m.model);
        env->Store->AddNewFurnitureIfNeeded(machine);
        machine->AddProducts(m.product, m.units, 0);
    }
}

// The machines start once they have settled in (their lamps and animations set up).
void StartKitchen(engine::Scene& scene) {
    for (const KitchenMachine& m : kKitchen) {
        engine::GameObject* go = scene.Find(std::string("/Store/Cupboards/Stage") + m.model);
        auto* machine = go ? go->GetComponent<game::CookingMachine>() : nullptr;
        if (!machine) continue;
        machine->StartCooking();
        if (m.done) machine->EndCooking();
    }
}

// A new shelf rack 2 m ahead of the player (once the walk to the stage view is over) and
// turned to show its shelves, in placement mode as if just out of its box.
void PlaceRack(engine::Scene& scene) {
    auto* manager = game::PlayerManager::Instance();
    game::PlayerObject* body = manager ? manager->GetPlayerObject() : nullptr;
    if (!body) return;
    const engine::Vec3 f = body->transform()->forward();
    const engine::Vec3 at = body->transform()->position() + engine::Vec3{f.x, 0, f.z} * 2.f;
    const float yaw = body->transform()->eulerAngles().y + 180.f;
    engine::GameObject* go = scene.Instantiate(engine::Prefab("_Prefabs/Furniture/Shelf"), engine::Vec3{at.x, 0, at.z},
                                               engine::math::Euler(0, yaw, 0));
    if (auto* piece = go ? go->GetComponent<game::Furniture>() : nullptr) piece->StartMoving(true);
}

// A plain figure standing in for a customer at the counter, with three units taken.
game::StoreClient* SendCustomer(engine::Scene& scene, game::Checkout* counter) {
    engine::GameObject* go = scene.CreateGameObject("StandInCustomer");
    go->transform()->SetPosition(counter->GetCheckoutPosition()->transform()->position());
    go->transform()->SetEulerAngles({0, 90, 0});
    nlohmann::json body = {{"name", "Body"},
                           {"position", {0, 0.85, 0}},
                           {"scale", {0.5, 0.85, 0.5}},
                           {"components", {{{"type", "MeshRenderer"}, {"mesh", "Capsule"}, {"color", "#5d6d7e"}}}}};
    scene.InstantiateJson(body, go->transform());
    auto* client = go->AddComponent<game::StoreClient>();
    client->MoneyPos = scene.CreateGameObject("MoneyPos", go->transform());
    client->MoneyPos->transform()->SetLocalPosition({0.1f, 1.05f, 0.45f});
    client->checkout = counter;
    counter->AddToQueue(client);
    counter->StartCheckout(client);
    auto* products = game::ProductManager::Instance();
    for (const auto& [id, price] : std::vector<std::pair<int, float>>{{1, 3.49f}, {18, 1.25f}, {9, 2.5f}}) {
        game::ShopProduct* unit =
            products ? products->SpawnProduct(game::Catalogue::Main().GetProductData(id)) : nullptr;
        if (!unit) continue;
        unit->currentPrice = price;
        counter->AddProductToCheckout(unit);
    }
    return client;
}

// Whether a customer stands at this counter with a sale under way.
bool SaleAt(const game::Checkout* counter) {
    const game::StoreClient* client = counter ? counter->CurrentClient() : nullptr;
    return client && client->IsAtCounter() &&
           (counter->IsPaymentOpen() || client->paymentObject || !counter->CheckoutedProducts.empty());
}

// One step of the player's work at the counter: seated, every unit scanned, the held-out
// money taken, the exact change given or the bill typed on the terminal.
void ServeAtCounter(game::Checkout* counter) {
    game::InteractionSystem* interaction = game::InteractionSystem::Instance();
    game::StoreClient* client = counter->CurrentClient();
    if (counter->IsPaymentOpen()) {
        // Through the screens, as the player's fingers would: they close on acceptance.
        auto* gm = game::GameManager::Instance();
        game::MainUIManager* ui = gm ? gm->mainUIManager.get() : nullptr;
        if (!ui) return;
        if (client->CheckoutType() == game::CheckoutType::Card) {
            auto* terminal = dynamic_cast<game::TerminalScreen*>(ui->TerminalScreen.get());
            if (!terminal) return;
            char amount[16];
            std::snprintf(amount, sizeof amount, "%.2f", counter->currentPayment);
            for (const char* c = amount; *c; ++c)
                terminal->HandleButton(*c == '.' ? game::TerminalButtonType::DOT : game::TerminalButtonType::NUMBER,
                                       *c == '.' ? 0 : *c - '0');
            terminal->ConfirmPayment();
        } else if (auto* change = dynamic_cast<game::GiveChangeScreen*>(ui->GiveChangeScreen.get())) {
            if (counter->requiredChange > counter->currentChange + game::Checkout::tolerance)
                counter->AddMoreChange(engine::Prefab("_Prefabs/Money/Coin_Silver"),
                                       counter->requiredChange - counter->currentChange);
            change->CofirmChange();
        }
        return;
    }
    if (client->paymentObject && client->paymentObject->CanInteract) {
        client->paymentObject->OnInteraction(interaction);
        return;
    }
    if (!counter->PlayerInCheckout()) counter->OnInteraction(interaction);
    for (const auto& unit : std::vector(counter->CheckoutedProducts))
        if (unit && unit->CanInteract && unit->MyCheckout() == counter) unit->OnInteractionAction(interaction);
}

// The player serves whichever counter has a customer, staying at one until its sale ends.
void ServeCustomers() {
    game::Environment* env = game::Environment::Instance();
    game::InteractionSystem* interaction = game::InteractionSystem::Instance();
    if (!env || !env->Store || !interaction) return;
    auto* seated = dynamic_cast<game::Checkout*>(interaction->CurrentCheckout());
    if (SaleAt(seated)) {
        ServeAtCounter(seated);
        return;
    }
    for (const auto& counter : env->Store->GetCheckouts()) {
        if (!SaleAt(counter.get())) continue;
        if (seated) seated->Leave();
        ServeAtCounter(counter.get());
        return;
    }
}

// A vehicle spot in the middle of the empty store with a scooter on it; its buyer stands
// on the spot's right.
void PlaceVehicle(engine::Scene& scene) {
    game::Environment* env = game::Environment::Instance();
    auto* products = game::ProductManager::Instance();
    if (!env || !env->Store || !env->Store->CupboardsParent || !products) return;
    engine::GameObject* go =
        scene.Instantiate(engine::Prefab("_Prefabs/Furniture/VehicleSpot"), engine::Vec3{-0.6f, 0, -1.6f},
                          engine::Quat(1, 0, 0, 0), env->Store->CupboardsParent->transform());
    auto* cupboard = go ? go->GetComponent<game::Cupboard>() : nullptr;
    if (!cupboard) return;
    env->Store->AddNewFurnitureIfNeeded(cupboard);
    env->Store->UpdateNavmesh();
    game::ShopProduct* unit = products->SpawnProduct(game::Catalogue::Main().GetVehicleProductData(500));
    if (!unit || cupboard->Shelves().empty()) return;
    cupboard->Shelves().front()->AddProduct(unit, nullptr, true, true);
}

// The player takes the cash a vehicle buyer holds out; the talk and the answer to the
// offer are the script's (a tap on the buyer, then the screen's buttons).
void TakeVehicleBuyersCash() {
    game::ClientManager* clients = game::ClientManager::Instance();
    game::InteractionSystem* interaction = game::InteractionSystem::Instance();
    if (!clients || !interaction) return;
    for (const auto& buyer : std::vector(clients->vehicleClients))
        if (buyer && buyer->paymentObject && buyer->paymentObject->CanInteract) {
            buyer->paymentObject->OnInteraction(interaction);
            return;
        }
}

// The workshop opened as its bought service opens it, the jobs switched on, and two jobs
// on its lifts: one whose part came (its vehicle raised), one still waiting for its part.
void OpenTheWorkshop() {
    if (game::StoreService* service = game::StoreServiceCatalogue::Main().Get("Service_Workshop"))
        service->StartService();
    game::JobsManager* jobs = game::JobsManager::Instance();
    if (!jobs) return;
    jobs->jobsEnabled = true;
    jobs->Init();
    if (auto raised = jobs->AddNewJob(21, 28.5f, 0)) raised->IncreaseOwnedProductCount(1);
    jobs->AddNewJob(11, 12.f, 1);
}

void OpenTheStore() {
    game::Environment* env = game::Environment::Instance();
    if (!env || !env->Store) return;
    env->Store->SetOpen(true);
    if (env->Store->OpenBadge) env->Store->OpenBadge->ShowOpened(true);
}
}  // namespace

void StoreStage::Step(engine::Scene& scene, long frame) {
    if (IsSupplyStage(name_)) {
        StepSupplyStage(scene, name_, frame, kSetUp);
        return;
    }
    game::Checkout* counter = Counter();
    // The open store again, the player at the computer on the services tab and never at a
    // counter: whoever serves the customers is hired there.
    if (name_ == "services") {
        if (frame != kSetUp) return;
        ShowInGame();
        StockShelves(scene);
        OpenTheStore();
        MovePlayer(scene, {0.5f, 0.02f, 2.f}, 70.f);
        if (auto* gm = game::GameManager::Instance(); gm && gm->mainUIManager && gm->mainUIManager->ShopScreen) {
            gm->mainUIManager->ShowComputerScreen();
            gm->mainUIManager->ShopScreen->ForceTab(kServicesTab);
        }
        return;
    }
    if (name_ == "gym") {
        if (frame != kSetUp) return;
        ShowInGame();
        SendToTheGym();
        return;
    }
    if (name_ == "vehicles") {
        if (frame == kSetUp) {
            ShowInGame();
            PlaceVehicle(scene);
            OpenTheStore();
            // Facing the place where the buyer will stand, so a tap in the middle of the
            // screen reaches the buyer.
            MovePlayer(scene, {3.1f, 0.02f, -1.6f}, -90);
        } else if (frame > kSetUp) {
            TakeVehicleBuyersCash();
        }
        return;
    }
    if (name_ == "workshop") {
        if (frame != kSetUp) return;
        ShowInGame();
        OpenTheWorkshop();
        // On the workshop's forecourt, looking in through its open door: the walk there
        // would go through the store's wall, so the body is put there first.
        const engine::Vec3 forecourt{-10.4f, 0.02f, 9.2f};
        if (auto* manager = game::PlayerManager::Instance(); manager && manager->GetPlayerObject())
            manager->GetPlayerObject()->transform()->SetPosition(forecourt);
        MovePlayer(scene, forecourt, 180);
        return;
    }
    if (name_ == "customers") {
        if (frame == kSetUp) {
            ShowInGame();
            StockShelves(scene);
            OpenTheStore();
            MovePlayer(scene, {0.f, 0.02f, -5.2f}, 0);
        } else if (frame > kSetUp) {
            ServeCustomers();
        }
        return;
    }
    if (frame == kSetUp) {
        ShowInGame();
        // Facing the starting rack and fridge on the left wall: from the middle of the room,
        // or close enough that the new rack runs into the fridge.
        if (name_ == "placing" || name_ == "placing-blocked") {
            MovePlayer(scene, {name_ == "placing" ? -0.6f : -3.3f, 0.02f, -1.8f}, -90);
            return;
        }
        if (name_ == "shelves") {
            StockShelves(scene);
            MovePlayer(scene, {-0.3f, 0.02f, -3.2f}, 0);
            return;
        }
        if (name_ == "cooking") {
            SetUpKitchen(scene);
            MovePlayer(scene, {kitchenX - 3.4f, 0.02f, -4.3f}, 90);
            return;
        }
        if (!counter) {
            engine::Log::Error("stage {}: the scene has no checkout", name_);
            return;
        }
        // The first sale of a game is paid cash, the second by card.
        if (auto* saver = game::DataSaver::Instance(); saver && name_ == "card" && saver->GetCheckouts() == 0)
            saver->IncreaseCheckouts();
        SendCustomer(scene, counter);
        // Next to the counter first, so the walk to the seat is a step, not the whole store.
        if (auto* manager = game::PlayerManager::Instance();
            manager && manager->GetPlayerObject() && counter->PlayerLeftPosition)
            manager->GetPlayerObject()->transform()->SetPosition(counter->PlayerLeftPosition->transform()->position());
        counter->OnInteraction(game::InteractionSystem::Instance());
        return;
    }
    if (frame == kScan && (name_ == "placing" || name_ == "placing-blocked")) PlaceRack(scene);
    if (frame == kScan && name_ == "cooking") StartKitchen(scene);
    if (name_ == "shelves" || name_ == "placing" || name_ == "placing-blocked" || name_ == "cooking" || !counter)
        return;
    if (frame == kScan) {
        for (const auto& unit : std::vector(counter->CheckoutedProducts))
            if (unit) unit->OnInteractionAction(game::InteractionSystem::Instance());
    } else if (frame == kPay) {
        game::StoreClient* client = counter->CurrentClient();
        if (client && client->paymentObject) client->paymentObject->OnInteraction(game::InteractionSystem::Instance());
    } else if (frame == kChange && name_ == "cash") {
        counter->AddMoreChange(engine::Prefab("_Prefabs/Money/Note"), 1);
        counter->AddMoreChange(engine::Prefab("_Prefabs/Money/Coin_Silver"), 0.25f);
    } else if (frame == kChange && name_ == "card") {
        auto* gm = game::GameManager::Instance();
        auto* terminal = gm && gm->mainUIManager
                             ? dynamic_cast<game::TerminalScreen*>(gm->mainUIManager->TerminalScreen.get())
                             : nullptr;
        if (!terminal) return;
        for (const char c : std::string("7.2"))
            terminal->HandleButton(c == '.' ? game::TerminalButtonType::DOT : game::TerminalButtonType::NUMBER,
                                   c == '.' ? 0 : c - '0');
    }
}

}  // namespace storegame
