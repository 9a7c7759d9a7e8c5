#pragma once
// The small store of the store tests with people in it: the day clock, the customer
// director with a customer spawner (two points inside the door) and a passer-by spawner
// (a street in front), the speech bubble template, and helpers that put cupboards with
// goods and checkouts with queues on the floor. The floor in front of the back wall runs
// from z = 0 to z = 10 and x = -5 to 5. PeopleScene builds when the test asks
// (BuildPeople); PeopleFixture builds it before each test.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/TextLabel3D.h"
#include "engine/tween/Tweens.h"
#include "game/catalogue/Catalogue.h"
#include "game/flow/GameTimeManager.h"
#include "game/people/ClientManager.h"
#include "game/people/ClientModel.h"
#include "game/people/ClientSpawner.h"
#include "game/people/StoreClient.h"
#include "game/people/WalkingClient.h"
#include "game/store/checkout/Checkout.h"
#include "game/store/orders/ProductManager.h"
#include "game/store/shelves/Cupboard.h"
#include "game/store/shelves/Shelf.h"
#include "game/store/shelves/ShelvesList.h"
#include "game/store/shelves/ShopProduct.h"
#include "game_store/StoreFixture.h"

class PeopleScene : public StoreScene {
protected:
    static constexpr int kShelfUnit = 200;
    static constexpr int kVehicleSpot = 206;
    static constexpr int kCereal = 1;
    static constexpr int kPasta = 3;

