#pragma once
// The people's store with a checkout, the game manager and its screens, the services
// manager and the workers' manager with a spawner of three points in front of the store.
// Customers are sent straight to the checkout with the units already in their bags.
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "game/flow/GameManager.h"
#include "game/people/workers/WorkerBrainCashier.h"
#include "game/people/workers/WorkerManager.h"
#include "game/people/workers/WorkerNPC.h"
#include "game/people/workers/WorkerSpawner.h"
#include "game/store/checkout/Checkout.h"
#include "game/store/orders/ProductManager.h"
#include "game/store/services/CashierWorkerService.h"
#include "game/store/services/RunServiceContext.h"
#include "game/store/services/StoreServiceCatalogue.h"
#include "game/store/services/StoreServicesManager.h"
#include "game/store/shelves/ShopProduct.h"
#include "game_people/PeopleFixture.h"
#include "support/GameManagers.h"

class CashierFixture : public PeopleScene {
protected:
    void SetUp() override {
        PeopleScene::SetUp();
        BuildStore();
    }
    // The scene over the files in the data folder, as the next launch builds it.
    void BuildStore() {
        BuildPeople([](nlohmann::json& j) {
            testing_support::AddGameManagers(j, {"GameManager", "TutorialManager"});
            for (const char* o : {R"({"name": "StoreServicesManager", "components": [{"type": "StoreServicesManager",
                        "Services": ["Service_CashierHire", "Service_MoveBoxesToWarehouse"]}]})",
                                  R"({"name": "WorkerManager", "components": [{"type": "WorkerManager",
                        "_workerSpawner": "/Workers"}]})",
                                  R"({"name": "Workers", "components": [{"type": "WorkerSpawner",
                        "_templates": ["_Prefabs/Workers/Worker_Marta", "_Prefabs/Workers/Worker_Tomas"],
                        "_spawnPoints": ["/Workers/A", "/Workers/B", "/Workers/C"]}],
                        "children": [{"name": "A", "position": [-4, 0, 9.5]}, {"name": "B", "position": [-2, 0, 9.5]},
                                     {"name": "C", "position": [0, 0, 9.5]}]})"})
                j["objects"].push_back(nlohmann::json::parse(o));
            for (auto& o : j["objects"])
                if (o["name"] == "Environment") {
                    o["components"][0]["CashTemplate"] = "_Prefabs/Money/Cash";
                    o["components"][0]["CardTemplates"] = {"_Prefabs/Money/Card_Blue"};
                }
        });
        engine::GameObject* go = scene->Instantiate(engine::Prefab("_Prefabs/Store/Checkout"), {3, 0, 6},
                                                    engine::Quat(1, 0, 0, 0), Shop()->CheckoutsParent->transform());
        till = go->GetComponent<game::Checkout>();
        Shop()->checkouts.emplace_back(till);
        Shop()->UpdateNavmesh();
        Services()->Init();
        Workers()->Init();
    }

    game::StoreServicesManager* Services() { return game::StoreServicesManager::Instance(); }
    game::WorkerManager* Workers() { return game::WorkerManager::Instance(); }
    game::WorkerSpawner* Spawner() { return Workers()->Spawner(); }
    game::CashierWorkerService* CashierHire() {
        return dynamic_cast<game::CashierWorkerService*>(Services()->GetByID("cashier_worker"));
    }
    static game::WorkerBrainCashier* Brain(game::WorkerNPC* w) {
        return w ? dynamic_cast<game::WorkerBrainCashier*>(w->Brain()) : nullptr;
    }
    game::WorkerNPC* Manning() { return till->WorkerNpc.get(); }
    // A worker of the cashier hire, brought in the way its start brings one.
    game::WorkerNPC* SpawnCashier() { return Workers()->SpawnWorker(*CashierHire()->brainProvider, CashierHire()); }
    // Frames until a worker stands behind the counter.
    bool UntilManned(game::WorkerNPC* w, float seconds = 20.f) {
        return RunUntil([&] { return till->IsOccupiedByWorker() && Manning() == w; }, seconds);
    }

    // A customer at `at` with `units` units of cereal in its bag, sent to the checkout.
    game::StoreClient* Customer(const engine::Vec3& at, int units) {
        int look = -1;
        engine::GameObject* go = Director()->ClientSpawner->SpawnNextClient(look);
        go->transform()->SetPosition(at);
        auto* c = go->GetComponent<game::StoreClient>();
        for (int i = 0; i < units; ++i) {
            game::ShopProduct* unit = game::ProductManager::Instance()->SpawnProduct(Product(kCereal));
            unit->SetCurrentPrice();
            unit->transform()->SetParent(c->BoughtProductParent->transform(), false);
            unit->gameObject()->SetActive(false);
            c->boughtProducts.emplace_back(unit);
        }
        Director()->AddShoppingClient(c);
        Frames(1);
        Director()->GoToCheckout(c);
        return c;
    }

    game::Checkout* till = nullptr;
};
