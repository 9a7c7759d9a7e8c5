#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/platform/Resources.h"
#include "engine/sdk/SdkEnvironment.h"
#include "game/consent/GDPRMain.h"
#include "game/flow/GameManager.h"
#include "support/FreshGame.h"
#include "support/TempFolder.h"

namespace {

std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A new game's start takes the navigation mesh kept beside the game scene instead of
// building it, and that mesh is the very one its content builds.
TEST(BakedNavMesh, ANewGameStartsOnTheMeshBakedBesideTheGameScene) {
    testing_support::TempFolder folder;
    testing_support::StartFreshGame(folder.path());
    engine::sdk::SdkEnvironment::SetDataFolder(folder.path());
    Corvane::GDPR::GDPRMain::AssumeConsentWhenUnanswered = true;
    {
        engine::Scene scene;
        ASSERT_TRUE(scene.LoadFromResource("Scenes/Game"));
        for (int f = 0; f < 600; ++f) {
            scene.Tick(1.f / 60.f);
            if (auto* gm = game::GameManager::Instance(); gm && gm->IsInitialized()) break;
        }
        auto& nav = scene.System<engine::NavMeshSystem>();
        ASSERT_TRUE(nav.HasNavMesh());
        EXPECT_TRUE(nav.MeshWasBaked())
            << "content/Scenes/Game.navmesh was baked from other shapes than the game scene's start now has: "
               "run `storegame --bake-navmesh` and commit the file";

        // Built anew from the same shapes, the mesh is the same, byte for byte.
        const auto baked = engine::Resources::Locate("Scenes/Game.navmesh");
        ASSERT_TRUE(baked);
        for (auto* surface : scene.FindObjectsOfType<engine::NavMeshSurface>()) surface->bakedMesh.clear();
        ASSERT_TRUE(nav.Rebuild());
        EXPECT_FALSE(nav.MeshWasBaked());
        ASSERT_TRUE(nav.WriteBakedMesh(folder / "built.navmesh"));
        EXPECT_EQ(Bytes(folder / "built.navmesh"), Bytes(*baked));
    }
    Corvane::GDPR::GDPRMain::AssumeConsentWhenUnanswered = false;
    engine::Log::SetConsole(true);
}

}  // namespace
