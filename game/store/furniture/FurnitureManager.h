#pragma once
// The furniture of the scene: the two catalogues and the notice of a placed piece.
#include <vector>

#include "engine/events/Event.h"
#include "game/core/Singleton.h"

namespace game {

class Furniture;
class FurnitureData;

class FurnitureManager : public Singleton<FurnitureManager> {
    ENGINE_COMPONENT(FurnitureManager)
public:
    std::vector<const FurnitureData*> AllFurnitureData;
    std::vector<const FurnitureData*> AllDecorationData;
    // The placed piece, and whether it came out of a box.
    engine::Event<Furniture*, bool> OnNewFurniturePlaced;

    // Furniture first, then decorations; none for an unknown id.
    const FurnitureData* GetFurnitureDataById(int id) const;
    // The saved furniture of the store, then a fresh walkable surface for it.
    void SpawnFurnitureObjects();

protected:
    void AwakeSingleton() override;
};

}  // namespace game
