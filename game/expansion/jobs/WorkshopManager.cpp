/*
 * Switches the workshop's scenery between closed and open, and places job vehicles on its lifts. A
 * spawn picks a lift and a model, either at random or from given indices, and PlaceVehicle then
 * builds the vehicle and records it in jobVehicles. That list decides which lifts are taken, so
 * each vehicle must enter through PlaceVehicle and leave through DestroyVehicle. Callers hold the
 * same shared record and hand it back to remove the vehicle.
 */
#include "game/expansion/jobs/WorkshopManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/random/Random.h"
#include "engine/tween/Tweens.h"
#include "game/expansion/jobs/JobVehicle.h"
#include "game/expansion/jobs/VehiclePoint.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::WorkshopManager)

void WorkshopManager::Configure(engine::Fields& f) {
    f("WorkshopCamera", WorkshopCamera)("defaultWall", defaultWall)("wallWithEnabledWorkshop", wallWithEnabledWorkshop)(
        "movingWorkshopDoors", movingWorkshopDoors)("movingWorkshopDoorsClosePosition",
                                                    movingWorkshopDoorsClosePosition)(
        "movingWorkshopDoorsOpenPosition", movingWorkshopDoorsOpenPosition)("mechanic", mechanic)(
        "workshopBanner", workshopBanner)("jobVehiclePoints", jobVehiclePoints)("jobVehicleModels", jobVehicleModels);
}

void WorkshopManager::SetWorkshopActiveInstant(bool value) {
    // Set before the scenery changes and regardless of which objects are assigned, since each of
    // them is optional.
    workshopIsActive = value;
    if (defaultWall) defaultWall->SetActive(!value);
    if (wallWithEnabledWorkshop) wallWithEnabledWorkshop->SetActive(value);
    if (movingWorkshopDoors)
        movingWorkshopDoors->transform()->SetLocalPosition(value ? movingWorkshopDoorsOpenPosition
                                                                 : movingWorkshopDoorsClosePosition);
    if (mechanic) mechanic->SetActive(value);
    if (workshopBanner) workshopBanner->SetActive(value);
}

engine::Sequence WorkshopManager::PlayShowWorkshopSequence() {
    auto sequence = engine::tween::NewSequence();
    // Callers get a usable sequence even without doors; it is simply empty.
    if (!movingWorkshopDoors) return sequence;
    engine::Transform* doors = movingWorkshopDoors->transform();
    // The doors are put in the closed position right away, before the sequence plays, so the
    // opening starts from there.
    doors->SetLocalPosition(movingWorkshopDoorsClosePosition);
    const engine::Vec3 open = movingWorkshopDoorsOpenPosition;
    // Captures a Ref, not a plain pointer, because the doors may be gone when the callback runs.
    // The move is a tween of its own, started by the callback.
    sequence.InsertCallback(0.f, [target = engine::Ref<engine::GameObject>(movingWorkshopDoors.get()), open] {
        if (target) engine::tween::DOLocalMove(target->transform(), open, doorsOpenTime);
    });
    return sequence;
}

// ---- job vehicles -------------------------------------------------------------------------------

bool WorkshopManager::IsPointTaken(const VehiclePoint* point) const {
    // Judged by the records and not by the lift's own jobVehicle field, so a vehicle merely
    // assigned to a lift does not count as occupying it.
    return std::any_of(jobVehicles.begin(), jobVehicles.end(),
                       [point](const auto& data) { return data && data->Point.get() == point; });
}

VehiclePoint* WorkshopManager::FindFreePoint(int& index) const {
    index = -1;
    // Each lift draws a key and the lifts are tried in the order of their keys.
    std::vector<std::pair<float, size_t>> order;
    // Every slot draws a key, even a taken or empty one, so the number of draws depends only on
    // the number of lifts. Keys 0.7, 0.2 and 0.5 give the order 1, 2, 0.
    for (size_t i = 0; i < jobVehiclePoints.size(); ++i) order.emplace_back(engine::Random::Simulation().Value(), i);
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [key, i] : order) {
        VehiclePoint* point = jobVehiclePoints[i].get();
        // Because taken lifts are skipped in a shuffled order, the choice among the free ones is
        // random too.
        if (!point || IsPointTaken(point)) continue;
        index = static_cast<int>(i);
        return point;
    }
    return nullptr;
}

