// What the small components need from the content is there: every scene and every
// object template of the content folder is built, and each such component on it is
// checked with the test it runs itself before acting.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Resources.h"
#include "game/flow/PlayerManager.h"
#include "game/player/PlayerObject.h"
#include "game/scene/ApplyRandomMaterial.h"
#include "game/scene/LookAtPlayerPosition.h"
#include "game/scene/ObjectSwitch.h"
#include "game/scene/RandomActiveObject.h"
#include "game/scene/ScreenRatioScaler.h"
#include "game/scene/SetColorImage.h"
#include "game/scene/SetColorText.h"
#include "game/scene/WaypointsFollower.h"
#include "support/GameSceneTest.h"

namespace {

// Resource names of every .json below a folder of the content ("Scenes/Game").
std::vector<std::string> ContentFiles(const char* folder) {
    std::vector<std::string> names;
    const auto root = engine::Resources::Root();
    for (const auto& e : std::filesystem::recursive_directory_iterator(root / folder)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        names.push_back(std::filesystem::relative(e.path(), root).replace_extension().generic_string());
    }
    return names;
}

class SceneContentTest : public testing_support::GameSceneTest {
protected:
    // Every problem of the checked components in the scene, named by object.
    std::vector<std::string> Problems(const std::string& where) {
        std::vector<std::string> out;
        const auto add = [&](const engine::Component* c, const std::string& problem) {
            if (!problem.empty())
                out.push_back(where + ": " + c->gameObject()->name() + "." + c->TypeName() + " has " + problem);
        };
        for (auto* c : scene->FindObjectsOfType<game::ObjectSwitch>(true)) add(c, c->ContentProblem());
        for (auto* c : scene->FindObjectsOfType<game::ApplyRandomMaterial>(true)) add(c, c->ContentProblem());
        for (auto* c : scene->FindObjectsOfType<game::RandomActiveObject>(true)) add(c, c->ContentProblem());
        for (auto* c : scene->FindObjectsOfType<game::WaypointsFollower>(true)) add(c, c->ContentProblem());
        for (auto* c : scene->FindObjectsOfType<game::ScreenAspectScaler>(true)) add(c, c->ContentProblem());
        for (auto* c : scene->FindObjectsOfType<game::SetColorImage>(true))
            add(c, c->colors.empty() ? "no colours" : "");
        for (auto* c : scene->FindObjectsOfType<game::SetColorText>(true))
            add(c, c->colors.empty() ? "no colours" : "");
        return out;
    }
    bool HasLooker() const { return !scene->FindObjectsOfType<game::LookAtPlayerPosition>(true).empty(); }
    bool HasPlayer() const {
        for (auto* m : scene->FindObjectsOfType<game::PlayerManager>(true))
            if (m->GetPlayerObject() && m->GetPlayerObject()->CameraTransform()) return true;
        return false;
    }
};

TEST_F(SceneContentTest, ScenesAndTemplatesGiveTheSmallComponentsWhatTheyNeed) {
    std::vector<std::string> problems;
    bool templateLooks = false;
    for (const std::string& name : ContentFiles("Scenes")) {
        scene = std::make_unique<engine::Scene>();
        ASSERT_TRUE(scene->LoadFromResource(name)) << name;
        for (auto& p : Problems(name)) problems.push_back(p);
        if (HasLooker() && !HasPlayer()) problems.push_back(name + ": faces the player but has none");
    }
    for (const std::string& name : ContentFiles("_Prefabs")) {
        scene = std::make_unique<engine::Scene>();
        scene->Instantiate(engine::Prefab(name));
        for (auto& p : Problems(name)) problems.push_back(p);
        templateLooks = templateLooks || HasLooker();
    }
    if (templateLooks) {  // templates are made in the game scene
        scene = std::make_unique<engine::Scene>();
        ASSERT_TRUE(scene->LoadFromResource("Scenes/Game"));
        if (!HasPlayer()) problems.push_back("Scenes/Game: templates face the player but the scene has none");
    }
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

// A key of a scene or template that no component reads is a misspelt field (or one its
// component does not have): the field keeps its default without it.
TEST_F(SceneContentTest, EveryKeyOfEverySceneAndTemplateIsRead) {
    engine::LogCapture log;
    for (const std::string& name : ContentFiles("Scenes")) {
        scene = std::make_unique<engine::Scene>();
        ASSERT_TRUE(scene->LoadFromResource(name)) << name;
    }
    for (const std::string& name : ContentFiles("_Prefabs")) {
        scene = std::make_unique<engine::Scene>();
        scene->Instantiate(engine::Prefab(name));
    }
    std::vector<std::string> unread;
    for (const auto& line : log.Lines())
        if (line.text.find("nothing reads") != std::string::npos) unread.push_back(line.text);
    EXPECT_TRUE(unread.empty()) << ::testing::PrintToString(unread);
}

}  // namespace
