#pragma once
// The workshop beside the store: a plain wall while it is shut; the wall with the workshop
// opening, its doors open, the mechanic and the banner once it is open. Its lifts carry the
// vehicles of accepted jobs, one vehicle a lift, made from the vehicle models it holds.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Sequence.h"
#include "game/core/Singleton.h"

namespace engine {
class GameObject;
}

namespace game {

class JobVehicle;
class VehiclePoint;

class WorkshopManager : public Singleton<WorkshopManager> {
    ENGINE_COMPONENT(WorkshopManager)
public:
    static constexpr float doorsOpenTime = 1.f;

    // A job's vehicle and the lift it stands on; the workshop owns the vehicle's object.
    struct JobVehicleData {
        engine::Ref<JobVehicle> Vehicle;
        engine::Ref<VehiclePoint> Point;
    };

    bool workshopIsActive = false;
    // Hidden normally; shown during the opening show.
    engine::Ref<engine::GameObject> WorkshopCamera;
    engine::Ref<engine::GameObject> defaultWall;
    engine::Ref<engine::GameObject> wallWithEnabledWorkshop;
    engine::Ref<engine::GameObject> movingWorkshopDoors;
    engine::Vec3 movingWorkshopDoorsClosePosition{0};
    engine::Vec3 movingWorkshopDoorsOpenPosition{0};
    engine::Ref<engine::GameObject> mechanic;
    engine::Ref<engine::GameObject> workshopBanner;
    std::vector<engine::Ref<VehiclePoint>> jobVehiclePoints;
    std::vector<engine::Prefab> jobVehicleModels;
    std::vector<std::shared_ptr<JobVehicleData>> jobVehicles;

    void Configure(engine::Fields& f) override;

    void SetWorkshopActiveInstant(bool value);
    bool IsWorkshopActive() const { return workshopIsActive; }
    // The doors from closed to open over a second.
    engine::Sequence PlayShowWorkshopSequence();

    // A random model with a random paint on a random free lift, its arm down; none (and
    // every index -1) when no lift is free or there is no model.
    std::shared_ptr<JobVehicleData> SpawnRandomVehicleToJob(int& pointIndex, int& vehicleIndex, int& colorIndex);
    // The same with the lift, model and paint given; none when one of them does not exist
    // or the lift is taken.
    std::shared_ptr<JobVehicleData> SpawnVehicleToJob(int pointIndex, int vehicleIndex, int colorIndex);
    // A lift no job vehicle stands on, picked at random; none (index -1) when all are taken.
    VehiclePoint* FindFreePoint(int& index) const;
    engine::Prefab GetRandomVehicleModel(int& index) const;
    void DestroyVehicle(const std::shared_ptr<JobVehicleData>& data);

private:
    bool IsPointTaken(const VehiclePoint* point) const;
    std::shared_ptr<JobVehicleData> PlaceVehicle(VehiclePoint* point, const engine::Prefab& model);
};

}  // namespace game