engine::Prefab WorkshopManager::GetRandomVehicleModel(int& index) const {
    index = -1;
    // The empty prefab tests false, which is how SpawnRandomVehicleToJob notices that there are no
    // models.
    if (jobVehicleModels.empty()) return {};
    index = engine::Random::Simulation().Range(0, static_cast<int>(jobVehicleModels.size()));
    return jobVehicleModels[static_cast<size_t>(index)];
}

std::shared_ptr<WorkshopManager::JobVehicleData> WorkshopManager::PlaceVehicle(VehiclePoint* point,
                                                                               const engine::Prefab& model) {
    engine::GameObject* go =
        scene()->Instantiate(model, point->transform()->position(), point->transform()->rotation(), transform());
    // The model must carry a JobVehicle on its root object, since the lookup is made there.
    JobVehicle* vehicle = go ? go->GetComponent<JobVehicle>() : nullptr;
    if (!vehicle) {
        engine::Log::Error("WorkshopManager: the model {} is no job vehicle", model.name());
        // The object already exists in the scene at this point, so it has to be removed. Nothing
        // has been recorded yet and the lift stays free.
        if (go) engine::Destroy(go);
        return nullptr;
    }
    auto data = std::make_shared<JobVehicleData>(JobVehicleData{vehicle, point});
    // The vehicle is created under the manager and moves to the arm here. The arm is then set low
    // with the vehicle already attached, so both move together.
    point->SetVehicle(vehicle);
    point->SetPositionInstant(false);
    // From here on the lift counts as taken.
    jobVehicles.push_back(data);
    return data;
}

std::shared_ptr<WorkshopManager::JobVehicleData> WorkshopManager::SpawnRandomVehicleToJob(int& pointIndex,
                                                                                          int& vehicleIndex,
                                                                                          int& colorIndex) {
    // Both are reset before the search, so the exit for a missing lift leaves all three indices at
    // -1; FindFreePoint resets the third.
    colorIndex = -1;
    vehicleIndex = -1;
    VehiclePoint* point = FindFreePoint(pointIndex);
    if (!point) {
        engine::Log::Warning("WorkshopManager: no free lift for a job vehicle");
        return nullptr;
    }
    const engine::Prefab model = GetRandomVehicleModel(vehicleIndex);
    auto data = model ? PlaceVehicle(point, model) : nullptr;
    if (!data) {
        // A lift and perhaps a model were already chosen, so their indices are withdrawn to match
        // the missing vehicle.
        pointIndex = vehicleIndex = -1;
        return nullptr;
    }
    data->Vehicle->SetRandomBodyColor(colorIndex);
    return data;
}

// Places a known combination instead of drawing one, and takes the same kind of indices that the
// random spawn reports. A bad lift or model index, or a taken lift, gives null without a log
// entry.
std::shared_ptr<WorkshopManager::JobVehicleData> WorkshopManager::SpawnVehicleToJob(int pointIndex, int vehicleIndex,
                                                                                    int colorIndex) {
    // With 3 lifts, 0 to 2 pass while -1 and 3 fail. The sign is tested first because a negative
    // int turns into a huge number when cast to size_t.
    const auto within = [](int i, size_t n) { return i >= 0 && static_cast<size_t>(i) < n; };
    if (!within(pointIndex, jobVehiclePoints.size()) || !within(vehicleIndex, jobVehicleModels.size())) return nullptr;
    VehiclePoint* point = jobVehiclePoints[static_cast<size_t>(pointIndex)].get();
    if (!point || IsPointTaken(point)) return nullptr;
    auto data = PlaceVehicle(point, jobVehicleModels[static_cast<size_t>(vehicleIndex)]);
    // The colour index is not checked here, since a bad one only leaves the paint unchanged and is
    // no reason to refuse the vehicle.
    if (data) data->Vehicle->SetBodyColor(colorIndex);
    return data;
}

void WorkshopManager::DestroyVehicle(const std::shared_ptr<JobVehicleData>& data) {
    // Jobs created without a vehicle carry a null record, so a claim can pass one in.
    if (!data) return;
    if (data->Vehicle) engine::Destroy(data->Vehicle->gameObject());
    // The lift drops its link to the vehicle being destroyed.
    if (data->Point) data->Point->jobVehicle = nullptr;
    // Removing the record is what frees the lift for the next job. The caller's own shared pointer
    // keeps the record itself alive.
    jobVehicles.erase(std::remove(jobVehicles.begin(), jobVehicles.end(), data), jobVehicles.end());
}

}  // namespace game
