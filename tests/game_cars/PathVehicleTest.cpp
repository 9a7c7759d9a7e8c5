// The road's parts on their own, in a small scene: a path sampled by percent, a vehicle
// that follows it at its speed and stops for what stands ahead, and the help lamp's blink.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "game/expansion/cars/ClientsHelpNeedIndicator.h"
#include "game/expansion/cars/Vehicle.h"
#include "game/people/ClientManager.h"
#include "game/people/StoreClient.h"
#include "game/scene/RotatingObject.h"
#include "support/GameSceneTest.h"
#include "support/NoticeRecorder.h"

using namespace game;

namespace {

// The vehicle's mask holds this one layer and only the obstacle boxes are put on it, so nothing
// else in the scene can stop the vehicle.
constexpr int kObstacleLayer = 23;

class Road : public testing_support::GameSceneTest {
protected:
    // A straight road along +x from the origin, 20 m long, and a vehicle on it whose box
    // ahead stands 2 m in front of it; a wheel among its children.
    void SetUp() override {
        GameSceneTest::SetUp();
        path = scene->CreateGameObject("Path")->AddComponent<engine::SplineComputer>();
        // Straight legs make the numbers easy to check: on this road the distance travelled is
        // simply x.
        path->type = engine::SplineComputer::Type::Linear;
        path->SetPoints({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
        engine::GameObject* go = scene->CreateGameObject("Vehicle");
        go->AddComponent<engine::SplineFollower>();
        vehicle = go->AddComponent<systems::Vehicle>();
        vehicle->moveSpeed = 5;
        vehicle->obstaclesMask = engine::Layers::Bit(kObstacleLayer);
        vehicle->checkObstaclesBoxSize = {1.5f, 1.5f, 1.5f};
        // A child of the vehicle, so the point checked for obstacles moves and turns with it;
        // local z is forward, which on this road means x + 2.
        engine::GameObject* ahead = scene->CreateGameObject("Ahead", go->transform());
        ahead->transform()->SetLocalPosition({0, 0.5f, 2});
        vehicle->startCheckObstaclesPoint = ahead;
        wheel = scene->CreateGameObject("Wheel", go->transform())->AddComponent<RotatingObject>();
        wheel->rotateSpeed = {360, 0, 0};
        wheel->SetEnabled(false);  // as the templates leave a standing vehicle's wheels
        Frame();
    }
    engine::Vec3 At() const { return vehicle->transform()->position(); }
    // A box on the obstacle layer at x, in the vehicle's way.
    engine::GameObject* Obstacle(float x) {
        // A cube of 1 m centred at the height of the point ahead; placed at x = 4 it fills the
        // road from 3.5 to 4.5.
        engine::GameObject* o = scene->CreateGameObject("Obstacle");
        o->SetLayer(kObstacleLayer);
        o->transform()->SetPosition({x, 0.5f, 0});
        o->AddComponent<engine::BoxCollider>()->size = engine::Vec3{1};
        return o;
    }
    // Plain pointers to objects that the scene owns; SetUp fills them anew for each test.
    engine::SplineComputer* path = nullptr;
    systems::Vehicle* vehicle = nullptr;
    RotatingObject* wheel = nullptr;
};

TEST_F(Road, APathIsSampledEvenlyByLengthAndACurvePassesThroughItsPoints) {
    EXPECT_FLOAT_EQ(path->CalculateLength(), 20);
    // A share of the length gives the place: 0.25 of 20 m is x = 5.
    for (const auto& [percent, x] : std::vector<std::pair<double, float>>{{0, 0}, {0.25, 5}, {0.5, 10}, {1, 20}}) {
        EXPECT_NEAR(path->Evaluate(percent).position.x, x, 1e-4f) << percent;
        EXPECT_NEAR(path->Evaluate(percent).forward.x, 1, 1e-4f) << percent;
    }
    // 0.9 is 18 m along, and 5 m more would be 23 m on a road of 20, so the result is held at 1.
    EXPECT_DOUBLE_EQ(path->Travel(0.9, 5), 1.0) << "no further than the end";
    auto* curve = scene->CreateGameObject("Curve")->AddComponent<engine::SplineComputer>();
    // This path gets its points from its child objects instead of SetPoints, and keeps its default
    // type, which is curved.
    for (const engine::Vec3& p : {engine::Vec3{0, 0, 0}, engine::Vec3{5, 0, 5}, engine::Vec3{10, 0, 0}})
        scene->CreateGameObject("P", curve->gameObject()->transform())->transform()->SetPosition(p);
    EXPECT_EQ(curve->PointCount(), 3);
    // The two halves mirror each other, so half the length falls on the middle point. The
    // tolerance is wider than at the end, where the last point must be met almost exactly.
    EXPECT_NEAR(glm::length(curve->Evaluate(0.5).position - engine::Vec3{5, 0, 5}), 0, 0.05f);
    EXPECT_NEAR(glm::length(curve->Evaluate(1).position - engine::Vec3{10, 0, 0}), 0, 1e-4f);
    // Each straight leg is the root of 50, about 7.07 m, so the curve must be longer than 14.14 m.
    EXPECT_GT(curve->CalculateLength(), 2 * std::sqrt(50.f)) << "the curve bows past the straight legs";
}

TEST_F(Road, APlacedVehicleWaitsAtTheStartFacingAlongThenDrivesAtItsSpeedAndArrivesOnce) {
    // Set off the road and away from its start, so that standing at the first point later can only
    // come from SetFollowedPath.
    vehicle->transform()->SetPosition({3, 0, 7});
    vehicle->SetFollowedPath(path);
    testing_support::NoticeRecorder arrived(vehicle->splineFollower->onEndReached);
    // Half a second without StartMove: having a path must not set the vehicle going.
    Frame(30);
    EXPECT_NEAR(glm::length(At()), 0, 1e-4f) << "at the first point";
    EXPECT_NEAR(vehicle->transform()->forward().x, 1, 1e-4f) << "facing along the path";
    EXPECT_FALSE(wheel->enabled());
    vehicle->StartMove(false);
    EXPECT_TRUE(wheel->enabled()) << "the wheels turn while it drives";
    Frame(60);
    EXPECT_NEAR(At().x, 5, 0.1f) << "5 m in a second";
    // Five seconds at 5 m/s would be 25 m, but the road ends at 20. The vehicle stands there for
    // the last second, time enough for a repeated notice to show.
    Frame(60 * 4);
    EXPECT_NEAR(At().x, 20, 1e-3f);
    EXPECT_EQ(arrived.count(), 1) << "one notice for the arrival, however long it stands";
    vehicle->StopMove();
    EXPECT_FALSE(wheel->enabled());
}

TEST_F(Road, AnObstacleStopsTheVehicleWhichLooksAgainOnlyAfterTwoSeconds) {
    vehicle->SetFollowedPath(path);
    engine::GameObject* obstacle = Obstacle(4);
    vehicle->StartMove(true);
    Frame(60);
    const float stoppedAt = At().x;
    // At 2.5 the point 2 m ahead would already be at 4.5, the far face of the obstacle.
    EXPECT_LT(stoppedAt, 2.5f) << "it stops short of the obstacle";
    EXPECT_FALSE(vehicle->isMoving);
    EXPECT_GT(vehicle->checkObstaclesTimeout, 0.f);
    engine::Destroy(obstacle);
    // The stop came during the first second, so two seconds after the start the wait of 2 s cannot
    // be over yet.
    Frame(60);
    EXPECT_FLOAT_EQ(At().x, stoppedAt) << "the road is clear, but it has not looked yet";
    // Now 190 frames, about 3.17 s, from the start. Even a stop at the very end of the first
    // second is more than 2 s old.
    Frame(70);
    EXPECT_TRUE(vehicle->isMoving) << "it looks again once 2 s are up and drives on";
    EXPECT_GT(At().x, stoppedAt);
}

TEST_F(Road, WithTheCheckOffNothingStopsTheVehicle) {
    vehicle->SetFollowedPath(path);
    Obstacle(4);
    vehicle->StartMove(false);
    Frame(60 * 5);
    EXPECT_NEAR(At().x, 20, 1e-3f);
    EXPECT_LE(vehicle->checkObstaclesTimeout, 0.f) << "the 2 s wait is never used";
}

// The lamp blinks while a vehicle buyer is in the store, each count change restarting the
// blink lit, and goes dark when the last one leaves; it starts dark whoever is there.
TEST_F(Road, TheHelpLampBlinksWhileBuyersAreInAndStartsDark) {
    auto* clients = scene->CreateGameObject("ClientManager")->AddComponent<ClientManager>();
    auto* buyer = scene->CreateGameObject("Buyer")->AddComponent<StoreClient>();
    Frame();
    // Put straight into the list without raising the notice, so the lamp has a buyer to find but
    // has not been told of him.
    clients->vehicleClients.emplace_back(buyer);
    engine::GameObject* bulb = scene->CreateGameObject("Bulb");
    auto* renderer = bulb->AddComponent<engine::MeshRenderer>();
    auto* lamp = bulb->AddComponent<ClientsHelpNeedIndicator>();
    const engine::Color on{1, 0.5f, 0, 1}, off{0.2f, 0.2f, 0.2f, 1};
    lamp->enabledColor = on;
    lamp->disabledColor = off;
    lamp->material = engine::Material::Make(engine::Color::White());
    Frame();
    // Comparing red alone is enough, as the two colours differ there: 1 when lit and 0.2 when
    // dark.
    const auto shows = [&](const engine::Color& c) { return lamp->CurrentColor().r == c.r; };
    EXPECT_TRUE(shows(off)) << "dark at the start, though a buyer is in";
    EXPECT_FALSE(lamp->IsBlinking());
    // Colouring a shared material would recolour whatever else uses it, so the lamp must work on a
    // copy.
    EXPECT_NE(renderer->sharedMaterial(), lamp->material) << "a material of its own";

    ClientManager::VehicleClientsCountChanged.Raise();
    Frame();
    EXPECT_TRUE(lamp->IsBlinking());
    EXPECT_TRUE(shows(on));
    // With the frame above this makes 34 frames; the light changes every half second, so the first
    // change has passed.
    Frame(33);  // 0.57 s
    EXPECT_TRUE(shows(off));
    Frame(30);  // 1.07 s: lit again
    EXPECT_TRUE(shows(on));
    // 94 frames, about 1.57 s, which falls in the dark half between 1.5 and 2 s.
    Frame(30);  // dark again...
    EXPECT_TRUE(shows(off));
    // Without a restart the lamp would stay dark until 2 s, some 26 frames more, so being lit
    // after one frame proves that the blink began anew.
    ClientManager::VehicleClientsCountChanged.Raise();  // ...and a second buyer restarts it lit
    Frame();
    EXPECT_TRUE(shows(on));

    // Emptied before the notice is raised, because the notice carries no count and the lamp has to
    // find the list empty.
    clients->vehicleClients.clear();
    ClientManager::VehicleClientsCountChanged.Raise();
    Frame();
    EXPECT_FALSE(lamp->IsBlinking());
    EXPECT_TRUE(shows(off));
    Frame(60);
    EXPECT_TRUE(shows(off)) << "and stays dark";
}

}  // namespace
