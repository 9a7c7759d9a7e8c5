/*
 * Creates people from look prefabs and returns their objects placed and parented. The dealing
 * overload of SpawnPerson draws a look from the bag and hands its index to the other overload,
 * which does the instantiating for customers and passers-by alike. The bag is filled in Awake and
 * again when a deal finds it empty. A failed spawn comes back as null, so callers must test the
 * result.
 */
#include "game/people/ClientSpawner.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/random/Random.h"
#include "game/people/WalkingClient.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::ClientSpawner)

void ClientSpawner::Configure(engine::Fields& f) {
    f("ClientTemplates", ClientTemplates)("ClientSpawnPoints", ClientSpawnPoints)(
        "CitizensSpawnPoints", CitizensSpawnPoints)("CitizensParent", CitizensParent)("ClientsParent", ClientsParent)(
        "ProhibitedClientTemplatesIndices", ProhibitedClientTemplatesIndices);
}

void ClientSpawner::Awake() { FillRandomizedClients(); }

void ClientSpawner::FillRandomizedClients() {
    std::vector<engine::Prefab> allowed;
    for (size_t i = 0; i < ClientTemplates.size(); ++i)
        if (std::find(ProhibitedClientTemplatesIndices.begin(), ProhibitedClientTemplatesIndices.end(),
                      static_cast<int>(i)) == ProhibitedClientTemplatesIndices.end())
            allowed.push_back(ClientTemplates[i]);
    // Draws without replacement: with looks 0 to 3 and 2 prohibited, the bag ends up holding 0, 1
    // and 3 in random order.
    while (!allowed.empty()) {
        const auto at = static_cast<size_t>(engine::Random::Simulation().Range(0, static_cast<int>(allowed.size())));
        randomizedClients.push_back(allowed[at]);
        allowed.erase(allowed.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

WalkingClient* ClientSpawner::SpawnPerson(const engine::GameObject* pos, int* npcIndex) {
    int none = -1;
    // A caller that passes null still gets a person; the index then goes into a local.
    int& index = npcIndex ? *npcIndex : none;
    index = -1;
    if (randomizedClients.empty()) FillRandomizedClients();
    if (randomizedClients.empty()) {
        // Every look prohibited, or none given: nobody can come.
        if (!reportedNoLooks_) engine::Log::Error("{}: no look to spawn a person with", gameObject()->name());
        // Logs the problem once, however often spawning is tried again.
        reportedNoLooks_ = true;
        return nullptr;
    }
    const auto at =
        static_cast<size_t>(engine::Random::Simulation().Range(0, static_cast<int>(randomizedClients.size())));
    // Taken as a copy, because the erase below removes the bag's own entry.
    const engine::Prefab look = randomizedClients[at];
    randomizedClients.erase(randomizedClients.begin() + static_cast<std::ptrdiff_t>(at));
    // The bag holds prefabs without their indices, so the index is found again by search; a look
    // listed twice reports its first position.
    index = static_cast<int>(std::find(ClientTemplates.begin(), ClientTemplates.end(), look) - ClientTemplates.begin());
    return SpawnPerson(pos, index);
}

WalkingClient* ClientSpawner::SpawnPerson(const engine::GameObject* pos, int npcIndex) {
    if (npcIndex < 0 || npcIndex >= static_cast<int>(ClientTemplates.size())) {
        engine::Log::Error("{}: no look {}", gameObject()->name(), npcIndex);
        return nullptr;
    }
    const engine::Prefab& look = ClientTemplates[static_cast<size_t>(npcIndex)];
    engine::GameObject* person =
        pos ? scene()->Instantiate(look, pos->transform()->position(), pos->transform()->rotation())
            : scene()->Instantiate(look);
    if (!person) return nullptr;
    auto* walker = person->GetComponent<WalkingClient>();
    if (!walker) {
        engine::Log::Error("{}: look {} has no walker", gameObject()->name(), look.name());
        // The walker is null on this path, so the caller sees the same result as for a prefab that
        // could not be instantiated.
        engine::Destroy(person);
    }
    return walker;
}

engine::GameObject* ClientSpawner::RandomClientPoint() const {
    if (ClientSpawnPoints.empty()) return nullptr;
    return ClientSpawnPoints[static_cast<size_t>(
                                 engine::Random::Simulation().Range(0, static_cast<int>(ClientSpawnPoints.size())))]
        .get();
}

engine::GameObject* ClientSpawner::Parented(WalkingClient* person, const engine::Ref<engine::GameObject>& parent) {
    if (!person) return nullptr;
    if (parent) person->transform()->SetParent(parent->transform(), true);
    return person->gameObject();
}

engine::GameObject* ClientSpawner::SpawnNextClient(int& npcIndex) {
    return Parented(SpawnPerson(RandomClientPoint(), &npcIndex), ClientsParent);
}

engine::GameObject* ClientSpawner::SpawnClient(int npcIndex) {
    return Parented(SpawnPerson(RandomClientPoint(), npcIndex), ClientsParent);
}

engine::GameObject* ClientSpawner::SpawnNextCitizen() {
    if (CitizensSpawnPoints.empty()) return nullptr;
    int npcIndex = -1;
    WalkingClient* person = SpawnPerson(CitizensSpawnPoints[0].get(), &npcIndex);
    engine::GameObject* go = Parented(person, CitizensParent);
    if (!person) return nullptr;
    // With two or more points this is [1]; with a single one 1 % 1 is 0 and the person's goal is
    // where it appeared. The empty list returned above, so the modulo has no zero divisor.
    const auto& end = CitizensSpawnPoints[1 % CitizensSpawnPoints.size()];
    person->GoToLinear(end ? end->transform()->position() : person->transform()->position());
    return go;
}

// Customers leave by a random customer spawn point. Null when there is none, which
// StoreClient::LeaveShop takes as nowhere to walk to.
engine::GameObject* ClientSpawner::GetLeaveTransform() const { return RandomClientPoint(); }

}  // namespace game
