/*
 * Runs path queries, agents and obstacles on a small scene, mostly on a floor 24 m square, and
 * moves time on by ticking fixed frames. Boxes hang under the object with the surface, and the
 * mesh is cut from them at the first query or destination, so a test places its walls before that.
 * Later moves of a wall count after a rebuild, while a carving obstacle reshapes the mesh in the
 * next tick. Agents keep their destination across a rebuild and avoid each other and plain
 * obstacles by steering.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

// Thirty frames are one second, so a loop bound of 30 * 8 gives an agent eight seconds.
constexpr float kFrame = 1.f / 30;

class NavigationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        level = scene.CreateGameObject("Level");
        level->AddComponent<NavMeshSurface>();
        // The top lies at y = 0 and the edges at -12 and 12 in x and z.
        Box("Floor", {0, -0.1f, 0}, {24, 0.2f, 24});
    }

    BoxCollider* Box(const std::string& name, const Vec3& pos, const Vec3& size) {
        GameObject* go = scene.CreateGameObject(name, level->transform());
        go->transform()->SetPosition(pos);
        auto* b = go->AddComponent<BoxCollider>();
        b->size = size;
        return b;
    }
    // A closed 4 x 4 room around `c`: walls 0.2 thick and 2 high.
    std::vector<BoxCollider*> Room(const Vec3& c) {
        // Each wall is 4.2 long for a spacing of 4, so it also covers the 0.2 thickness of its
        // neighbours and leaves no gap at the corners. The south wall comes first; tests open the
        // room by moving element 0.
        return {Box("RoomS", c + Vec3(0, 1, -2), {4.2f, 2, 0.2f}), Box("RoomN", c + Vec3(0, 1, 2), {4.2f, 2, 0.2f}),
                Box("RoomW", c + Vec3(-2, 1, 0), {0.2f, 2, 4.2f}), Box("RoomE", c + Vec3(2, 1, 0), {0.2f, 2, 4.2f})};
    }
    NavMeshAgent* Agent(const Vec3& at, float stopping = 0.f) {
        GameObject* go = scene.CreateGameObject("Agent");
        go->transform()->SetPosition(at);
        auto* a = go->AddComponent<NavMeshAgent>();
        a->stoppingDistance = stopping;
        return a;
    }
    NavMeshSystem& nav() { return scene.System<NavMeshSystem>(); }

    Scene scene;
    GameObject* level = nullptr;
};

TEST_F(NavigationTest, PathAroundWallIsCompleteAndItsCornersAvoidTheWall) {
    Box("Wall", {0, 1, 0}, {10, 2, 0.4f});
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({1, 0, -4}, {1, 0, 4}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.front().z, -4.f, 0.05f);
    EXPECT_NEAR(path.corners.back().z, 4.f, 0.05f);
    // Around the nearer (east) end, keeping the agent's radius from it.
    const auto widest = std::max_element(path.corners.begin(), path.corners.end(),
                                         [](const Vec3& a, const Vec3& b) { return a.x < b.x; });
    EXPECT_GE(widest->x, 5.f + 0.4f);
    // From x = 1 the way round the east end takes about 2 * 5.95 = 11.9 m with the agent's radius
    // kept, and the way round the west end about 2 * 7.55 = 15.1 m, so a limit of 15 admits the
    // first alone.
    EXPECT_LT(path.Length(), 2 * 7.5f);
    for (size_t i = 1; i < path.corners.size(); ++i) {
        // Raised by half a metre, the ray misses the floor and would meet the wall, which stands
        // from 0 to 2.
        const Vec3 a = path.corners[i - 1] + Vec3(0, 0.5f, 0), b = path.corners[i] + Vec3(0, 0.5f, 0);
        RaycastHit hit;
        EXPECT_FALSE(Physics::Raycast(a, b - a, hit, glm::distance(a, b))) << "segment " << i << " crosses the wall";
    }
}

TEST_F(NavigationTest, ClosedRoomGivesPartialPathUntilItsWallMovesAndTheMeshIsRebuilt) {
    auto walls = Room({5, 0, 5});
    NavMeshPath path;
    // A goal that cannot be reached still gives true: the path leads part of the way, and status
    // is what tells the difference.
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, -5}, {5, 0, 5}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    EXPECT_GT(glm::distance(path.corners.back(), Vec3(5, 0, 5)), 1.5f);  // it ends outside

    // The wall spanned 2.9 to 7.1 in x and now spans 6.4 to 10.6, which leaves an opening of more
    // than 3 m beside the west wall.
    walls[0]->transform()->Translate({3.5f, 0, 0});  // the south wall slides open
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, -5}, {5, 0, 5}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);  // the mesh still has the old shape

    ASSERT_TRUE(level->GetComponent<NavMeshSurface>()->BuildNavMesh());
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, -5}, {5, 0, 5}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    EXPECT_NEAR(glm::distance(path.corners.back(), Vec3(5, 0, 5)), 0.f, 0.05f);
}

TEST_F(NavigationTest, EndsOffTheMeshGiveNoPath) {
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({-5, 0, -5}, {50, 0, 50}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners.empty());
    // The goal is on the floor, but a mask of 0 admits no area, so the query fails on the mask
    // alone.
    EXPECT_FALSE(NavMesh::CalculatePath({-5, 0, -5}, {0, 0, 0}, 0, path));

    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({3, 1.5f, 3}, hit, 5.f, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.y, 0.f, 0.1f);
    EXPECT_NEAR(hit.distance, 1.5f, 0.1f);
    // The floor is 9 m below and the reach is 5. The failed call must also leave hit.hit false,
    // although the call before it filled the same object.
    EXPECT_FALSE(NavMesh::SamplePosition({3, 9, 3}, hit, 5.f, NavMesh::AllAreas));
    EXPECT_FALSE(hit.hit);
    // Nearest point within reach of a spot past the floor's edge.
    ASSERT_TRUE(NavMesh::SamplePosition({13, 0, 0}, hit, 5.f, NavMesh::AllAreas));
    EXPECT_LT(hit.position.x, 12.f);
}

TEST_F(NavigationTest, AgentReachesItsDestination) {
    Box("Wall", {0, 1, 0}, {10, 2, 0.4f});
    for (const float stopping : {0.f, 0.5f}) {
        NavMeshAgent* agent = Agent({-3, 0, -4}, stopping);
        const Vec3 goal(-3, 0, 4);
        ASSERT_TRUE(agent->SetDestination(goal));
        EXPECT_TRUE(agent->hasPath());
        EXPECT_FALSE(agent->pathPending());
        EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
        const float start = agent->remainingDistance();
        EXPECT_GT(start, 8.f);  // around the wall, not through it
        float fastest = 0;
        int frames = 0;
        // The bound of 0.09 stands in for a stopping distance of 0, which is hardly met exactly.
        // Twenty seconds end the loop if the agent is stuck, and the checks after it then fail.
        while (agent->remainingDistance() > std::max(stopping, 0.09f) && frames < 30 * 20) {
            scene.Tick(kFrame);
            fastest = std::max(fastest, glm::length(agent->velocity()));
            ++frames;
        }
        EXPECT_LE(agent->remainingDistance(), std::max(stopping, 0.09f)) << "stopping " << stopping;
        EXPECT_LT(frames, 30 * 10);
        EXPECT_NEAR(fastest, agent->speed, 0.3f);
        EXPECT_LE(glm::distance(agent->transform()->position(), goal), std::max(stopping, 0.09f) + 0.1f);
        for (int i = 0; i < 30; ++i) scene.Tick(kFrame);
        EXPECT_LT(glm::length(agent->velocity()), 0.2f);
        agent->ResetPath();
        EXPECT_FALSE(agent->hasPath());
        EXPECT_EQ(agent->remainingDistance(), 0.f);
        // Takes the agent off the field before the next round starts another one at the same
        // place.
        Destroy(agent->gameObject());
        scene.Tick(kFrame);
    }
}

TEST_F(NavigationTest, WalkingAgentKeepsGoingAcrossARebuild) {
    auto walls = Room({5, 0, 5});
    NavMeshAgent* agent = Agent({-5, 0, -5});
    ASSERT_TRUE(agent->SetDestination({5, 0, 5}));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
    for (int i = 0; i < 30; ++i) scene.Tick(kFrame);
    walls[0]->transform()->Translate({3.5f, 0, 0});
    ASSERT_TRUE(nav().Rebuild());
    // Read before any further tick: Rebuild itself has renewed the path, and towards the goal
    // inside the room, not the partial path's end.
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);  // the new way in
    for (int i = 0; i < 30 * 8 && agent->remainingDistance() > 0.1f; ++i) scene.Tick(kFrame);
    EXPECT_LT(glm::distance(agent->transform()->position(), Vec3(5, 0, 5)), 0.2f);
}

TEST_F(NavigationTest, StoppedAgentWaitsAndWarpDropsItsPath) {
    NavMeshAgent* agent = Agent({-5, 0, 0});
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    for (int i = 0; i < 15; ++i) scene.Tick(kFrame);
    agent->Stop();
    // A second for braking, so that held is the resting place.
    for (int i = 0; i < 30; ++i) scene.Tick(kFrame);
    const Vec3 held = agent->transform()->position();
    for (int i = 0; i < 10; ++i) scene.Tick(kFrame);
    EXPECT_LT(glm::distance(agent->transform()->position(), held), 0.01f);
    EXPECT_TRUE(agent->hasPath());
    agent->Resume();
    for (int i = 0; i < 10; ++i) scene.Tick(kFrame);
    EXPECT_GT(agent->transform()->position().x, held.x + 0.3f);  // speeding up again

    ASSERT_TRUE(agent->Warp({0, 0, 6}));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_NEAR(agent->transform()->position().z, 6.f, 0.01f);
    EXPECT_FALSE(agent->Warp({60, 0, 6}));
}

TEST_F(NavigationTest, TwoAgentsCrossingDoNotEndInsideEachOther) {
    NavMeshAgent* a = Agent({-5, 0, 0});
    // The offset of 0.1 avoids an exactly head-on meeting, in which neither side is the nearer way
    // round.
    NavMeshAgent* b = Agent({5, 0, 0.1f});
    ASSERT_TRUE(a->SetDestination({5, 0, 0}));
    ASSERT_TRUE(b->SetDestination({-5, 0, 0}));
    float closest = 1e9f;
    for (int i = 0; i < 30 * 8; ++i) {
        scene.Tick(kFrame);
        closest = std::min(closest, glm::distance(a->transform()->position(), b->transform()->position()));
    }
    // Steering is not a hard collision: the bound lets the two overlap by up to a fifth of their
    // summed radii.
    EXPECT_GT(closest, 0.8f * (a->radius + b->radius));
    EXPECT_LT(a->remainingDistance(), 0.1f);
    EXPECT_LT(b->remainingDistance(), 0.1f);

    // Both sent to the same spot: they end side by side, not on top of each other.
    ASSERT_TRUE(a->SetDestination({0, 0, 3}));
    ASSERT_TRUE(b->SetDestination({0, 0, 3}));
    for (int i = 0; i < 30 * 8; ++i) scene.Tick(kFrame);
    EXPECT_GT(glm::distance(a->transform()->position(), b->transform()->position()), 0.8f * (a->radius + b->radius));
    // The two cannot both stand on the spot, so the check allows 1.5 m instead of asking for exact
    // arrival.
    EXPECT_LT(glm::distance(a->transform()->position(), Vec3(0, 0, 3)), 1.5f);
}

TEST_F(NavigationTest, CarvingObstacleReshapesTheMeshWhenSwitchedOn) {
    NavMeshPath path;
    ASSERT_TRUE(nav().CalculatePath({0, 0, -5}, {0, 0, 5}, path));
    EXPECT_EQ(path.corners.size(), 2u);  // straight across the open floor

    GameObject* crate = scene.CreateGameObject("Crate");
    crate->transform()->SetPosition({0, 0.5f, 0});
    auto* ob = crate->AddComponent<NavMeshObstacle>();
    ob->size = {6, 1, 1};
    ob->carving = true;
    // The tick takes in the new obstacle without a Rebuild call, unlike a moved wall.
    scene.Tick(kFrame);  // rebuilt within the frame
    ASSERT_TRUE(nav().CalculatePath({0, 0, -5}, {0, 0, 5}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners.size(), 3u);
    float widest = 0;
    for (const Vec3& c : path.corners) widest = std::max(widest, std::abs(c.x));
    EXPECT_GE(widest, 3.f + 0.4f);

    ob->SetEnabled(false);
    scene.Tick(kFrame);
    ASSERT_TRUE(nav().CalculatePath({0, 0, -5}, {0, 0, 5}, path));
    EXPECT_EQ(path.corners.size(), 2u);
}

TEST_F(NavigationTest, AgentsSteerAroundStandingObstacles) {
    GameObject* cart = scene.CreateGameObject("Cart");
    cart->transform()->SetPosition({0, 0.5f, 0});
    auto* ob = cart->AddComponent<NavMeshObstacle>();
    // With carving left unset, the obstacle does not reshape the mesh, so keeping clear of the
    // cart is left to the agent's steering.
    ob->size = {0.8f, 1, 0.8f};
    NavMeshAgent* a = Agent({-5, 0, 0.05f});
    ASSERT_TRUE(a->SetDestination({5, 0, 0}));
    float closest = 1e9f;
    for (int i = 0; i < 30 * 8; ++i) {
        scene.Tick(kFrame);
        const Vec3 p = a->transform()->position();
        closest = std::min(closest, glm::distance(Vec3(p.x, 0, p.z), Vec3(0, 0, 0)));
    }
    EXPECT_GT(closest, 0.7f);  // its radius and most of the cart's
    EXPECT_LT(a->remainingDistance(), 0.1f);
    EXPECT_NEAR(cart->transform()->position().x, 0.f, 1e-4f);  // the cart was not pushed
}

TEST_F(NavigationTest, DebugDrawShowsTheMesh) {
    ASSERT_TRUE(nav().Rebuild());
    // The list of lines is shared, so it is emptied first for the count to cover this drawing
    // alone, and again at the end.
    Debug::Clear();
    nav().SetDebugDraw(true);
    scene.Tick(kFrame);
    EXPECT_GE(Debug::Lines().size(), 4u);
    nav().SetDebugDraw(false);
    Debug::Clear();
}

TEST_F(NavigationTest, SurfaceAndAgentComeFromContent) {
    Scene other;
    // The floor is collected because it is a child of Store; the walker stands outside that
    // object. The way of 6 m at a speed of 2 takes about 3 s, well within the five seconds ticked
    // below.
    other.Load(nlohmann::json::parse(R"({"objects": [
      {"name": "Store", "components": [{"type": "NavMeshSurface", "collectObjects": "Children"}],
       "children": [{"name": "Floor", "position": [0, -0.1, 0],
                     "components": [{"type": "BoxCollider", "size": [10, 0.2, 10]}]}]},
      {"name": "Walker", "position": [-3, 0, 0],
       "components": [{"type": "NavMeshAgent", "speed": 2, "stoppingDistance": 0.2}]}]})"));
    auto* agent = other.Find("Walker")->GetComponent<NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_FLOAT_EQ(agent->speed, 2.f);
    ASSERT_TRUE(agent->SetDestination({3, 0, 0}));
    for (int i = 0; i < 30 * 5; ++i) other.Tick(kFrame);
    EXPECT_LE(agent->remainingDistance(), 0.2f);
    EXPECT_GT(other.System<NavMeshSystem>().PolygonCount(), 0);
}

}  // namespace
