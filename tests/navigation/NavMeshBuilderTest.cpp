/*
 * Builds small rooms from box shapes, cuts walkable meshes from them and checks the result with
 * Detour's own queries. A room's shapes and settings lead both to a hash and to the mesh data, and
 * NavMeshBake stores the two together in one file. The surface tests then follow that file through
 * a scene: Rebuild takes the stored mesh when its hash equals the one of the scene's present
 * shapes and Detour can load it, and builds a new mesh otherwise.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Resources.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

NavMeshShape Box(const Vec3& centre, const Vec3& size) {
    NavMeshShape s;
    s.kind = NavMeshShape::Kind::Box;
    s.centre = centre;
    s.halfExtents = size * 0.5f;
    // The bounds repeat the centre and half size and do not follow later changes, so code that
    // moves the shape has to move both.
    s.bounds = Bounds{centre, size * 0.5f};
    return s;
}

// A 10 m x 10 m floor with a 2 m pillar in the middle.
NavMeshBuildInput Room() {
    NavMeshBuildInput in;
    // The floor's centre lies at -0.1 with a thickness of 0.2, so its top is at y = 0, where the
    // pillar's foot stands. Tests rely on the order: shape 0 is the floor, shape 1 the pillar.
    in.shapes = {Box({0, -0.1f, 0}, {10, 0.2f, 10}), Box({0, 1, 0}, {2, 2, 2})};
    return in;
}

// Where Detour puts a point of the mesh nearest `p` (the mesh made from `data`).
Vec3 NearestOnMesh(std::vector<unsigned char> data, const Vec3& p) {
    // DT_TILE_FREE_DATA below makes the mesh free this block with Detour's allocator, so it has to
    // come from dtAlloc and cannot be the vector's own memory.
    auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(data.size()), DT_ALLOC_PERM));
    std::copy(data.begin(), data.end(), copy);
    dtNavMesh* mesh = dtAllocNavMesh();
    EXPECT_TRUE(dtStatusSucceed(mesh->init(copy, static_cast<int>(data.size()), DT_TILE_FREE_DATA)));
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    EXPECT_TRUE(dtStatusSucceed(query->init(mesh, 512)));
    dtQueryFilter filter;
    const float ext[3] = {3, 2, 3};
    // Detour reports success even when the search box, with half extents of 3, 2 and 3, holds no
    // polygon; ref staying 0 is the sign of that, tested at the end.
    dtPolyRef ref = 0;
    float out[3] = {0, 0, 0};
    query->findNearestPoly(&p.x, ext, &filter, &ref, out);
    // The query refers to the mesh, so it goes first.
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
    EXPECT_NE(ref, 0u);
    return {out[0], out[1], out[2]};
}

TEST(NavMeshBuilder, CutsTheFloorAroundSolidShapesWithoutAScene) {
    const auto data = NavMeshBuilder::Build(Room());
    ASSERT_TRUE(data && !data->empty());
    // The pillar's middle is no floor: the nearest walkable point lies past its side and
    // the agent's radius.
    const Vec3 p = NearestOnMesh(*data, {0.2f, 0, 0});
    // A point is outside the square pillar as soon as one of x and z is beyond its half width of
    // 1. The 0.15 allows for the grid, which rounds the edge to whole cells.
    EXPECT_GE(std::max(std::abs(p.x), std::abs(p.z)), 1.f + Room().settings.agentRadius - 0.15f);
    EXPECT_NEAR(p.y, 0.f, 0.1f);
    // Open floor is walkable where it is.
    const Vec3 q = NearestOnMesh(*data, {3, 0, 3});
    EXPECT_NEAR(q.x, 3.f, 0.05f);
    EXPECT_NEAR(q.z, 3.f, 0.05f);
}

TEST(NavMeshBuilder, NothingToStandOnBuildsNothing) {
    Log::SetConsole(false);
    EXPECT_FALSE(NavMeshBuilder::Build(NavMeshBuildInput{}));
    // A mesh shape whose triangle names a vertex it does not have is left out, not read.
    NavMeshBuildInput bad;
    NavMeshShape tri;
    tri.kind = NavMeshShape::Kind::Mesh;
    tri.vertices = {{0, 0, 0}, {5, 0, 0}, {0, 0, 5}};
    tri.triangles = {0, 2, 7};
    tri.bounds = Bounds{{2.5f, 0, 2.5f}, {2.5f, 0.01f, 2.5f}};
    bad.shapes = {tri};
    EXPECT_FALSE(NavMeshBuilder::Build(bad));
    // Settings that would need a grid beyond memory are refused.
    NavMeshBuildInput huge = Room();
    huge.shapes[0] = Box({0, -0.1f, 0}, {5000, 0.2f, 5000});
    // 5000 m at 0.01 m per cell is 500000 cells a side, or 250 billion in the plane.
    huge.settings.cellSize = 0.01f;
    EXPECT_FALSE(NavMeshBuilder::Build(huge));
    Log::SetConsole(true);
}

TEST(NavMeshBuilder, TheHashChangesWithWhatTheMeshIsCutFromAndOnlyWithThat) {
    const uint64_t base = Room().Hash();
    struct Case {
        const char* what;
        void (*change)(NavMeshBuildInput&);
        bool same;
    };
    const Case cases[] = {
        {"nothing", [](NavMeshBuildInput&) {}, true},
        {"a pillar moved by a micrometre", [](NavMeshBuildInput& in) { in.shapes[1].centre.x += 1e-6f; }, true},
        {"a pillar moved by a millimetre",
         [](NavMeshBuildInput& in) {
             // Centre and bounds move together, as Box sets them. This shift of 1e-3 must change
             // the hash while the 1e-6 above must not, so the hash cannot work on the exact float
             // values.
             in.shapes[1].centre.x += 1e-3f;
             in.shapes[1].bounds.center.x += 1e-3f;
         },
         false},
        {"a pillar turned", [](NavMeshBuildInput& in) { in.shapes[1].rotation = math::Euler(0, 30, 0); }, false},
        {"a shape fewer", [](NavMeshBuildInput& in) { in.shapes.pop_back(); }, false},
        {"a wider agent", [](NavMeshBuildInput& in) { in.settings.agentRadius = 0.3f; }, false},
        {"finer cells", [](NavMeshBuildInput& in) { in.settings.cellSize = 0.05f; }, false},
        {"a carving obstacle", [](NavMeshBuildInput& in) { in.carvings.emplace_back(); }, false},
    };
    for (const Case& c : cases) {
        NavMeshBuildInput in = Room();
        c.change(in);
        EXPECT_EQ(in.Hash() == base, c.same) << c.what;
    }
}

TEST(NavMeshBake, ReadsBackWhatItWroteAndNothingElse) {
    testing_support::TempFolder folder;
    const NavMeshBake bake{0x1234abcdull, {1, 2, 3, 4, 5, 6, 7, 8, 9}};
    ASSERT_TRUE(bake.Write(folder / "mesh"));
    const auto back = NavMeshBake::Read(folder / "mesh");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->inputHash, bake.inputHash);
    EXPECT_EQ(back->data, bake.data);

    std::ifstream in(folder / "mesh", std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(in), {}};
    const auto variant = [&](const std::string& bytes) {
        // The temporary stream closes at the end of this statement, which puts the bytes in the
        // file before Read opens it.
        std::ofstream(folder / "variant", std::ios::binary | std::ios::trunc) << bytes;
        return NavMeshBake::Read(folder / "variant").has_value();
    };
    std::string foreign = whole;
    foreign[0] = 'X';
    std::string oversized = whole;
    // The length takes bytes 16 to 23, lowest first. Nine data bytes make the low byte 9; 0xff
    // turns it into 255, far more than follow.
    oversized[16] = '\xff';  // the length's low byte: longer than the file
    std::string enormous = whole;
    enormous[23] = '\x7f';  // the length's high byte: beyond any mesh
    EXPECT_FALSE(variant(whole.substr(0, whole.size() - 1))) << "cut short";
    EXPECT_FALSE(variant(whole + "x")) << "something after it";
    EXPECT_FALSE(variant(foreign)) << "another kind of file";
    EXPECT_FALSE(variant(oversized));
    EXPECT_FALSE(variant(enormous));
    EXPECT_FALSE(variant(""));
    EXPECT_FALSE(NavMeshBake::Read(folder / "absent"));
}

// A scene whose surface names a baked mesh in a content folder of the test's own.
class BakedSurfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsole(false);
        originalRoot = Resources::Root();
        Resources::SetRoot(content.path());
    }
    void TearDown() override {
        Resources::SetRoot(originalRoot);
        Log::SetConsole(true);
    }
    // Lays out the same floor and pillar at each call, so two scenes made with the same pillarX
    // hash alike. The bakedMesh name is looked up under the content root set in SetUp.
    std::unique_ptr<Scene> Store(float pillarX = 0) {
        auto scene = std::make_unique<Scene>();
        GameObject* level = scene->CreateGameObject("Level");
        level->AddComponent<NavMeshSurface>()->bakedMesh = "Level.navmesh";
        const auto box = [&](const Vec3& at, const Vec3& size) {
            GameObject* go = scene->CreateGameObject("Part", level->transform());
            go->transform()->SetPosition(at);
            go->AddComponent<BoxCollider>()->size = size;
        };
        box({0, -0.1f, 0}, {10, 0.2f, 10});
        box({pillarX, 1, 0}, {2, 2, 2});
        return scene;
    }
    testing_support::TempFolder content;
    std::filesystem::path originalRoot;
};

TEST_F(BakedSurfaceTest, TakesTheBakedMeshOnlyForTheSameShapes) {
    {
        auto first = Store();
        NavMeshSystem& nav = first->System<NavMeshSystem>();
        ASSERT_TRUE(nav.Rebuild());
        EXPECT_FALSE(nav.MeshWasBaked()) << "nothing baked yet";
        ASSERT_TRUE(nav.WriteBakedMesh(content / "Level.navmesh"));
    }
    auto same = Store();
    NavMeshSystem& nav = same->System<NavMeshSystem>();
    ASSERT_TRUE(nav.Rebuild());
    EXPECT_TRUE(nav.MeshWasBaked());
    EXPECT_GT(nav.PolygonCount(), 0);
    NavMeshPath path;
    EXPECT_TRUE(nav.CalculatePath({-4, 0, 0}, {4, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    EXPECT_GT(path.corners.size(), 2u) << "round the pillar";

    // The file is still in place, but its hash belongs to the pillar at x = 0.
    auto moved = Store(2.f);
    NavMeshSystem& other = moved->System<NavMeshSystem>();
    ASSERT_TRUE(other.Rebuild());
    EXPECT_FALSE(other.MeshWasBaked()) << "the pillar moved: built anew";
    EXPECT_NE(other.MeshInputHash(), nav.MeshInputHash());
}

TEST_F(BakedSurfaceTest, ABakedMeshDetourCannotReadIsBuiltInstead) {
    uint64_t hash = 0;
    {
        auto first = Store();
        ASSERT_TRUE(first->System<NavMeshSystem>().Rebuild());
        hash = first->System<NavMeshSystem>().MeshInputHash();
    }
    // The hash is right and the file well formed, so the load gets as far as Detour, which refuses
    // the 512 bytes. The outer parentheses keep the macro from splitting its argument at the
    // commas within the braces.
    ASSERT_TRUE((NavMeshBake{hash, std::vector<unsigned char>(512, 0x5a)}.Write(content / "Level.navmesh")));
    auto scene = Store();
    NavMeshSystem& nav = scene->System<NavMeshSystem>();
    EXPECT_TRUE(nav.Rebuild());
    EXPECT_FALSE(nav.MeshWasBaked());
    EXPECT_GT(nav.PolygonCount(), 0);
}

}  // namespace
