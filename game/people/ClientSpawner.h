#pragma once
// Creates people: customers at the customer spawn points and passers-by walking along the
// street. Looks are dealt from a shuffled bag, so every allowed look comes once before
// any comes again.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
}

namespace game {

class WalkingClient;

class ClientSpawner : public engine::Component {
    ENGINE_COMPONENT(ClientSpawner)
public:
    // The looks; a look's index here is its NpcIndex.
    std::vector<engine::Prefab> ClientTemplates;
    std::vector<engine::Prefab> randomizedClients;
    std::vector<engine::Ref<engine::GameObject>> ClientSpawnPoints;
    // [0] is where passers-by appear, [1 modulo the count] where they walk to.
    std::vector<engine::Ref<engine::GameObject>> CitizensSpawnPoints;
    engine::Ref<engine::GameObject> CitizensParent;
    engine::Ref<engine::GameObject> ClientsParent;
    // Looks that never go into the bag (they can still be spawned by index).
    std::vector<int> ProhibitedClientTemplatesIndices;

    void Configure(engine::Fields& f) override;

    // Deals a look from the bag into *npcIndex; none (index -1) when no look is allowed.
    WalkingClient* SpawnPerson(const engine::GameObject* pos, int* npcIndex);
    WalkingClient* SpawnPerson(const engine::GameObject* pos, int npcIndex);
    engine::GameObject* SpawnNextClient(int& npcIndex);
    engine::GameObject* SpawnClient(int npcIndex);
    engine::GameObject* SpawnNextCitizen();
    engine::GameObject* GetLeaveTransform() const;

protected:
    void Awake() override;

private:
    void FillRandomizedClients();
    engine::GameObject* RandomClientPoint() const;
    engine::GameObject* Parented(WalkingClient* person, const engine::Ref<engine::GameObject>& parent);

    bool reportedNoLooks_ = false;
};

}  // namespace game
