#pragma once
// What game tests share of the game's start: consent answers already stored, a scene of
// managers with the game's interface, and objects as the game scene holds them.
#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"
#include "game/consent/GDPRMain.h"

namespace testing_support {

// 1 yes, 0 no; -1 leaves the answer unstored.
inline void StoreConsent(int analytics, int ads, int age) {
    using Corvane::GDPR::GDPRMain;
    auto& p = engine::Preferences::Instance();
    if (analytics >= 0) p.SetInt(GDPRMain::AnalyticsConsentKey, analytics);
    if (ads >= 0) p.SetInt(GDPRMain::AdvertisementConsentKey, ads);
    if (age >= 0) p.SetInt(GDPRMain::AppropriateAgeKey, age);
}

// Adds to a scene one object a manager, in the order given and named after its component
// type (the consent's is "GDPR"), then the game's interface "UI", where the game manager
// shows its screens.
inline void AddGameManagers(nlohmann::json& scene, std::initializer_list<std::string> managers) {
    auto& objects = scene["objects"];
    for (const std::string& type : managers) {
        nlohmann::json component{{"type", type}};
        if (type == "GameManager") component["mainUIManager"] = "/UI";
        objects.push_back({{"name", type == "GDPRMain" ? "GDPR" : type}, {"components", {component}}});
    }
    objects.push_back({{"name", "UI"}, {"template", "_Prefabs/UI/MainUI"}});
}

// A scene of those managers alone.
inline nlohmann::json ManagersScene(std::initializer_list<std::string> managers) {
    nlohmann::json scene{{"objects", nlohmann::json::array()}};
    AddGameManagers(scene, managers);
    return scene;
}

// The sound engine with its banks exactly as the game scene holds it; null without one.
inline nlohmann::json GameSceneSoundEngine() {
    const nlohmann::json* scene = engine::Resources::LoadJson("Scenes/Game");
    if (!scene) return {};
    for (const auto& root : (*scene)["objects"])
        if (root.value("name", "") == "Managers")
            for (const auto& child : root["children"])
                if (child.value("name", "") == "SoundEngine") return child;
    return {};
}

}  // namespace testing_support
