#pragma once
// The furniture of the scene: the two catalogues and the notice of a placed piece.
#include <vector>

#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "game/catalogue/CatalogueTypes.h"
#include "game/core/Singleton.h"

namespace game {

class CardboxFurniture;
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
    // The first furniture that stores this kind of goods; none when no furniture does.
    const FurnitureData* GetFurnitureByType(StorageType type) const;
    // A new piece out of its box, in front of the player to be placed; none (logged) when
    // its model makes no piece. The box goes once the piece is placed.
    Furniture* SpawnFurnitureForPlacement(const FurnitureData* data, const engine::Vec3& position, CardboxFurniture* box);
    // The saved furniture of the store, then a fresh walkable surface for it.
    void SpawnFurnitureObjects();

protected:
    void AwakeSingleton() override;
};

}  // namespace game
