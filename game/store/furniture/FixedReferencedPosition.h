#pragma once
// Makes a piece in placement mode follow the player's view: it floats ahead along the
// line of sight (nearer as the player looks down), turns its back to a wall it is aimed
// at when it hangs on walls, and settles on the floor, a flat surface or under the
// ceiling. The furniture manager adds it when moving starts and removes it at the end.
// Without an owner piece (a vehicle brought out of its box) it moves its own object:
// to the interaction system's placing hint, or, without one, ahead along the view at the
// distance and turn it had when it started, standing on the floor.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace game {

class Furniture;

class FixedReferencedPosition : public engine::Component {
    ENGINE_COMPONENT(FixedReferencedPosition)
public:
    // Down, then up: where the piece looks for something to stand on or hang from.
    static const std::array<engine::Vec3, 2> dirsToProbe;
    static constexpr engine::LayerMask WallMask = 1u << 12;
    static constexpr engine::LayerMask CeilingMask = 1u << 21;
    static constexpr engine::LayerMask FloorMask = 1u << 11;
    // A vehicle out of its box keeps at least this far beyond its own reach from the view.
    static constexpr float ownerlessClearance = 0.5f;

    std::array<engine::RaycastHit, 5> hitInfoBuffer{};
    float forwardDistance = 2;
    engine::Ref<Furniture> furniture;
    engine::Tween tw;
    engine::Vec3 ongoingRotation{0};
    float angleY = 0;

    // Detaches the piece, keeps its distance from `referTo` (the player body) and places it.
    void Initialize(engine::Transform* referTo, Furniture* owner);
    void UpdatePos();
    // A turn towards a wall ends at once where it was going.
    void CompleteTurn();
    // The target put on the surface below (x, 2, z) or under the one above it; left at its
    // own height when nothing of the piece's placing layers is within reach.
    engine::Vec3 StickToSomething(const engine::Vec3& target);

protected:
    void LateUpdate() override { UpdatePos(); }

private:
    // The view-distance rule for an object without an owner piece.
    void FollowView(engine::Transform* t);
    // The nearest of up to five hits that is not on the piece itself.
    bool RaycastOthers(const engine::Vec3& from, const engine::Vec3& dir, engine::LayerMask mask,
                       engine::RaycastHit& hit);
    engine::Transform* RayStart() const;

    // Taken on the first follow of an object without an owner piece.
    bool viewTaken_ = false;
    float yawOffset_ = 0;
};

}  // namespace game
