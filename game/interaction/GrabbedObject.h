#pragma once
// An object the player can carry in the hand (delivery boxes) or move in placement mode
// (furniture): grabbing, throwing, the hold offset and the object's local bounds, and the
// hooks through which the interaction system asks a carried object to go on a shelf or
// to perform an action button.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/interaction/Interactable.h"

namespace engine {
class Collider;
class GameObject;
class MeshRenderer;
class Rigidbody;
}  // namespace engine

namespace game {

class CardboxGeneral;

class GrabbedObject : public Interactable {
    ENGINE_COMPONENT(GrabbedObject)
public:
    // A child point marking where the object is held.
    engine::Ref<engine::GameObject> GrabedPosition;
    bool grabbed = false;
    engine::Ref<engine::Rigidbody> rigid;
    float throwStrength = 200.f;
    engine::Ref<engine::Collider> _objectCollider;
    // Relative to the object's position, rounded to 4 places.
    engine::Bounds boundsInfo;
    engine::Ref<engine::MeshRenderer> mainRenderer;

    void Configure(engine::Fields& f) override;

    void OnInteractionAction(InteractionSystem* context) override;
    std::vector<const ActionData*> GetAvailableActions(InteractionSystem* context) override;
    bool CanBeInteracted(InteractionSystem* context) override;

    virtual void PlaceItem(Shelf* /*shelf*/) {}
    virtual void PerformAction(ActionType /*type*/) {}
    // Why placing on this shelf is refused; none when it is allowed.
    virtual std::optional<std::string> GetCanPlaceInfo(Shelf* /*shelf*/) { return std::nullopt; }
    // Releases the object with a push of throwStrength x dir; zero drops it in place.
    virtual void ThrowAway(const engine::Vec3& dir);

    void Grab(bool instantMove);
    engine::Vec3 GetGrabShift() const;
    void CalculateLocalBounds();
    void HandleCollider(bool isEnabled);

    // What the store's own kinds answer: furniture is placed rather than thrown, a
    // furniture box and a cupboard keep their layers while carried, and a delivery box
    // is one of the boxes the box code asks about.
    virtual bool IsFurniture() const { return false; }
    virtual void SetOnPlace() {}
    virtual bool IsCardboxFurniture() const { return false; }
    virtual bool KeepsLayersWhileCarried() const { return IsCardboxFurniture(); }
    virtual CardboxGeneral* AsCardbox() { return nullptr; }

protected:
    void Awake() override;
};

}  // namespace game