    // The store scene with the people's objects; `change` may edit the JSON further.
    void BuildPeople(const std::function<void(nlohmann::json&)>& change = {}) {
        Build([&](nlohmann::json& j) {
            auto& objects = j["objects"];
            for (auto& o : objects)
                if (o["name"] == "Environment") o["components"][0]["InfoTemplate"] = "_Prefabs/People/ClientInfo";
            objects.push_back(nlohmann::json::parse(R"({"name": "GameTimeManager",
                "components": [{"type": "GameTimeManager", "_timeMultiplier": 1}]})"));
            objects.push_back(
                nlohmann::json::parse(R"({"name": "ClientManager", "components": [{"type": "ClientManager",
                "ClientSpawner": "/People/ClientSpawner", "CitizenSpawner": "/People/CitizenSpawner"}]})"));
            objects.push_back(nlohmann::json::parse(R"({"name": "People", "children": [
                {"name": "ClientSpawner", "components": [{"type": "ClientSpawner",
                   "ClientTemplates": ["_Prefabs/People/Customer_Anna", "_Prefabs/People/Customer_Ben",
                                       "_Prefabs/People/Customer_Chloe"],
                   "ClientSpawnPoints": ["/People/SpawnA", "/People/SpawnB"], "ClientsParent": "/People/Clients"}]},
                {"name": "CitizenSpawner", "components": [{"type": "ClientSpawner",
                   "ClientTemplates": ["_Prefabs/People/Customer_Dev"],
                   "CitizensSpawnPoints": ["/People/StreetStart", "/People/StreetEnd"],
                   "CitizensParent": "/People/Citizens"}]},
                {"name": "SpawnA", "position": [-4, 0, 9], "rotation": [0, 180, 0]},
                {"name": "SpawnB", "position": [-3, 0, 9], "rotation": [0, 180, 0]},
                {"name": "StreetStart", "position": [-20, 0, 14], "rotation": [0, 90, 0]},
                {"name": "StreetEnd", "position": [20, 0, 14]},
                {"name": "Clients"}, {"name": "Citizens"}]})"));
            if (change) change(j);
        });
        Shop()->UpdateNavmesh();
    }

    game::ClientManager* Director() { return game::ClientManager::Instance(); }
    game::GameTimeManager* Clock() { return game::GameTimeManager::Instance(); }

    // A cupboard whose one shelf group is served from `standAt`, facing -z (towards the
    // back wall), with `shelves` shelves.
    game::Cupboard* AddCupboard(const engine::Vec3& standAt, int shelves = 1, int furnitureId = kShelfUnit) {
        auto* go = scene->CreateGameObject("Cupboard");
        go->transform()->SetPosition(standAt + engine::Vec3{0, 0, -0.8f});
        auto* part = scene->CreateGameObject("Part", go->transform())->AddComponent<game::ShelvesList>();
        auto* stand = scene->CreateGameObject("ClientPosition", part->transform());
        stand->transform()->SetPositionAndRotation(standAt, engine::math::Euler(0, 180, 0));
        part->ClientPosition = stand;
        for (int i = 0; i < shelves; ++i)
            part->Shelves.emplace_back(
                scene->CreateGameObject("Shelf", part->transform())->AddComponent<game::Shelf>());
        auto* cup = go->AddComponent<game::Cupboard>();
        cup->furnitureData = game::Catalogue::Main().GetFurnitureData(furnitureId);
        cup->ShelvesParts.emplace_back(part);
        cup->InitAllShelves();
        Shop()->AddNewFurnitureIfNeeded(cup);
        return cup;
    }
    game::ShelvesList* Part(game::Cupboard* cup) { return cup->ShelvesParts.front().get(); }
    std::vector<game::ShopProduct*> Stock(game::Cupboard* cup, int productId, int units = 3, int shelf = 0) {
        std::vector<game::ShopProduct*> made;
        for (int i = 0; i < units; ++i) {
            game::ShopProduct* unit = game::ProductManager::Instance()->SpawnProduct(Product(productId));
            cup->Shelves()[static_cast<size_t>(shelf)]->AddProduct(unit, nullptr, true, false);
            made.push_back(unit);
        }
        return made;
    }
    static void SetPrice(int productId, float price) { Product(productId)->SetMyStorePrice(price); }

    // A counter at `at` whose queue runs towards +z, a metre a slot.
    game::Checkout* AddCheckout(const engine::Vec3& at, int slots = 4) {
        auto* go = scene->CreateGameObject("Checkout", scene->Find("Store/Checkouts")->transform());
        go->transform()->SetPosition(at);
        auto* c = go->AddComponent<game::Checkout>();
        for (int i = 0; i < slots; ++i) {
            auto* slot = scene->CreateGameObject("Slot", go->transform());
            slot->transform()->SetPositionAndRotation(at + engine::Vec3{0, 0, 1.f + static_cast<float>(i)},
                                                      engine::math::Euler(0, 180, 0));
            c->queuePositions.emplace_back(slot);
        }
        Shop()->checkouts.emplace_back(c);
        return c;
    }

    void Open() { Shop()->SetOpen(true); }
    std::vector<game::StoreClient*> Shoppers() {
        std::vector<game::StoreClient*> out;
        for (const auto& c : Director()->ShoppingClients())
            if (c) out.push_back(c.get());
        return out;
    }
    // Every customer object in the scene, listed or not.
    std::vector<game::StoreClient*> People() {
        std::vector<game::StoreClient*> out;
        for (engine::Transform* t : scene->Find("People/Clients")->transform()->children())
            if (auto* c = t->gameObject()->GetComponent<game::StoreClient>()) out.push_back(c);
        return out;
    }
    int Citizens() { return scene->Find("People/Citizens")->transform()->childCount(); }
    // The texts of the bubbles over a customer's head now.
    static std::vector<std::string> Bubbles(game::StoreClient* c) {
        std::vector<std::string> out;
        for (engine::Transform* t : c->InfoPos->transform()->children())
            if (auto* l = t->gameObject()->GetComponentInChildren<engine::TextLabel3D>(true)) out.push_back(l->text);
        return out;
    }
    // Frames until `done` holds, at most `seconds` of them; whether it came to hold.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        const int frames = static_cast<int>(seconds / kDt + 0.5f);
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            scene->Tick(kDt);
        }
        return done();
    }
};

class PeopleFixture : public PeopleScene {
protected:
    void SetUp() override {
        PeopleScene::SetUp();
        BuildPeople();
    }
};
