#pragma once
// The furniture of the scene: the two catalogues the computer shows (furniture and
// decorations), the licence that unlocks each piece of furniture, the saved furniture
// rebuilt at start-up, a new piece out of its box in front of the player, and the start
// and end of moving a piece.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/catalogue/CatalogueTypes.h"
#include "game/core/Singleton.h"

namespace engine {
class GameObject;
}

namespace game {

class CardboxFurniture;
class Furniture;
class FurnitureData;
class GymMachineData;
struct DecorationDatabox;
struct ShelfDatabox;

class FurnitureManager : public Singleton<FurnitureManager> {
    ENGINE_COMPONENT(FurnitureManager)
public:
    // Both default to the catalogue's when the scene names none.
    std::vector<const FurnitureData*> AllFurnitureData;
    std::vector<const FurnitureData*> AllDecorationData;
    // How far in front of the player a new piece lands.
    float forwardDifference = 1.2f;
    // The placed piece, and whether it came out of a box.
    engine::Event<Furniture*, bool> OnNewFurniturePlaced;
    // The box whose piece is being placed (or was, last).
    engine::Ref<engine::GameObject> currentCardbox;
    engine::Ref<Furniture> SpawnedFurniture;
    bool hasNewFurniture = false;

    // "AllFurnitureData" and "AllDecorationData" name the entries by product id.
    void Configure(engine::Fields& f) override;
    // Links each piece of furniture to the licence of the goods it stores.
    void Init();
    // The saved cupboards and decorations, then one rebuild of the walkable surface.
    void SpawnFurnitureObjects();
    // The same without the rebuild.
    void SpawnInitialFurniture();
    // Furniture first, then decorations; none for an unknown id.
    const FurnitureData* GetFurnitureDataById(int id) const;
    // The gym manager's machine of that id; none without one. Nothing asks in this game.
    const GymMachineData* GetGymMachineDataById(int id) const;
    // The first furniture that stores this kind of goods; none when no furniture does.
    const FurnitureData* GetFurnitureByType(StorageType type) const;
    // A new piece out of an opened box: square to the room, jumping to the floor ahead of
    // the player and growing, in placement mode 0.4 s later. None (logged) when the model
    // makes no piece.
    engine::GameObject* SpawnFurnitureForPlacement(const FurnitureData* furniture, const engine::Vec3& pos,
                                                   CardboxFurniture* currentCard);
    void SetFurnitureMoving(Furniture* newF, bool newItem);
    void EndDragging(Furniture* furniture);

    // The yaw of a new piece for a player heading: the nearest multiple of 90, a half
    // going to the even neighbour.
    static float SquareYaw(float headingDegrees);

protected:
    void AwakeSingleton() override;

private:
    void SpawnCupboard(const ShelfDatabox& record);
    void SpawnDecoration(const DecorationDatabox& record);
    engine::Routine ScheduledStartMoving(engine::Ref<Furniture> piece);
};

}  // namespace game
