#pragma once
// A small store built in the test: the save, the catalogue managers, the interaction
// system with a hand, the premises registry with two lights, a floor, the box spawner
// with one sphere and a safe area, and the store with a movable wall and a checkout
// parent. Frames run at a fixed step; a reload builds the same scene again from the
// files on disk, as the next launch would. StoreScene builds when the test asks (a
// fixture that builds a store of its own derives from it); StoreFixture builds the
// plain store before each test.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/ProductData.h"
#include "game/interaction/InteractionSystem.h"
#include "game/save/DataSaver.h"
#include "game/store/boxes/Cardbox.h"
#include "game/store/premises/Environment.h"
#include "game/store/premises/ObjectSpawner.h"
#include "game/store/premises/Store.h"
#include "game/store/shelves/Cupboard.h"
#include "support/GameSceneTest.h"

class StoreScene : public testing_support::GameSceneTest {
protected:
    static constexpr float kDt = 1.f / 60.f;

    // The scene's objects; a test may add its own before the build.
    static nlohmann::json SceneJson() {
        return nlohmann::json::parse(R"({"layers": {"6": "interactable", "7": "Tool", "11": "Floor", "12": "Wall"},
          "objects": [
          {"name": "DataSaver", "components": [{"type": "DataSaver"}]},
          {"name": "ProductManager", "components": [{"type": "ProductManager"}]},
          {"name": "FurnitureManager", "components": [{"type": "FurnitureManager"}]},
          {"name": "Hand", "position": [0, 1.2, -3]},
          {"name": "InteractionSystem", "components": [{"type": "InteractionSystem", "GrabPosition": "/Hand"}]},
          {"name": "Sun", "components": [{"type": "Light", "lightType": "Directional", "intensity": 3}]},
          {"name": "Lamp", "components": [{"type": "Light", "lightType": "Point", "intensity": 2}]},
          {"name": "Environment", "components": [{"type": "Environment", "CardboxSpawner": "/BoxSpawner",
             "Store": "/Store", "PriceTemplate": "_Prefabs/PriceLabel", "MainLight": "/Sun", "SecondLight": "/Lamp"}]},
          {"name": "BoxSpawner", "components": [{"type": "ObjectSpawner", "SpawnColliders": ["/BoxSpawner/Sphere"],
             "SaveAreaLeft": "/BoxSpawner/Left", "SaveAreaRight": "/BoxSpawner/Right"}],
           "children": [
             {"name": "Sphere", "position": [2, 0.8, 2], "components": [{"type": "SphereCollider", "isTrigger": true, "radius": 0.5}]},
             {"name": "Left", "position": [-3, 0.4, -1]}, {"name": "Right", "position": [-2, 0.6, 1]}]},
          {"name": "Store", "components": [{"type": "Store", "CupboardsParent": "/Store/Cupboards",
             "CheckoutsParent": "/Store/Checkouts", "DecorationsParent": "/Store/Decorations",
             "GymMachinesParent": "/Store/GymMachines", "NavMesh": "/Store", "MovableWall": "/Store/MovableWall",
             "BaseWallPos": "/Store/Base", "NextMovePos": "/Store/Next"},
             {"type": "NavMeshSurface", "collectObjects": "Children", "layerMask": 6145}],
           "children": [
             {"name": "Floor", "layer": 11, "position": [0, -0.1, -6], "scale": [10, 0.2, 32],
              "components": [{"type": "BoxCollider", "size": [1, 1, 1]}]},
             {"name": "MovableWall", "layer": 12, "position": [0, 1.5, 0], "components": [
                {"type": "BoxCollider", "size": [10, 3, 0.2]}, {"type": "MeshRenderer", "mesh": "Box"}]},
             {"name": "Base", "position": [0, 1.5, 0]}, {"name": "Next", "position": [0, 1.5, -3]},
             {"name": "Cupboards"}, {"name": "Checkouts"}, {"name": "Decorations"}, {"name": "GymMachines"}]}
          ]})");
    }

    // Gives the scene's interaction system these buttons (the test store has none).
    static void WithActions(nlohmann::json& j, std::initializer_list<const char*> types) {
        for (auto& o : j["objects"])
            if (o["name"] == "InteractionSystem")
                for (const char* type : types)
                    o["components"][0]["objectActions"].push_back(
                        {{"actionType", type}, {"actionName", std::string("ACTION_") + type}});
    }

    // A fresh scene over the files now in the data folder, with the save loaded.
    void Build(const std::function<void(nlohmann::json&)>& change = {}) {
        scene.reset();
        engine::Time::Reset();
        scene = std::make_unique<engine::Scene>();
        nlohmann::json j = SceneJson();
        if (change) change(j);
        scene->Load(j);
        Saver()->LoadData(false);
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene->Tick(kDt);
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kDt + 0.5f)); }

    game::DataSaver* Saver() { return game::DataSaver::Instance(); }
    game::Environment* Env() { return game::Environment::Instance(); }
    game::Store* Shop() { return Env()->Store.get(); }
    game::InteractionSystem* Interaction() { return game::InteractionSystem::Instance(); }
    static const game::ProductData* Product(int id) { return game::Catalogue::Main().GetProductData(id); }

    // A box of `units` units of product `id` lying at `at`.
    game::Cardbox* GoodsBox(int id, int units, const engine::Vec3& at) {
        const auto* pd = Product(id);
        auto* box = dynamic_cast<game::Cardbox*>(Env()->SpawnCardbox(pd->CardboxModel(), pd, units));
        if (box) box->transform()->SetPosition(at);
        return box;
    }
    int FloorBoxes() { return static_cast<int>(Env()->GetAllCardboxes().size()); }
    // A cupboard of the game's content ("Shelf", "Fridge", "Freezer"), filed in the store.
    game::Cupboard* PlaceCupboard(const std::string& model, const engine::Vec3& at) {
        engine::GameObject* go = scene->Instantiate(engine::Prefab("_Prefabs/Furniture/" + model), at,
                                                    engine::Quat(1, 0, 0, 0), Shop()->CupboardsParent->transform());
        auto* cup = go ? go->GetComponent<game::Cupboard>() : nullptr;
        if (cup) Shop()->AddNewFurnitureIfNeeded(cup);
        return cup;
    }
};

class StoreFixture : public StoreScene {
protected:
    void SetUp() override {
        StoreScene::SetUp();
        Build();
    }
};
