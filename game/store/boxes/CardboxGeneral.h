#pragma once
// The base of every delivery box: a carried object with a lid, unit spots inside, and a
// product it reports to the box save, the warehouse and the store services.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "game/interaction/GrabbedObject.h"
#include "game/interaction/IOpenable.h"
#include "game/save/ProductType.h"
#include "game/store/boxes/ITrashable.h"

namespace engine {
class GameObject;
}

namespace game {

class CardboxAnimation;
class GeneralProduct;

class CardboxGeneral : public GrabbedObject, public IOpenable, public ITrashable {
    ENGINE_COMPONENT(CardboxGeneral)
public:
    static constexpr float trashTime = 0.2f;

    bool closed = true;
    // The lid's clips "Open" and "Close".
    engine::Ref<CardboxAnimation> Animation;
    // Points inside the box, one per unit; spot 0 also gives the units' default rotation.
    std::vector<engine::Ref<engine::GameObject>> spots;
    // The template this box was made from; a unit goes back only into its own model.
    engine::Prefab cardboxModel;

    void Configure(engine::Fields& f) override;
    CardboxGeneral* AsCardbox() override { return this; }
    // OPEN or CLOSE first, before what any carried object offers.
    std::vector<const ActionData*> GetAvailableActions(InteractionSystem* context) override;

    virtual void Init(const GeneralProduct* /*pd*/, int /*number*/) {}
    virtual game::ProductType GetProductType() const { return game::ProductType::StoreProduct; }
    virtual const GeneralProduct* GetProductData() const { return nullptr; }
    virtual int GetProductsNumber() const { return 0; }
    void Close() override;
    void Open() override;
    bool IsOpened() const override { return !closed; }
    virtual bool HasProducts() const { return false; }

    // In the player's hands.
    bool IsCarried() const;
    // Not carried and empty.
    bool CanBeTrashed() override;
    // Shrinks away and is destroyed; its colliders go at once so nothing counts it again.
    void TrashIt(engine::Transform* trashPoint) override;

    // The box is on its way out of the world (trashed, taken into the warehouse, its
    // furniture placed): it no longer counts as lying on the floor, so no save keeps it.
    bool IsLeavingFloor() const;
    void MarkLeavingFloor() { leavingFloor_ = true; }
    // Every collider of the box and its units goes at once.
    void RemoveColliders();

private:
    bool leavingFloor_ = false;
};

}  // namespace game
