/*
 * Checks the physics through a real Scene: rays, casts and overlaps, trigger and collision
 * notices, rigid bodies, the character controller and colliders loaded from content. The fixture
 * ticks frames as long as the fixed step of 0.02 s, so a frame is one physics step and times turn
 * into frame counts. Queries must see changes to transforms and colliders at once, while falls,
 * notices and removals need frames or steps to happen. Two tests do without the fixture and settle
 * which scene answers a query that names none.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.02f;  // one fixed step a frame

// Records every notice it gets, in order.
class Recorder : public Component, public PhysicsListener {
    ENGINE_COMPONENT(Recorder)
public:
    // An entry is the kind of notice, a colon and the name of the other object, such as
    // "enter:Mover". Count compares whole entries.
    std::vector<std::string> log;
    void OnTriggerEnter(Collider* o) override { log.push_back("enter:" + o->gameObject()->name()); }
    void OnTriggerStay(Collider* o) override { log.push_back("stay:" + o->gameObject()->name()); }
    void OnTriggerExit(Collider* o) override { log.push_back("exit:" + o->gameObject()->name()); }
    void OnCollisionEnter(const Collision& c) override { log.push_back("hit:" + c.gameObject->name()); }
    void OnCollisionExit(const Collision& c) override { log.push_back("unhit:" + c.gameObject->name()); }
    int Count(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is not part of the scene, so a new scene alone would not give a test a fresh
        // start.
        Time::Reset();
        Time::SetFixedDeltaTime(kFrame);
    }

    // Makes an object whose box is centred on pos. The size is the full edge length: a box of size
    // 1 at z = 2 has its near face at 1.5. Size and trigger flag are set on a collider that
    // already exists, which works because the world takes up such changes before it answers a
    // query.
    BoxCollider* Box(const std::string& name, const Vec3& pos, const Vec3& size, int layer = 0, bool trigger = false) {
        GameObject* go = scene.CreateGameObject(name);
        go->transform()->SetPosition(pos);
        go->SetLayer(layer);
        auto* box = go->AddComponent<BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        return box;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Tick(kFrame);
    }
    PhysicsWorld& world() { return scene.System<PhysicsWorld>(); }

    Scene scene;
};

TEST_F(PhysicsTest, RayHitsNearestColliderOnAllowedLayersAndSkipsTriggersWhenAsked) {
    // With the name in place, the mask made by name and the one made from bit 6 must give the same
    // answer.
    Layers::SetName(6, "interactable");
    Box("Trigger", {0, 0, 2}, Vec3(1), 0, true);
    Box("Interactable", {0, 0, 4}, Vec3(1), Layers::NameToLayer("interactable"));
    Box("Wall", {0, 0, 6}, Vec3(1), 0);
    struct Case {
        LayerMask mask;
        QueryTriggerInteraction q;
        const char* expected;
        float distance;
    };
    // The near faces lie half a unit before the centres, at 1.5, 3.5 and 5.5. Each row expects the
    // nearest box that the mask and the trigger setting leave over; layer 5 has none.
    const Case cases[] = {
        {Layers::All, QueryTriggerInteraction::Collide, "Trigger", 1.5f},
        {Layers::All, QueryTriggerInteraction::Ignore, "Interactable", 3.5f},
        {Layers::Bit(6), QueryTriggerInteraction::Collide, "Interactable", 3.5f},
        {Layers::GetMask({"interactable"}), QueryTriggerInteraction::UseGlobal, "Interactable", 3.5f},
        {Layers::Bit(0), QueryTriggerInteraction::Ignore, "Wall", 5.5f},
        {Layers::Bit(5), QueryTriggerInteraction::Collide, nullptr, 0},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool found = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.f, c.mask, c.q);
        if (!c.expected) {
            EXPECT_FALSE(found);
            continue;
        }
        ASSERT_TRUE(found) << c.expected;
        EXPECT_EQ(hit.gameObject->name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        // The ray starts at the origin and runs along z, so the z of the hit point equals the
        // distance. The normal points back against the ray.
        EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1.f, 1e-3f);
    }
    // Too short to reach anything but the trigger.
    RaycastHit hit;
    // The next solid face is at 3.5, beyond the reach of 3.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 3.f, Layers::All, QueryTriggerInteraction::Ignore));

    const auto all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100.f, Layers::All, QueryTriggerInteraction::Collide);
    // The checks by index also fix the order, from near to far.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].gameObject->name(), "Trigger");
    EXPECT_EQ(all[1].gameObject->name(), "Interactable");
    EXPECT_EQ(all[2].gameObject->name(), "Wall");
}

TEST_F(PhysicsTest, RayFollowsMovedAndSkipsDestroyedObjects) {
    BoxCollider* near = Box("Near", {0, 0, 2}, Vec3(1));
    Box("Far", {0, 0, 6}, Vec3(1));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject->name(), "Near");

    near->transform()->SetPosition({5, 0, 2});  // out of the ray, no step in between
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject->name(), "Far");

    near->transform()->SetPosition({0, 0, 2});
    Destroy(near->gameObject());  // still there until the frame ends, but never hit again
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject->name(), "Far");
    // The count still includes the destroyed box, since its removal waits for the end of the
    // frame, whereas queries leave it out straight away.
    const int before = world().ObjectCount();
    Frames(1);
    EXPECT_EQ(world().ObjectCount(), before - 1);
}

TEST_F(PhysicsTest, QueriesSeeEveryChangeDeepInAHierarchy) {
    // A unit on a shelf's level, two transforms below the shelf; a ray down the z axis.
    const auto shelfAt = [&](const char* name, float x) {
        GameObject* shelf = scene.CreateGameObject(name);
        shelf->transform()->SetPosition({x, 0, 4});
        GameObject* level = scene.CreateGameObject("Level", shelf->transform());
        level->transform()->SetLocalPosition({0, 1, 0});
        return shelf;
    };
    GameObject* shelf = shelfAt("Shelf", 0);
    GameObject* other = shelfAt("Other", 10);
    GameObject* level = shelf->transform()->GetChild(0)->gameObject();
    GameObject* unit = scene.CreateGameObject("Unit", level->transform());
    // The level's +1 and the unit's -1 in y cancel out, which puts the box at (0, 0, 4), in the
    // path of the ray.
    unit->transform()->SetLocalPosition({0, -1, 0});
    auto* box = unit->AddComponent<BoxCollider>();
    // Asks whether a ray along z at the given x hits this very unit; the shelves and levels have
    // no colliders of their own.
    const auto hits = [&](float x = 0) {
        RaycastHit hit;
        return Physics::Raycast({x, 0, 0}, {0, 0, 1}, hit, 10.f, Layers::All, QueryTriggerInteraction::Ignore) &&
               hit.gameObject == unit;
    };
    ASSERT_TRUE(hits());

    shelf->transform()->SetPosition({3, 0, 4});  // the grandparent moves
    EXPECT_FALSE(hits());
    EXPECT_TRUE(hits(3));
    shelf->transform()->SetPosition({5, 0, 4});  // twice, and a parent below it too
    level->transform()->SetLocalPosition({1, 1, 0});
    // The shelf's 5 and the level's 1 add up to 6, so both moves must have arrived.
    EXPECT_TRUE(hits(6));
    // With false the local pose is kept, so the unit lands in the same place under the other
    // level, at x = 10.
    unit->transform()->SetParent(other->transform()->GetChild(0), false);  // another shelf
    EXPECT_TRUE(hits(10));

    // Changes no transform tells of, with nothing moving.
    box->isTrigger = true;
    EXPECT_FALSE(hits(10));
    box->isTrigger = false;
    EXPECT_TRUE(hits(10));
    // At size 0.2 the box spans 9.9 to 10.1 in x and the ray at 10.3 passes it; at size 1 it spans
    // 9.5 to 10.5 and is hit.
    box->size = Vec3(0.2f);
    EXPECT_FALSE(hits(10.3f));
    box->size = Vec3(1);
    EXPECT_TRUE(hits(10.3f));
    unit->SetLayer(2);  // "Ignore Raycast"
    RaycastHit hit;
    // This call leaves the mask at its default, which omits that layer; hits() asks for all layers
    // and would not notice the change.
    EXPECT_FALSE(Physics::Raycast({10, 0, 0}, {0, 0, 1}, hit));
}

TEST_F(PhysicsTest, BoxCastStopsAtTheWall) {
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    Box("Glass", {0, 1, 3}, {4, 2, 0.2f}, 4);  // on a layer the cast leaves out
    Box("Wall", {0, 1, 5}, {4, 2, 0.2f}, 12);
    RaycastHit hit;
    ASSERT_TRUE(Physics::BoxCast({0, 1, 0}, Vec3(0.5f), {0, 0, 1}, hit, Quat(1, 0, 0, 0), 20.f, ~Layers::Bit(4)));
    EXPECT_EQ(hit.gameObject->name(), "Wall");  // the floor it starts on is not a hit
    // The wall is 0.2 thick, so its face is at 4.9, and the front of the cast box runs 0.5 ahead
    // of its centre: 4.4 of travel. The 4 allowed in the next cast falls short of that.
    EXPECT_NEAR(hit.distance, 5.f - 0.1f - 0.5f, 0.02f);
    EXPECT_NEAR(hit.normal.z, -1.f, 1e-2f);
    EXPECT_FALSE(Physics::BoxCast({0, 1, 0}, Vec3(0.5f), {0, 0, 1}, hit, Quat(1, 0, 0, 0), 4.f, Layers::Bit(12)));

    ASSERT_TRUE(Physics::SphereCast({0, 1, 0}, 0.5f, {0, 0, 1}, hit, 20.f, Layers::Bit(12)));
    // A sphere of radius 0.5 reaches as far ahead as the box did, hence the same 4.4.
    EXPECT_NEAR(hit.distance, 4.4f, 0.02f);
}

TEST_F(PhysicsTest, OverlapFindsExactlyTheCollidersInside) {
    // The query box is given by half extents of 1 and so spans -1 to 1 on every axis.
    Box("InA", {0.5f, 0, 0}, Vec3(0.3f));
    Box("InB", {-0.8f, 0.5f, 0.5f}, Vec3(0.3f), 6);
    Box("Trigger", {0, 0, -0.5f}, Vec3(0.3f), 0, true);
    Box("Out", {3, 0, 0}, Vec3(0.3f));
    Box("JustOut", {1.3f, 0, 0}, Vec3(0.5f));  // its face is 0.05 past the query box
    auto* sphere = scene.CreateGameObject("InSphere")->AddComponent<SphereCollider>();
    sphere->radius = 0.2f;
    sphere->transform()->SetPosition({0, -0.7f, 0});

    const auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs) out.push_back(c->gameObject()->name());
        // Sorting makes the comparison independent of the order in which the world reports its
        // colliders.
        std::sort(out.begin(), out.end());
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(
        names(Physics::OverlapBox({0, 0, 0}, Vec3(1), Quat(1, 0, 0, 0), Layers::All, QueryTriggerInteraction::Ignore)),
        (V{"InA", "InB", "InSphere"}));
    EXPECT_EQ(
        names(Physics::OverlapBox({0, 0, 0}, Vec3(1), Quat(1, 0, 0, 0), Layers::All, QueryTriggerInteraction::Collide)),
        (V{"InA", "InB", "InSphere", "Trigger"}));
    EXPECT_EQ(names(Physics::OverlapBox({0, 0, 0}, Vec3(1), Quat(1, 0, 0, 0), Layers::Bit(6))), (V{"InB"}));
    EXPECT_EQ(names(Physics::OverlapSphere({3, 0, 0}, 0.5f)), (V{"Out"}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 5, 0}, 1.f).empty());
}

TEST_F(PhysicsTest, TriggerEnterAndExitComeOnceEach) {
    BoxCollider* zone = Box("Zone", {0, 0, 0}, Vec3(2), 22, true);
    auto* zoneLog = zone->gameObject()->AddComponent<Recorder>();
    BoxCollider* mover = Box("Mover", {-4, 0, 0}, Vec3(0.5f));
    // Without a body the mover would be a static collider like the shelf below, and two static
    // colliders send each other no notices.
    mover->gameObject()->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* moverLog = mover->gameObject()->AddComponent<Recorder>();
    // A static collider in the zone is not something that enters it.
    Box("Shelf", {0.5f, 0, 0.5f}, Vec3(0.3f));

    for (int i = 0; i < 40; ++i) {  // -4 to +4 at 0.2 a frame
        mover->transform()->SetPosition({-4 + 0.2f * static_cast<float>(i + 1), 0, 0});
        Frames(1);
    }
    EXPECT_EQ(zoneLog->Count("enter:Mover"), 1);
    EXPECT_EQ(zoneLog->Count("exit:Mover"), 1);
    // Zone and mover overlap while the mover's x lies within 1 + 0.25 of the centre. That stretch
    // of 2.5 takes about 12 frames at 0.2 each, so 5 is a loose lower bound.
    EXPECT_GE(zoneLog->Count("stay:Mover"), 5);
    EXPECT_EQ(moverLog->Count("enter:Zone"), 1);
    EXPECT_EQ(moverLog->Count("exit:Zone"), 1);
    EXPECT_EQ(zoneLog->log.front(), "enter:Mover");
    EXPECT_EQ(zoneLog->log.back(), "exit:Mover");
    for (const auto& e : zoneLog->log) EXPECT_EQ(e.find("Shelf"), std::string::npos) << e;
}

TEST_F(PhysicsTest, TriggerOnKinematicBodyFeelsStaticColliders) {
    // A piece being placed: its colliders turned triggers on a kinematic body.
    BoxCollider* piece = Box("Piece", {0, 0.5f, 0}, Vec3(1), 0, true);
    piece->gameObject()->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* log = piece->gameObject()->AddComponent<Recorder>();
    // At 1.02 thick its top lies at 0.01, just above the underside of the piece at 0. The overlap
    // is real, not two faces that merely touch.
    Box("Floor", {0, -0.5f, 0}, {10, 1.02f, 10}, 11);
    Box("Wall", {3, 1, 0}, {0.2f, 2, 4}, 12);
    Frames(3);
    EXPECT_EQ(log->Count("enter:Floor"), 1);
    // Of the three frames the first brings the enter and the other two a stay each.
    EXPECT_GE(log->Count("stay:Floor"), 2);
    EXPECT_EQ(log->Count("enter:Wall"), 0);
    // The right side of the piece is now at 2.7 + 0.5 = 3.2, past the wall's near face at 2.9.
    piece->transform()->SetPosition({2.7f, 0.5f, 0});
    Frames(2);
    EXPECT_EQ(log->Count("enter:Wall"), 1);
    EXPECT_GE(log->Count("stay:Wall"), 1);
}

TEST_F(PhysicsTest, DestroyedObjectsGetNoCallbacks) {
    BoxCollider* zone = Box("Zone", {0, 0, 0}, Vec3(2), 0, true);
    auto* zoneLog = zone->gameObject()->AddComponent<Recorder>();
    BoxCollider* mover = Box("Mover", {0, 0, 0}, Vec3(0.5f));
    mover->gameObject()->AddComponent<Rigidbody>()->SetIsKinematic(true);
    // A Ref turns false once its component is gone, which the check further down reads; a plain
    // pointer would dangle by then.
    Ref<Recorder> moverLog = mover->gameObject()->AddComponent<Recorder>();
    Frames(2);
    ASSERT_EQ(zoneLog->Count("enter:Mover"), 1);
    const size_t moverSeen = moverLog->log.size();
    Destroy(mover->gameObject());
    // Destroy sends no notice from inside the call.
    EXPECT_EQ(moverLog->log.size(), moverSeen);
    // Emptied while the two still overlap, so that any entry found later was written after the
    // mover was destroyed.
    zoneLog->log.clear();
    Frames(3);
    EXPECT_FALSE(moverLog);
    EXPECT_TRUE(zoneLog->log.empty());  // neither stay nor exit for what is gone
}

TEST_F(PhysicsTest, DroppedBoxLandsWithinExpectedStepsUnderManualStepping) {
    Box("Floor", {0, -0.5f, 0}, {10, 1, 10}, 11);
    // Half the edge is 0.25, so the underside starts 2 m above the floor's top at 0.
    BoxCollider* box = Box("Box", {0, 2.25f, 0}, Vec3(0.5f), 6);
    auto* rb = box->gameObject()->AddComponent<Rigidbody>();
    auto* log = box->gameObject()->AddComponent<Recorder>();
    // From here on only explicit calls to Simulate advance the world, which lets the loop below
    // count steps exactly.
    world().SetAutoSimulation(false);
    Frames(10);  // frames alone do not move it
    EXPECT_FLOAT_EQ(box->transform()->position().y, 2.25f);

    // Free fall from 2 m: sqrt(2 * 2 / 9.81) = 0.64 s = 32 steps of 0.02 s.
    int landedAt = -1;
    for (int step = 1; step <= 100 && landedAt < 0; ++step) {
        world().Simulate(Time::fixedDeltaTime());
        if (log->Count("hit:Floor") > 0) landedAt = step;
    }
    // Allows two steps either side of the computed 32, as stepped motion and contact detection do
    // not match the formula exactly.
    EXPECT_GE(landedAt, 30);
    EXPECT_LE(landedAt, 34);
    for (int i = 0; i < 30; ++i) world().Simulate(Time::fixedDeltaTime());
    // At rest the centre is half an edge above the floor.
    EXPECT_NEAR(box->transform()->position().y, 0.25f, 0.03f);
    EXPECT_NEAR(rb->velocity().y, 0.f, 0.05f);
    // Thirty steps of resting on the floor are one lasting contact, not new hits.
    EXPECT_EQ(log->Count("hit:Floor"), 1);

    // A push along the floor and the floor still holds it.
    rb->AddForce({0, 0, 2.f}, ForceMode::VelocityChange);
    world().Simulate(Time::fixedDeltaTime());
    // VelocityChange adds the 2 m/s whatever the mass is; friction may already have taken part of
    // it in this step.
    EXPECT_GT(rb->velocity().z, 1.f);
    world().SetAutoSimulation(true);
    Frames(100);
    EXPECT_GT(box->transform()->position().z, 0.3f);
    EXPECT_NEAR(box->transform()->position().y, 0.25f, 0.03f);
}

TEST_F(PhysicsTest, LayerMatrixLetsIgnoredLayersPassThrough) {
    world().IgnoreLayerCollision(8, 9);
    // Set as 8 and 9 but asked as 9 and 8: the order within the pair does not matter.
    EXPECT_TRUE(world().GetIgnoreLayerCollision(9, 8));
    Box("Floor", {0, -0.5f, 0}, {10, 1, 10}, 9);
    BoxCollider* ghost = Box("Ghost", {0, 1, 0}, Vec3(0.5f), 8);
    ghost->gameObject()->AddComponent<Rigidbody>();
    BoxCollider* solid = Box("Solid", {2, 1, 0}, Vec3(0.5f), 0);
    solid->gameObject()->AddComponent<Rigidbody>();
    Frames(100);
    // Two seconds of free fall cover nearly 20 m, so -2 is passed with ease if the floor does not
    // hold the ghost. The solid box on layer 0 shows that the same floor does stop others.
    EXPECT_LT(ghost->transform()->position().y, -2.f);
    EXPECT_NEAR(solid->transform()->position().y, 0.25f, 0.03f);
}

TEST_F(PhysicsTest, ControllerSlidesAlongWallAndStopsAtIt) {
    Box("Floor", {0, -0.5f, 0}, {40, 1, 40}, 11);
    Box("Wall", {0, 1.5f, 2.1f}, {40, 3, 0.2f}, 12);  // its face at z = 2
    GameObject* player = scene.CreateGameObject("Player");
    auto* cc = player->AddComponent<CharacterController>();
    // Raises the capsule by 1 so that the transform sits at its feet; this is why the heights
    // below come out as skinWidth above the ground.
    cc->center = {0, 1, 0};
    player->transform()->SetPosition({0, 0.05f, 0});
    Frames(1);

    for (int i = 0; i < 50; ++i) {  // diagonally into the wall
        // The small downward part presses the player to the floor on every move, so that the last
        // one still reports it as grounded.
        cc->Move(Vec3(0.1f, -0.05f, 0.1f));
        Frames(1);
    }
    const Vec3 p = player->transform()->position();
    EXPECT_NEAR(p.z, 2.f - cc->radius, cc->skinWidth + 0.02f);
    // The line above lets the player stop up to about a skin short of the wall; this one rules out
    // that it got into the wall.
    EXPECT_LT(p.z, 2.f - cc->radius + 1e-3f);
    // The 50 moves ask for 5 units along x, so more than 4 must be left after rubbing along the
    // wall.
    EXPECT_GT(p.x, 4.f);                     // slid along it, not stuck
    EXPECT_NEAR(p.y, cc->skinWidth, 0.01f);  // it rests on its skin
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_TRUE(cc->collisionFlags() & CollisionFlags::Sides);

    const float x = p.x;
    // Move changes the transform at once, so no frame is needed between the calls. Pushing head-on
    // must not make the player drift sideways.
    for (int i = 0; i < 10; ++i) cc->Move(Vec3(0, -0.05f, 0.2f));  // straight at it
    EXPECT_LT(player->transform()->position().z, 2.f - cc->radius + 1e-3f);
    EXPECT_NEAR(player->transform()->position().x, x, 1e-3f);
}

TEST_F(PhysicsTest, ControllerClimbsStepsAndFallsOffEdges) {
    Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    Box("Step", {0, 0.1f, 3}, {4, 0.2f, 2});  // 0.2 high: below the step offset
    Box("Block", {6, 0.5f, 3}, {4, 1.f, 2});  // 1 high: too tall
    GameObject* player = scene.CreateGameObject("Player");
    auto* cc = player->AddComponent<CharacterController>();
    cc->center = {0, 1, 0};
    for (int i = 0; i < 30; ++i) cc->Move(Vec3(0, -0.05f, 0.1f));
    EXPECT_NEAR(player->transform()->position().y, 0.2f + cc->skinWidth, 0.01f);
    // The 30 moves ask for z = 3, the middle of the step, which begins at z = 2. Half a unit is
    // allowed for way lost in climbing.
    EXPECT_GT(player->transform()->position().z, 2.5f);

    player->transform()->SetPosition({6, 0, 0});
    for (int i = 0; i < 30; ++i) cc->Move(Vec3(0, -0.05f, 0.1f));
    EXPECT_NEAR(player->transform()->position().y, cc->skinWidth, 0.01f);
    // The block begins at z = 2 as well, but here the player is held at its front, one radius
    // away.
    EXPECT_LT(player->transform()->position().z, 2.f - cc->radius + 1e-3f);

    player->transform()->SetPosition({0, 5, -10});  // in the air: not grounded, falls
    cc->Move(Vec3(0, -0.1f, 0));
    EXPECT_FALSE(cc->isGrounded());
    // Move goes just as far as it is told and adds no gravity: 5 - 0.1 = 4.9.
    EXPECT_NEAR(player->transform()->position().y, 4.9f, 1e-3f);
}

TEST_F(PhysicsTest, SimpleMoveWalksAndFallsUnderGravity) {
    Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    GameObject* player = scene.CreateGameObject("Player");
    auto* cc = player->AddComponent<CharacterController>();
    cc->center = {0, 1, 0};
    player->transform()->SetPosition({0, 2, 0});
    int frames = 0;
    // The bound ends the loop after two seconds if the player never lands. Each pass ticks first,
    // so that SimpleMove works with a current frame time.
    while (!cc->isGrounded() && frames < 100) {
        scene.Tick(kFrame);
        cc->SimpleMove(Vec3(0, 5, 0));  // y is ignored
        ++frames;
    }
    // 2 m of free fall take about 0.64 s.
    EXPECT_NEAR(frames * kFrame, 0.64f, 0.1f);
    EXPECT_NEAR(player->transform()->position().y, cc->skinWidth, 0.01f);
    for (int i = 0; i < 50; ++i) {
        scene.Tick(kFrame);
        // SimpleMove takes a speed, not a distance, and returns whether the player is grounded.
        EXPECT_TRUE(cc->SimpleMove(Vec3(3, 0, 0)));
    }
    // 3 units a second over 50 frames of 0.02 s make 3 units.
    EXPECT_NEAR(player->transform()->position().x, 3.f, 0.05f);
    EXPECT_NEAR(player->transform()->position().y, cc->skinWidth, 0.01f);
}

TEST_F(PhysicsTest, CollidersComeFromContentAndLeaveWhenRemoved) {
    GameObject* go = scene.InstantiateJson(nlohmann::json::parse(R"({
        "name": "Counter", "layer": 6, "position": [0, 0, 5],
        "components": [
          {"type": "BoxCollider", "center": [0, 0, -1], "size": [2, 2, 2]},
          {"type": "SphereCollider", "isTrigger": true, "radius": 3},
          {"type": "MeshCollider", "vertices": [[-5, 0, -5], [5, 0, -5], [0, 0, 5]], "triangles": [0, 1, 2, 0, 1, 9]}
        ]})"));
    ASSERT_NE(go, nullptr);
    // The list counts corner indices: six were given, and 0, 1, 9 goes out as a whole because the
    // vertices end at 2.
    EXPECT_EQ(go->GetComponent<MeshCollider>()->triangles().size(), 3u);  // the bad triangle is dropped
    EXPECT_TRUE(go->GetComponent<SphereCollider>()->isTrigger);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.f, Layers::All, QueryTriggerInteraction::Ignore));
    // The box's centre is at 5 - 1 = 4 and half its depth is 1, so its face is at 3.
    EXPECT_NEAR(hit.distance, 3.f, 1e-3f);  // the box, moved back by its centre
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.f, Layers::All, QueryTriggerInteraction::Collide));
    // The sphere of radius 3 around z = 5 begins at 2, in front of the box.
    EXPECT_NEAR(hit.distance, 2.f, 1e-3f);  // the trigger sphere
    ASSERT_TRUE(Physics::Raycast({0, 3, 5}, {0, -1, 0}, hit, 100.f, Layers::All, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider, go->GetComponent<MeshCollider>());
    EXPECT_NEAR(hit.normal.y, 1.f, 1e-3f);

    const int before = world().ObjectCount();
    Destroy(go->GetComponent<BoxCollider>());
    Frames(1);
    // Removing one component takes out one object; the sphere and the mesh on the same GameObject
    // stay in the world.
    EXPECT_EQ(world().ObjectCount(), before - 1);
    // With triggers ignored only the mesh is left, and it lies flat in the plane y = 0 in which
    // this ray runs, so there is no face to hit.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.f, Layers::All, QueryTriggerInteraction::Ignore));
    go->GetComponent<MeshCollider>()->SetEnabled(false);
    // Disabling and enabling take effect for queries at once, without a frame in between.
    EXPECT_FALSE(Physics::Raycast({0, 3, 5}, {0, -1, 0}, hit, 100.f, Layers::All, QueryTriggerInteraction::Ignore));
    go->GetComponent<MeshCollider>()->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast({0, 3, 5}, {0, -1, 0}, hit, 100.f, Layers::All, QueryTriggerInteraction::Ignore));
}

TEST_F(PhysicsTest, BodyCarriesChildCollidersAndThrownBoxHitsIt) {
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* crate = scene.CreateGameObject("Crate");
    crate->transform()->SetPosition({0, 1, 0});
    crate->AddComponent<BoxCollider>()->size = Vec3(0.5f);
    GameObject* lid = scene.CreateGameObject("Lid", crate->transform());
    lid->transform()->SetLocalPosition({0, 0.3f, 0});
    lid->AddComponent<BoxCollider>()->size = {0.5f, 0.1f, 0.5f};
    // Added to the parent after both colliders, the body must gather its own box and the lid's
    // into one.
    auto* rb = crate->AddComponent<Rigidbody>();
    Frames(100);
    EXPECT_NEAR(crate->transform()->position().y, 0.25f, 0.03f);
    // The crate's 0.25 and the lid's local 0.3 make 0.55: the lid rides on the body at its offset.
    EXPECT_NEAR(lid->transform()->position().y, 0.55f, 0.03f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 3, 0}, {0, -1, 0}, hit));
    // The hit names the object that owns the collider, while rigidbody names the body above it in
    // the hierarchy.
    EXPECT_EQ(hit.gameObject, lid);
    EXPECT_EQ(hit.rigidbody, rb);

    // A unit put into the crate becomes part of it and rides along.
    GameObject* unit = scene.CreateGameObject("Unit");
    unit->transform()->SetPosition({3, 0.1f, 0});
    unit->AddComponent<BoxCollider>()->size = Vec3(0.2f);
    // This frame brings the unit into the world as a static box, so that the count taken next
    // includes it.
    Frames(1);
    const int objects = world().ObjectCount();
    unit->transform()->SetParent(crate->transform());
    unit->transform()->SetLocalPosition({0, 0.45f, 0});
    crate->transform()->SetPosition({0, 2, 0});
    Frames(60);
    EXPECT_EQ(world().ObjectCount(), objects - 1);  // one compound body, not a body and a static box
    EXPECT_NEAR(crate->transform()->position().y, 0.25f, 0.03f);
    // 0.25 for the crate and 0.45 for the unit's local height. Its top at 0.8 is above the lid's
    // at 0.6, so the ray from above meets the unit first.
    EXPECT_NEAR(unit->transform()->position().y, 0.7f, 0.03f);
    ASSERT_TRUE(Physics::Raycast({0, 3, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject, unit);
    EXPECT_EQ(hit.rigidbody, rb);

    // Moved by hand right after a step that wrote its pose: the next query sees it there.
    crate->transform()->SetPosition({4, 0.25f, 0});
    // The ray may well hit the floor at the old place, so only a hit on this body counts against
    // the test.
    EXPECT_FALSE(Physics::Raycast({0, 3, 0}, {0, -1, 0}, hit, 10.f, Layers::Bit(0), QueryTriggerInteraction::Ignore) &&
                 hit.rigidbody == rb);
    ASSERT_TRUE(Physics::Raycast({4, 3, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.rigidbody, rb);

    // Picked up: kinematic follows the transform; dropped: falls again.
    rb->SetIsKinematic(true);
    crate->transform()->SetPosition({0, 3, 0});
    Frames(20);
    // Compared closely, because gravity must not move a kinematic body at all during the 20
    // frames.
    EXPECT_FLOAT_EQ(crate->transform()->position().y, 3.f);
    rb->SetIsKinematic(false);
    // Two seconds are ample, as the fall from 3 m takes about 0.75 s.
    Frames(100);
    EXPECT_NEAR(crate->transform()->position().y, 0.25f, 0.03f);
}

TEST_F(PhysicsTest, DebugDrawHandsShapesToTheLineList) {
    Box("Floor", {0, -0.5f, 0}, {4, 1, 4});
    // The line list is not tied to the scene, so lines left by others would spoil the check for an
    // empty one.
    Debug::Clear();
    Frames(1);
    EXPECT_TRUE(Debug::Lines().empty());
    world().SetDebugDraw(true);
    Frames(1);
    EXPECT_GE(Debug::Lines().size(), 12u);  // at least the box's edges
    world().SetDebugDraw(false);
    Debug::Clear();
}

}  // namespace

ENGINE_REGISTER_COMPONENT(Recorder)

namespace {
// Asks the physics of "its" scene during its frame, the way game code does: without naming it.
class Asker : public Component {
    ENGINE_COMPONENT(Asker)
public:
    // The first is found by a query that names no scene, the second by one that is given scene();
    // both must name the same wall.
    std::string seen, seenInOwn;

protected:
    void Update() override {
        RaycastHit hit;
        seen = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit) ? hit.gameObject->name() : "";
        seenInOwn = Physics::Raycast(scene(), {0, 0, 0}, {0, 0, 1}, hit) ? hit.gameObject->name() : "";
    }
};

// Each scene gets its wall in the same place, so the name alone tells which world has answered.
void WallIn(Scene& scene, const char* name) {
    GameObject* go = scene.CreateGameObject(name);
    go->transform()->SetPosition({0, 0, 3});
    go->AddComponent<BoxCollider>();
}
}  // namespace

TEST(PhysicsScenes, AQueryFromAComponentReachesItsOwnScene) {
    Time::Reset();
    Scene first;
    WallIn(first, "FirstWall");
    auto* asker = first.CreateGameObject("Asker")->AddComponent<Asker>();
    {
        Scene second;  // newer: current outside any frame
        WallIn(second, "SecondWall");
        auto* other = second.CreateGameObject("Asker")->AddComponent<Asker>();
        // During its own tick a scene is the current one, even though the other is newer.
        first.Tick(kFrame);
        EXPECT_EQ(asker->seen, "FirstWall");
        EXPECT_EQ(asker->seenInOwn, "FirstWall");
        second.Tick(kFrame);
        EXPECT_EQ(other->seen, "SecondWall");
        RaycastHit hit;
        // Outside a frame the newer scene is current, so the first has to be named to be reached.
        ASSERT_TRUE(Physics::Raycast(&first, {0, 0, 0}, {0, 0, 1}, hit));
        EXPECT_EQ(hit.gameObject->name(), "FirstWall");
    }
    // The second gone, the first is current again.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject->name(), "FirstWall");
}

TEST(PhysicsScenes, AQueryWithNoSceneSaysSo) {
    LogCapture log;
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_TRUE(Physics::OverlapSphere(nullptr, {0, 0, 0}, 1.f).empty());
    // One message per call, whether the scene was left out or passed as null.
    EXPECT_EQ(log.Count("Physics: no scene to query"), 2);
}

// A short ray from just off a surface (a piece against a wall looking for it) finds it,
// however near it starts, on a plain box and on a scaled unit box alike.
TEST_F(PhysicsTest, ARayStartingJustOffABoxHitsIt) {
    Box("Wall", {-5.1f, 1.5f, 3}, {0.2f, 3, 6.2f});
    GameObject* scaled = scene.CreateGameObject("Scaled");
    scaled->transform()->SetPosition({0, 1.5f, 3});
    // The unit box scaled by 0.2 is as thick as the wall, with its faces at x = -0.1 and 0.1. The
    // second ray starts the same gap before the face at -0.1.
    scaled->transform()->SetLocalScale({0.2f, 3, 6.2f});
    scaled->AddComponent<BoxCollider>()->size = {1, 1, 1};
    for (float gap : {0.0005f, 0.005f, 0.02f, 0.06f}) {
        RaycastHit hit;
        // The wall's face is at -5.1 + 0.1 = -5, so the ray starts exactly gap away from it. Every
        // gap is below the reach of 0.1.
        ASSERT_TRUE(Physics::Raycast(&scene, Vec3{-5.f + gap, 1.5f, 3.3f}, Vec3{-1, 0, 0}, hit, 0.1f)) << gap;
        EXPECT_EQ(hit.gameObject->name(), "Wall");
        EXPECT_NEAR(hit.distance, gap, 1e-3f);
        ASSERT_TRUE(Physics::Raycast(&scene, Vec3{-0.1f - gap, 1.5f, 3.3f}, Vec3{1, 0, 0}, hit, 0.1f)) << gap;
        EXPECT_EQ(hit.gameObject->name(), "Scaled");
    }
    RaycastHit hit;
    // From -4.89 the face is 0.11 away, just beyond the reach of 0.1.
    EXPECT_FALSE(Physics::Raycast(&scene, Vec3{-4.89f, 1.5f, 3.3f}, Vec3{-1, 0, 0}, hit, 0.1f)) << "out of reach";
}
