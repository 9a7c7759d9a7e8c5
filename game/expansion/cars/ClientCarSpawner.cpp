/*
 * Turns car templates into cars in the scene and holds references to them. A random pick goes
 * through SpawnClientCar, which adds a car to the list only once the instance proves to have a
 * ClientCar. Leaving the list and being destroyed are separate steps, so a car can be dropped from
 * the list while it still drives.
 */
#include "game/expansion/cars/ClientCarSpawner.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/random/Random.h"
#include "game/expansion/cars/ClientCar.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::ClientCarSpawner)

void ClientCarSpawner::Configure(engine::Fields& f) {
    f("carsModels", carsModels)("Colors", Colors)("SpawnParent", SpawnParent)("SpawnPoint", SpawnPoint);
}

ClientCar* ClientCarSpawner::SpawnRandomClientCar() {
    if (carsModels.empty()) {
        engine::Log::Error("client cars: no car template");
        return nullptr;
    }
    // The pick is used as an index without a check, so the upper bound must be exclusive: three
    // templates allow 0, 1 and 2.
    const int pick = engine::Random::Simulation().Range(0, static_cast<int>(carsModels.size()));
    return SpawnClientCar(carsModels[static_cast<size_t>(pick)]);
}

ClientCar* ClientCarSpawner::SpawnClientCar(const engine::Prefab& model) {
    // Without a spawn point the spawner's own place and rotation serve.
    const engine::Transform* at = SpawnPoint ? SpawnPoint->transform() : transform();
    engine::GameObject* go = model ? scene()->Instantiate(model, at->position(), at->rotation(),
                                                          SpawnParent ? SpawnParent->transform() : nullptr)
                                   : nullptr;
    ClientCar* car = go ? go->GetComponent<ClientCar>() : nullptr;
    if (!car) {
        engine::Log::Error("client cars: the template {} makes no car", model.name());
        // The instance is already in the scene by now; it has to go, or it would stay there with
        // nobody holding it.
        if (go) engine::Destroy(go);
        return nullptr;
    }
    clientCars.emplace_back(car);
    return car;
}

void ClientCarSpawner::RemoveClientCar(ClientCar* car) {
    // Empty references are swept out in the same pass, so even a call with null tidies the list.
    std::erase_if(clientCars, [car](const engine::Ref<ClientCar>& c) { return !c || c.get() == car; });
}

void ClientCarSpawner::DestroyClientCar(ClientCar* car) {
    RemoveClientCar(car);
    if (car) engine::Destroy(car->gameObject());
}

}  // namespace game
