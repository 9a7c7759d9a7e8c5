#pragma once
// Makes client cars from their templates at the spawn point and keeps the list of the cars
// that are coming or standing at their target; a car leaves the list when it starts to
// drive away and is destroyed at the end of its way out.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace game {

class ClientCar;

class ClientCarSpawner : public engine::Component {
    ENGINE_COMPONENT(ClientCarSpawner)
public:
    std::vector<engine::Prefab> carsModels;
    std::vector<engine::Color> Colors;
    engine::Ref<engine::GameObject> SpawnParent;
    engine::Ref<engine::GameObject> SpawnPoint;

    void Configure(engine::Fields& f) override;

    const std::vector<engine::Ref<ClientCar>>& ClientCars() const { return clientCars; }
    // None when there is no template, or the template makes no car.
    ClientCar* SpawnRandomClientCar();
    ClientCar* SpawnClientCar(const engine::Prefab& model);
    void RemoveClientCar(ClientCar* car);
    void DestroyClientCar(ClientCar* car);

private:
    std::vector<engine::Ref<ClientCar>> clientCars;
};

}  // namespace game
