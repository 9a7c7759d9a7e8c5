#pragma once
// What the mechanic and the parts door share: a box that touches either is taken in once,
// at the first contact of any of its colliders (or of a unit in it), out of the player's
// hands first when it is carried; one unit of it goes to the first job waiting for that
// part, and whatever the job does not take comes back as a new box of the same product at
// the return point. Each of the two says in its own way how it went.
#include "engine/core/Object.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class Cardbox;
class CardboxGeneral;
class GeneralProduct;

class WorkshopParts {
public:
    static constexpr float takeInTime = 0.15f;

    enum class AddCardboxToJobError { None = 0, EmptyCardbox = 1, NoJobsWithThisProductType = 2 };

    virtual ~WorkshopParts() = default;

    // Where a box with the rest of the parts comes back; clear of the drop-off colliders.
    engine::Ref<engine::GameObject> remainPartsCardboxSpawnPoint;

    // The box leaves the world: the carry ends first, then no collider of it can touch
    // anything again, and it shrinks away.
    void DestroyCardbox(Cardbox* box);
    // A unit for the first job waiting for the box's product; `remain` is what comes back.
    bool TryAddCardboxProductToAnyJob(const Cardbox* box, AddCardboxToJobError& error, int& remain);
    // A box of `partsCount` units of the product at the return point; none for no units.
    CardboxGeneral* SpawnRemainCardbox(int partsCount, const GeneralProduct* product);
    // None is out of range: it is no error.
    void ShowInfoOnError(AddCardboxToJobError error);
    virtual void ShowThanksForPartsInfo() = 0;
    virtual void ShowInfoOnEmptyCardbox() = 0;
    virtual void ShowInfoOnNoJobsWithThisProductType() = 0;

protected:
    // Takes in the box the collider belongs to and brings the rest back; false for
    // anything that is no goods box, or a box already on its way out of the world.
    bool HandInBox(engine::Collider* other);
    // Says how it went and gives the number of units to bring back.
    virtual int OnPartsHandedIn(bool added, AddCardboxToJobError error, int remain) = 0;
};

}  // namespace game
