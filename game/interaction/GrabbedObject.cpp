/*
 * Switches an object between lying in the world and being carried. Grab turns off its collider and
 * physics and then hands it to the interaction system, which attaches it to the hand; ThrowAway
 * turns them on again and pushes the object. The bounds are measured once on Awake and kept in
 * boundsInfo.
 */
#include "game/interaction/GrabbedObject.h"

#include <glm/geometric.hpp>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/MyExtensions.h"
#include "game/interaction/InteractionSystem.h"

namespace game {

void GrabbedObject::Configure(engine::Fields& f) {
    Interactable::Configure(f);
    f("GrabedPosition", GrabedPosition)("throwStrength", throwStrength)("mainRenderer", mainRenderer);
}

void GrabbedObject::Awake() { CalculateLocalBounds(); }

void GrabbedObject::OnInteractionAction(InteractionSystem*) {
    if (!grabbed) Grab(false);
}

std::vector<const ActionData*> GrabbedObject::GetAvailableActions(InteractionSystem* context) {
    std::vector<const ActionData*> list;
    if (grabbed && context) list.push_back(context->GetAction(ActionType::THROW));
    return list;
}

// The hands must be empty, whatever the base class answers.
bool GrabbedObject::CanBeInteracted(InteractionSystem* context) {
    return Interactable::CanBeInteracted(context) && !(context && context->CurrentGrabbedObject);
}

void GrabbedObject::Grab(bool instantMove) {
    // The physics is stilled before the interaction system takes the object, so that neither
    // gravity nor a collision disturbs the carry.
    HandleCollider(false);
    rigid = GetComponent<engine::Rigidbody>();
    if (rigid) {
        rigid->SetIsKinematic(true);
        rigid->SetUseGravity(false);
    }
    grabbed = true;
    ReadyForInteraction = false;
    CanInteract = false;
    if (InteractionSystem* system = InteractionSystem::Instance()) system->GrabObject(this, true, instantMove);
}

void GrabbedObject::ThrowAway(const engine::Vec3& dir) {
    HandleCollider(true);
    grabbed = false;
    CanInteract = true;
    // An object that had no body when grabbed gets one here, since without it there would be
    // nothing to push.
    engine::Rigidbody* body = rigid.get();
    if (!body) body = GetComponent<engine::Rigidbody>();
    if (!body) body = gameObject()->AddComponent<engine::Rigidbody>();
    rigid = body;
    body->SetIsKinematic(false);
    body->SetUseGravity(true);
    body->AddForce(throwStrength * dir, engine::ForceMode::Force);
}

// The offset that brings the holding point, and not the object's origin, to the hand: for a direct
// child at (0, 0.3, 0) the result is (0, -0.3, 0). A point within 0.00001 of the origin counts as
// no offset.
engine::Vec3 GrabbedObject::GetGrabShift() const {
    if (!GrabedPosition) return engine::Vec3{0};
    const engine::Transform* point = GrabedPosition->transform();
    const engine::Vec3 d = point->position() - transform()->position();
    if (glm::dot(d, d) < 1e-10f) return engine::Vec3{0};
    return -point->localPosition();
}

// The object is moved to the world origin for the measurement and put back at the end. Its
// rotation and scale stay, so they are part of the result.
void GrabbedObject::CalculateLocalBounds() {
    engine::Transform* t = transform();
    const engine::Vec3 remembered = t->position();
    t->SetPosition(engine::Vec3{0});
    // The box starts as a point at the object's position, which therefore is always inside: a mesh
    // from x 0.5 to 1.5 gives 0 to 1.5, centre 0.75.
    engine::Bounds box{t->position(), engine::Vec3{0}};
    auto enclose = [&box](const engine::Bounds& b) {
        box.Encapsulate(b.min());
        box.Encapsulate(b.max());
    };
    if (mainRenderer) {
        enclose(mainRenderer->bounds());
    } else {
        for (engine::MeshRenderer* r : gameObject()->GetComponentsInChildren<engine::MeshRenderer>())
            if (r->enabled()) enclose(r->bounds());
    }
    boundsInfo.center = MyExtensions::RoundToPlaces(box.center - t->position(), 4);
    boundsInfo.extents = MyExtensions::RoundToPlaces(box.extents, 4);
    t->SetPosition(remembered);
}

void GrabbedObject::HandleCollider(bool isEnabled) {
    // Looked up once and then kept; later calls switch the same collider.
    if (!_objectCollider) _objectCollider = gameObject()->GetComponentInChildren<engine::Collider>(true);
    if (_objectCollider) _objectCollider->SetEnabled(isEnabled);
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::GrabbedObject)
