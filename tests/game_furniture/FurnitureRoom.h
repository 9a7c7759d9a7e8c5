#pragma once
// The small store of the store tests turned into a room to place furniture in: walls on
// the left, the right and ahead of the movable wall (x from -5 to 5, z from 0 to 6), a
// ceiling over it, a table whose top is a flat surface, a raised mat on the floor layer, a
// kitchen zone, and the player
// standing in it looking ahead (+z) through the interaction system's ray. Outside the
// room (z < 0) there are no side walls and no ceiling.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "game/flow/PlayerManager.h"
#include "game/player/PlayerObject.h"
#include "game/store/furniture/Furniture.h"
#include "game/store/furniture/FurnitureManager.h"
#include "game_store/StoreFixture.h"

class FurnitureRoom : public StoreFixture {
protected:
    void SetUp() override {
        testing_support::StartFreshGame(folder.path());
        Build(Room);
    }

    static void Room(nlohmann::json& j) {
        auto& layers = j["layers"];
        layers["8"] = "Player";
        layers["20"] = "FlatSurface";
        layers["21"] = "Ceiling";
        layers["22"] = "SpecialSpace";
        for (auto& o : j["objects"]) {
            if (o["name"] == "InteractionSystem") {
                auto& c = o["components"][0];
                c["RayStart"] = "/Player/Head/Camera";
                c["PlayerCamera"] = "/Player/Head/Camera";
                c["GrabPosition"] = "/Player/Head/Camera/GrabPosition";
                c["objectActions"] = nlohmann::json::array();
                for (const char* a : {"PLACE", "ROTATE_LEFT", "ROTATE_RIGHT", "MOVE", "OPEN", "CLOSE", "THROW"})
                    c["objectActions"].push_back({{"actionType", a}, {"actionName", std::string("ACTION_") + a}});
            }
            if (o["name"] == "Environment") {
                o["components"][0]["PlacingFurnitureMaterial"] = {{"color", "#2ecc7199"}};
                o["components"][0]["PlacingFailFurnitureMaterial"] = {{"color", "#e74c3c99"}};
            }
            if (o["name"] == "Store") {
                auto& ch = o["children"];
                ch.push_back(Wall("LeftWall", {-5.1, 1.5, 3}, {0.2, 3, 6.2}));
                ch.push_back(Wall("RightWall", {5.1, 1.5, 3}, {0.2, 3, 6.2}));
                ch.push_back(Wall("FrontWall", {0, 1.5, 6.1}, {10.4, 3, 0.2}));
                ch.push_back(nlohmann::json::parse(R"({"name": "Ceiling", "layer": 21, "position": [0, 3.05, 3],
                    "components": [{"type": "BoxCollider", "size": [10.4, 0.1, 6.2]}]})"));
                ch.push_back(nlohmann::json::parse(R"({"name": "Table", "layer": 20, "position": [3, 0.78, 4],
                    "components": [{"type": "BoxCollider", "size": [1.2, 0.04, 0.8]}]})"));
                ch.push_back(nlohmann::json::parse(R"({"name": "Mat", "layer": 11, "position": [0, 0.005, 4.5],
                    "components": [{"type": "BoxCollider", "size": [1, 0.01, 1]}]})"));
                ch.push_back(nlohmann::json::parse(R"({"name": "Kitchen", "layer": 22, "position": [-3, 1, 4.5],
                    "components": [{"type": "BoxCollider", "isTrigger": true, "size": [3, 2, 2.5]},
                                   {"type": "SpecialSpace", "SpaceType": "Kitchen"}]})"));
            }
        }
        j["objects"].push_back(nlohmann::json::parse(R"({"name": "PlayerManager",
            "components": [{"type": "PlayerManager", "_playerObject": "/Player"}]})"));
        j["objects"].push_back(
            nlohmann::json::parse(R"({"name": "Player", "template": "_Prefabs/Player", "position": [0, 0.02, 1.5]})"));
        j["objects"].push_back(nlohmann::json::parse(R"({"name": "Hint"})"));
    }
    static nlohmann::json Wall(const char* name, const engine::Vec3& at, const engine::Vec3& size) {
        return {{"name", name},
                {"layer", 12},
                {"position", {at.x, at.y, at.z}},
                {"components", {{{"type", "BoxCollider"}, {"size", {size.x, size.y, size.z}}}}}};
    }

    game::FurnitureManager* Manager() { return game::FurnitureManager::Instance(); }
    game::PlayerObject* Body() { return game::PlayerManager::Instance()->GetPlayerObject(); }
    engine::Transform* Head() { return scene->Find("Player/Head/Camera")->transform(); }
    void Look(float pitchDegrees) { Head()->SetLocalEulerAngles({pitchDegrees, 0, 0}); }

    // A copy of a content template ("Decorations/Plant", "Furniture/Shelf"), standing.
    game::Furniture* Piece(const std::string& model, const engine::Vec3& at, float yaw = 0) {
        engine::GameObject* go =
            scene->Instantiate(engine::Prefab("_Prefabs/" + model), at, engine::math::Euler(0, yaw, 0));
        return go ? go->GetComponent<game::Furniture>() : nullptr;
    }
    // Holds a piece being placed at a point of the room: the interaction system's placing
    // hint, which the view follower obeys.
    void HoldAt(const engine::Vec3& at, float yaw = 0) {
        engine::GameObject* hint = scene->Find("Hint");
        hint->transform()->SetPosition(at);
        hint->transform()->SetEulerAngles({0, yaw, 0});
        Interaction()->placingHint = hint;
    }
    void Follow() { Interaction()->placingHint = nullptr; }
    // Placement mode on a standing piece, as a long press on its handle starts it.
    void Move(game::Furniture* piece) {
        piece->StartMoving(false);
        Frames(3);
    }
    void Place() {
        Interaction()->PerformAction(game::ActionType::PLACE);
        Frames(1);
    }
};
