// The client cars' content in the game scene: the manager, the spawner and its car
// templates, the trucks' templates, the lamp in the store, and the ways each pump, cistern
// and bay leads its vehicles along, from the road and back to it.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/spline/SplineComputer.h"
#include "game/expansion/cars/ClientsHelpNeedIndicator.h"
#include "game/expansion/fuel/FuelFiller.h"
#include "game/expansion/supplies/Tanker.h"
#include "CarsFixture.h"

using namespace game;

namespace {

using CarContent = CarsFixture;

// On the road's carriageway, off the pavement.
bool OnTheRoad(const engine::Vec3& p) { return p.z > 10.5f && p.z < 16.5f; }

// All ways are gathered into one list first and then held to the same rules. The " in" or " out"
// at the end of each name is not just for messages: it decides which end of the way is checked.
TEST_F(CarContent, EveryWayStartsAndEndsOnTheRoadAndEveryPumpFuelHasACistern) {
    std::vector<std::pair<std::string, engine::SplineComputer*>> ways;
    for (const auto& pump : Pumps().GetGasPumps()) {
        ways.push_back({pump->gameObject()->name() + " in", pump->InSpline.get()});
        ways.push_back({pump->gameObject()->name() + " out", pump->OutSpline.get()});
        for (const FuelType* fuel : pump->FuelTypes)
            EXPECT_TRUE(Cisterns().FindCisternWithFuelType(fuel)) << pump->gameObject()->name();
    }
    for (const auto& cistern : Cisterns().fuelCisterns) {
        ways.push_back({cistern->gameObject()->name() + " in", cistern->InTankerPath.get()});
        ways.push_back({cistern->gameObject()->name() + " out", cistern->OutTankerPath.get()});
    }
    for (const auto& bay : Bays().washingStations) {
        ways.push_back({"bay in", bay->InSpline.get()});
        ways.push_back({"bay out", bay->OutSpline.get()});
    }
    // Two pumps, two cisterns and one bay with two ways each make 10. A place added to the scene
    // changes this number.
    ASSERT_EQ(ways.size(), 2u * (2 + 2 + 1));
    for (const auto& [name, way] : ways) {
        ASSERT_TRUE(way) << name;
        EXPECT_GE(way->PointCount(), 2) << name;
        // A way in must begin on the road, so its start at 0 is evaluated; a way out must end
        // there, so its end at 1 is.
        const bool in = name.ends_with(" in");
        EXPECT_TRUE(OnTheRoad(way->Evaluate(in ? 0 : 1).position)) << name << " joins the road";
        // Vehicles appear and vanish at these ends, so they must lie more than 40 units to either
        // side.
        EXPECT_GT(std::abs(way->Evaluate(in ? 0 : 1).position.x), 40.f) << name << " starts or ends out of sight";
    }
}

TEST_F(CarContent, TheCarsAndTrucksAreWholeAndDoNotStopForThemselves) {
    ASSERT_EQ(CarSpawner().carsModels.size(), 2u);
    EXPECT_FALSE(CarSpawner().Colors.empty());
    // This is a copy, so adding the two trucks leaves the spawner's own list of two cars
    // unchanged.
    std::vector<engine::Prefab> models = CarSpawner().carsModels;
    models.push_back(Trucks().tankerModel);
    models.push_back(Trucks().washingStationFillerModel);
    for (const engine::Prefab& model : models) {
        // The spot at z -60 is far from the road, so anything found in the box ahead should be the
        // vehicle's own colliders.
        engine::GameObject* go = scene->Instantiate(model, {0, 0, -60}, engine::Quat(1, 0, 0, 0));
        ASSERT_TRUE(go) << model.name();
        auto* vehicle = go->GetComponent<systems::Vehicle>();
        ASSERT_TRUE(vehicle) << model.name();
        EXPECT_TRUE(vehicle->splineFollower) << model.name();
        // With an empty mask the box would find nothing at all, and the obstacle check below would
        // pass without proving anything.
        EXPECT_NE(vehicle->obstaclesMask, 0u) << model.name();
        Frames(2);
        EXPECT_FALSE(vehicle->ObstacleAhead()) << model.name() << "'s box ahead holds its own colliders";
        // Client cars need a body, a filler with its flap, camera and pistols, and a point for the
        // driver. A model without a ClientCar must be a truck and carry a Tanker.
        if (auto* car = go->GetComponent<ClientCar>()) {
            EXPECT_TRUE(car->BodyRenderer()) << model.name();
            EXPECT_TRUE(car->fuelFiller && car->fuelFiller->flap && car->fuelFiller->camera) << model.name();
            EXPECT_FALSE(car->fuelFiller->pistols.empty()) << model.name();
            EXPECT_TRUE(car->getInOutPoint) << model.name();
            car->SetIsDirty(true);
            EXPECT_TRUE(car->IsDirty());
        } else {
            EXPECT_TRUE(go->GetComponent<Tanker>()) << model.name();
        }
        // Each vehicle is removed before the next one takes the same spot, where it could be met
        // as an obstacle.
        engine::Destroy(go);
    }
}

TEST_F(CarContent, TheLampHangsInTheStoreAndIsDarkAtTheStart) {
    auto* lamp = scene->FindObjectOfType<ClientsHelpNeedIndicator>();
    ASSERT_TRUE(lamp);
    const engine::Vec3 at = lamp->transform()->position();
    EXPECT_TRUE(std::abs(at.x) < 6 && at.z < 6 && at.z > -18 && at.y < 3.2f) << "inside the store";
    EXPECT_FALSE(lamp->IsBlinking());
    // Only the red channel is compared, so a lamp that differs from its disabled color in green or
    // blue alone would pass.
    EXPECT_FLOAT_EQ(lamp->CurrentColor().r, lamp->disabledColor.r);
}

}  // namespace
