/*
 * Checks the data behind what is drawn: built-in meshes and their bounds, renderers and outlines
 * set from content, shared and own materials, a glTF model read from disk, and particle counts
 * over time. Nothing here opens a window; the tests load or build objects in a Scene and read
 * their public state. The glTF test points the process-wide resource root at a temporary folder
 * and puts it back before it checks the result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"

using namespace engine;

TEST(Mesh, PrimitivesHaveTheirUnitSizes) {
    struct Case {
        const char* name;
        // These are full extents, not half sizes. The plane has no height and the quad no depth,
        // so a zero is expected there.
        Vec3 size;
    } cases[] = {{"Box", {1, 1, 1}},    {"Cylinder", {1, 2, 1}}, {"Capsule", {1, 2, 1}},
                 {"Sphere", {1, 1, 1}}, {"Plane", {10, 0, 10}},  {"Quad", {1, 1, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = Mesh::Find(c.name);
        ASSERT_NE(m, nullptr);
        const Vec3 size = m->bounds().size();
        EXPECT_NEAR(size.x, c.size.x, 1e-3f);
        EXPECT_NEAR(size.y, c.size.y, 1e-3f);
        EXPECT_NEAR(size.z, c.size.z, 1e-3f);
        EXPECT_EQ(m->normals.size(), m->positions.size());
        EXPECT_EQ(m->indices.size() % 3, 0u);
        // ASSERT stops at the first bad index instead of printing a failure for each one. An index
        // equal to the position count would already read past the end.
        for (uint32_t i : m->indices) ASSERT_LT(i, m->positions.size());
        EXPECT_EQ(Mesh::Find(c.name), m);  // built once, shared
    }
}

TEST(MeshRenderer, ContentSetsMeshAndColourAndBoundsFollowTheTransform) {
    Scene scene;
    // The shelf is 2 long on x and turned 90 degrees about y, so its world bounds must be 1 on x
    // and 2 on z. Bounds that ignored the rotation would give the two the other way round.
    scene.Load(nlohmann::json::parse(R"({"objects": [{"name": "Shelf", "position": [1, 0, 2], "scale": [2, 1, 1],
        "rotation": [0, 90, 0], "components": [{"type": "MeshRenderer", "mesh": "Box", "color": "#ff0000"},
        {"type": "Outline", "mode": "OutlineVisible", "color": [0, 1, 0, 1], "width": 5}]}]})"));
    auto* r = scene.Find("Shelf")->GetComponent<MeshRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->sharedMaterial()->color, Color(1, 0, 0, 1));
    const Bounds b = r->bounds();
    EXPECT_NEAR(b.center.x, 1, 1e-4f);
    EXPECT_NEAR(b.center.z, 2, 1e-4f);
    EXPECT_NEAR(b.size().x, 1, 1e-4f);  // the long side turned onto z
    EXPECT_NEAR(b.size().z, 2, 1e-4f);
    auto* o = scene.Find("Shelf")->GetComponent<Outline>();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->OutlineMode, Outline::Mode::OutlineVisible);
    EXPECT_FLOAT_EQ(o->OutlineWidth, 5);
}

TEST(MeshRenderer, OwnMaterialLeavesTheSharedOneAlone) {
    Scene scene;
    auto shared = Material::Make(Color::Blue());
    auto* a = scene.CreateGameObject("A")->AddComponent<MeshRenderer>();
    auto* b = scene.CreateGameObject("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // Asking for material() gives this renderer a material of its own, so the red stays with A.
    // Writing through the shared material, as done further down, reaches B.
    a->material().color = Color::Red();
    EXPECT_EQ(b->sharedMaterial()->color, Color::Blue());
    EXPECT_EQ(shared->color, Color::Blue());
    shared->color = Color::Green();
    EXPECT_EQ(b->sharedMaterial()->color, Color::Green());
}

TEST(MeshRenderer, UnknownMeshIsReportedAndTheBoxStays) {
    // The capture has to exist before the load, because the warning is logged while the scene is
    // being read.
    LogCapture log;
    Scene scene;
    scene.Load(nlohmann::json::parse(
        R"({"objects": [{"name": "X", "components": [{"type": "MeshRenderer", "mesh": "Teapot"}]}]})"));
    auto* r = scene.Find("X")->GetComponent<MeshRenderer>();
    EXPECT_EQ(r->mesh(), Mesh::Primitive(PrimitiveType::Box));
    EXPECT_TRUE(log.Contains("unknown mesh Teapot"));
}

TEST(Mesh, GltfFromContent) {
    if (!Mesh::GltfAvailable()) GTEST_SKIP() << "built without tinygltf";
    // The random suffix keeps test runs going on at the same time out of each other's folder.
    const auto dir =
        std::filesystem::temp_directory_path() / ("storegame_gltf_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir / "Models");
    // One triangle, its buffer inline: positions (0,0,0) (1,0,0) (0,2,0), indices 0 1 2.
    const float pos[9] = {0, 0, 0, 1, 0, 0, 0, 2, 0};
    // The fourth index is padding that brings the buffer to 36 + 8 = 44 bytes. The index view
    // below covers 6 bytes, so the padding is never read as an index.
    const uint16_t idx[4] = {0, 1, 2, 0};
    std::string bytes(reinterpret_cast<const char*>(pos), sizeof pos);
    bytes.append(reinterpret_cast<const char*>(idx), sizeof idx);
    static const char* b64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string enc;
    // Base64 turns 3 bytes into 4 characters. The 44 bytes make 14 full groups and leave 2 bytes
    // over, so the last group ends in a single '='.
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // The cast to uint8_t comes before the shift because a plain char may be signed, and a
        // negative byte would set the higher bits as well.
        uint32_t n = static_cast<uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= static_cast<uint8_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= static_cast<uint8_t>(bytes[i + 2]);
        enc += b64[(n >> 18) & 63];
        enc += b64[(n >> 12) & 63];
        enc += i + 1 < bytes.size() ? b64[(n >> 6) & 63] : '=';
        enc += i + 2 < bytes.size() ? b64[n & 63] : '=';
    }
    // The library reads a braced list of pairs that start with a string as an object, and other
    // lists as arrays. That is why an array holding one object needs the extra braces.
    nlohmann::json gltf = {
        {"asset", {{"version", "2.0"}}},
        {"scene", 0},
        {"scenes", {{{"nodes", {0}}}}},
        {"nodes", {{{"mesh", 0}, {"translation", {0, 1, 0}}}}},
        {"meshes", {{{"primitives", {{{"attributes", {{"POSITION", 0}}}, {"indices", 1}, {"material", 0}}}}}}},
        {"materials", {{{"pbrMetallicRoughness", {{"baseColorFactor", {1, 0.5, 0, 1}}}}}}},
        {"buffers", {{{"byteLength", bytes.size()}, {"uri", "data:application/octet-stream;base64," + enc}}}},
        {"bufferViews",
         {{{"buffer", 0}, {"byteOffset", 0}, {"byteLength", 36}},
          {{"buffer", 0}, {"byteOffset", 36}, {"byteLength", 6}}}},
        {"accessors",
         {{{"bufferView", 0},
           {"componentType", 5126},
           {"count", 3},
           {"type", "VEC3"},
           {"min", {0, 0, 0}},
           {"max", {1, 2, 0}}},
          {{"bufferView", 1}, {"componentType", 5123}, {"count", 3}, {"type", "SCALAR"}}}}};
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the mesh is read.
    std::ofstream(dir / "Models" / "Tri.gltf") << gltf.dump();
    const auto oldRoot = Resources::Root();
    Resources::SetRoot(dir);
    auto m = Mesh::Find("Models/Tri.gltf");
    // The root is restored and the folder removed before the first ASSERT, since a failed ASSERT
    // leaves the test at once and would skip the cleanup.
    Resources::SetRoot(oldRoot);
    std::filesystem::remove_all(dir);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->positions.size(), 3u);
    ASSERT_EQ(m->indices.size(), 3u);
    const Bounds b = m->bounds();
    // The node lifts it by 1; x is mirrored into the engine's left-handed space.
    EXPECT_NEAR(b.min().y, 1, 1e-5f);
    // The triangle's heights 0 to 2 become 1 to 3 through the node's lift, and its x range 0 to 1
    // becomes -1 to 0 through the mirroring.
    EXPECT_NEAR(b.max().y, 3, 1e-5f);
    EXPECT_NEAR(b.min().x, -1, 1e-5f);
    EXPECT_EQ(m->colors.front(), Vec4(1, 0.5f, 0, 1));
}

TEST(ParticleSystem, EmitsAtItsRateAndAOneShotRunsOut) {
    Time::Reset();
    Scene scene;
    auto* ps = scene.CreateGameObject("Fx")->AddComponent<ParticleSystem>();
    ps->emissionRate = 20;
    ps->startLifetime = 0.5f;
    ps->looping = false;
    ps->duration = 1;
    ps->Play();
    for (int i = 0; i < 10; ++i) scene.Tick(0.025f);  // 0.25 s
    // 20 a second for 0.25 s is 5 particles, and none is old enough to die at a lifetime of 0.5 s.
    // One either way is allowed for where the emission steps fall.
    EXPECT_NEAR(ps->particleCount(), 5, 1);
    // This reaches 1.75 s. The last particle can be born at 1 s and lives 0.5 s, so by 1.5 s none
    // are left.
    for (int i = 0; i < 60; ++i) scene.Tick(0.025f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    // A direct Emit works on a system that has run out, and its particles make the system count as
    // playing again.
    ps->Emit(3);
    EXPECT_EQ(ps->particleCount(), 3);
    EXPECT_TRUE(ps->isPlaying());
}
