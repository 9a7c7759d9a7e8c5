// Mirroring the scene into Bullet: colliders on their own become static (or trigger)
// objects, colliders under a Rigidbody become child shapes of that body's compound. Before
// each step and query only what moved since it was last read is read again; after a step
// the poses of the dynamic bodies are written back to their transforms.
#include <algorithm>
#include <cmath>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

namespace engine {

using namespace physics_detail;

namespace {

// The comparison is per axis and absolute, so float noise up to 1e-6 in a recomputed world scale
// does not force a shape to be rebuilt.
bool ScaleDiffers(const Vec3& a, const Vec3& b) { return glm::any(glm::greaterThan(glm::abs(a - b), Vec3(1e-6f))); }

// Bullet's damping is a fraction lost per second; the engine's drag is per step.
float DampingFromDrag(float drag) {
    // With a step of 0.02 s and drag 1, a body keeps 0.98 of its speed per step, which is 0.98^50
    // = 0.364 per second, so the damping is about 0.636. Bullet raises 1 - damping to the power of
    // the step and arrives at 0.98 again. Drag of 1/dt or more clamps keep to 0 and gives full
    // damping.
    const float dt = Time::fixedDeltaTime();
    const float keep = std::clamp(1.f - drag * dt, 0.f, 1.f);
    return std::clamp(1.f - std::pow(keep, 1.f / dt), 0.f, 1.f);
}

}  // namespace

// Scale, key, layer and mark are recorded before the shape is made, because SyncStandalone
// compares against them to decide what changed. If no shape comes back, the entry stays without an
// object and SyncStandalone tries again at each sync.
void PhysicsWorld::Impl::AddStandalone(Entry& e) {
    Collider* c = e.collider;
    e.scale = c->transform()->lossyScale();
    e.key = c->ShapeKey();
    e.layer = c->gameObject()->layer();
    e.seen = mark;
    e.child = -1;
    e.shape = c->CreateShape(e.scale);
    if (!e.shape) return;
    e.object = std::make_unique<btCollisionObject>();
    e.object->setCollisionShape(e.shape.get());
    e.object->setWorldTransform(Pose(c->WorldCenter(), c->WorldRotation()));
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    // A trigger still takes part in overlap tests, but Bullet does not push anything out of it.
    if (c->isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    e.object->setCollisionFlags(flags);
    e.object->setFriction(0.6f);
    // Bullet keeps this bare pointer, so the entry must stay at its address while the object is in
    // the world. The user index tells Resolve which type to cast it to, and the second index
    // carries the layer for LayerFilter.
    e.object->setUserPointer(&e);
    e.object->setUserIndex(static_cast<int>(ObjectKind::Collider));
    e.object->setUserIndex2(e.layer);
    // The mask leaves out the static group, so standalone colliders are not paired with each
    // other.
    world.addCollisionObject(e.object.get(), btBroadphaseProxy::StaticFilter,
                             btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
}

void PhysicsWorld::Impl::RemoveStandalone(Entry& e) {
    if (e.object) world.removeCollisionObject(e.object.get());
    e.object.reset();
    // With an owner set, the shape may be a child of that body's compound, and RemoveBody is the
    // one to free it.
    if (!e.owner) e.shape.reset();
}

// Teardown runs from the outside in: the body leaves the world, then goes itself, then the
// compound it pointed to, and last the child shapes the compound pointed to. Members keep their
// owner, so the next BuildBody finds them again.
void PhysicsWorld::Impl::RemoveBody(Body& b) {
    if (b.body) world.removeRigidBody(b.body.get());
    b.body.reset();
    b.compound.reset();
    for (Entry* m : b.members) {
        m->shape.reset();
        m->child = -1;
    }
    b.members.clear();
    b.rebuild = true;
}

void PhysicsWorld::Impl::BuildBody(Body& b) {
    RemoveBody(b);
    // RemoveBody has just set this flag, so it can only be cleared after that call.
    b.rebuild = false;
    Rigidbody* rb = b.rb;
    rb->propsChanged_ = false;
    const Transform* t = rb->transform();
    b.seen = mark;
    b.layer = rb->gameObject()->layer();
    const btTransform pose = Pose(t->position(), t->rotation());
    // Child shapes are placed relative to the body. With an unrotated body at x = 10 and a
    // collider centred at x = 12, the local pose is x = 2.
    const btTransform inv = pose.inverse();
    b.compound = std::make_unique<btCompoundShape>();
    for (Entry* e : order) {
        if (e->owner != rb) continue;
        Collider* c = e->collider;
        e->scale = c->transform()->lossyScale();
        e->key = c->ShapeKey();
        e->layer = c->gameObject()->layer();
        e->seen = mark;
        e->shape = c->CreateShape(e->scale);
        // A collider that yields no shape must not become a member, or later members would no
        // longer match their child index.
        if (!e->shape) continue;
        e->local = inv * Pose(c->WorldCenter(), c->WorldRotation());
        e->child = b.compound->getNumChildShapes();
        b.compound->addChildShape(e->local, e->shape.get());
        b.members.push_back(e);
        // Bullet reports a compound's hits by child index: members and children line up.
        ENGINE_ASSERT(e->child == static_cast<int>(b.members.size()) - 1);
    }
    if (b.members.empty()) {
        // A body without colliders has nothing to simulate.
        b.compound.reset();
        return;
    }
    // Bullet takes zero mass to mean that forces do not move the body, which is what a kinematic
    // one needs. Its inertia then stays zero too.
    const float mass = rb->isKinematic_ ? 0.f : rb->mass_;
    btVector3 inertia(0, 0, 0);
    if (mass > 0) b.compound->calculateLocalInertia(mass, inertia);
    // There is no motion state, so the body's own world transform is the pose that counts:
    // SyncBodyPose sets it and WriteBack reads it.
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, b.compound.get(), inertia);
    info.m_startWorldTransform = pose;
    info.m_friction = 0.6f;
    info.m_restitution = 0.f;
    info.m_linearDamping = DampingFromDrag(rb->drag_);
    info.m_angularDamping = DampingFromDrag(rb->angularDrag_);
    b.body = std::make_unique<btRigidBody>(info);
    btRigidBody& body = *b.body;
    if (rb->isKinematic_) {
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // A kinematic body is moved from outside, so it must not fall asleep while its transform
        // is still being driven.
        body.setActivationState(DISABLE_DEACTIVATION);
    }
    // This has to come before addRigidBody, which gives the world's gravity to dynamic bodies that
    // lack the flag.
    if (rb->isKinematic_ || !rb->useGravity_) {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
    const uint32_t k = rb->constraints_;
    // A factor of 0 cancels motion on its axis. FreezePositionY alone gives (1, 0, 1).
    body.setLinearFactor(btVector3(k & RigidbodyConstraints::FreezePositionX ? 0.f : 1.f,
                                   k & RigidbodyConstraints::FreezePositionY ? 0.f : 1.f,
                                   k & RigidbodyConstraints::FreezePositionZ ? 0.f : 1.f));
    body.setAngularFactor(btVector3(k & RigidbodyConstraints::FreezeRotationX ? 0.f : 1.f,
                                    k & RigidbodyConstraints::FreezeRotationY ? 0.f : 1.f,
                                    k & RigidbodyConstraints::FreezeRotationZ ? 0.f : 1.f));
    // Thrown boxes are small and fast: sweep them so they do not pass through walls.
    btVector3 lo, hi;
    b.compound->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 ext = hi - lo;
    const float smallest = std::min({ext.x(), ext.y(), ext.z()});
    // Both values follow from the thinnest side of the compound's box. At 0.5 the sweep starts
    // once a step moves the body more than 0.25, and uses a sphere of radius 0.2, which fits
    // inside that side.
    body.setCcdMotionThreshold(smallest * 0.5f);
    body.setCcdSweptSphereRadius(smallest * 0.4f);
    body.setUserPointer(&b);
    body.setUserIndex(static_cast<int>(ObjectKind::Body));
    body.setUserIndex2(b.layer);
    world.addRigidBody(b.body.get());
    // A new Bullet body starts at rest. Handing back the velocities that WriteBack stored keeps a
    // moving body going when a changed layer or shape forces a rebuild.
    if (!rb->isKinematic_) {
        body.setLinearVelocity(B(rb->velocity_));
        body.setAngularVelocity(B(rb->angularVelocity_));
    }
}

Rigidbody* PhysicsWorld::Impl::FindOwner(const Collider* c) {
    // Triggers and controllers stay on their own: neither may push a body's shape around.
    if (c->isTrigger || dynamic_cast<const CharacterController*>(c)) return nullptr;
    // The walk starts at the collider's own object and goes up, so the nearest registered
    // Rigidbody wins. One that is not registered is passed over.
    for (const Transform* t = c->transform(); t; t = t->parent())
        for (Rigidbody* rb : t->gameObject()->GetComponents<Rigidbody>())
            if (bodies.contains(rb)) return rb;
    return nullptr;
}

// Brings each entry's owner in line with the hierarchy. The old side is taken down before the
// owner changes, since RemoveStandalone frees the shape only while the entry has no owner. Bodies
// that gain or lose a collider are only marked here; Sync builds them afterwards, once however
// many colliders moved.
void PhysicsWorld::Impl::Reconcile() {
    structureDirty = false;
    for (Entry* e : order) {
        Rigidbody* owner = FindOwner(e->collider);
        if (owner != e->owner) {
            if (e->owner) {
                if (Body* b = BodyOf(e->owner)) RemoveBody(*b);
            } else {
                RemoveStandalone(*e);
            }
            e->owner = owner;
            ENGINE_ASSERT(!owner || BodyOf(owner));
            if (owner) BodyOf(owner)->rebuild = true;
            else AddStandalone(*e);
        } else if (!owner && !e->object) {
            // The entry had no owner and still has none, but has no Bullet object either, as after
            // registration or after its body was unregistered.
            AddStandalone(*e);
        }
    }
}

void PhysicsWorld::Impl::Sync() {
    // Only what moved since its pose was last taken is read again; the checks that
    // no transform tells of (trigger flips, shapes, layers, forces) run for all.
    mark = Transform::Mark();
    // Taking objects out and adding them again makes Bullet drop its kept pairs and ask
    // LayerFilter afresh.
    if (readdAll) {
        readdAll = false;
        for (Entry* e : order)
            if (!e->owner) {
                RemoveStandalone(*e);
                AddStandalone(*e);
            }
        for (Body* b : bodyOrder) b->rebuild = true;
    }
    // A collider that turned trigger, or moved under another body (or out from under
    // one), changes which Bullet object it belongs to: it waits for the new structure.
    deferred.clear();
    for (Entry* e : order) {
        Collider* c = e->collider;
        const bool moved = c->transform()->ChangedSince(e->seen);
        if (c->isTrigger != e->key.isTrigger || (moved && FindOwner(c) != e->owner)) {
            structureDirty = true;
            deferred.push_back(e);
        } else if (!e->owner) {
            SyncStandalone(*e, moved);
        }
    }
    if (structureDirty) {
        Reconcile();
        // A standalone collider whose trigger flag flipped keeps its null owner and its object, so
        // Reconcile passes over it. The changed key makes SyncStandalone replace the object here.
        for (Entry* e : deferred)
            if (!e->owner) SyncStandalone(*e, e->collider->transform()->ChangedSince(e->seen));
    }

    for (Body* b : bodyOrder) {
        Rigidbody* rb = b->rb;
        if (rb->propsChanged_ || rb->gameObject()->layer() != b->layer) b->rebuild = true;
        if (!b->rebuild) {
            for (Entry* m : b->members) {
                // Scale is built into the shape and cannot be followed by a new pose, so a change
                // means a rebuild. It is read only for members whose transform changed.
                if (m->collider->ShapeKey() != m->key ||
                    (m->collider->transform()->ChangedSince(m->seen) &&
                     ScaleDiffers(m->collider->transform()->lossyScale(), m->scale))) {
                    b->rebuild = true;
                    break;
                }
            }
        }
        if (b->rebuild) {
            BuildBody(*b);
        } else if (b->body) {
            const Transform* t = rb->transform();
            const bool bodyMoved = t->ChangedSince(b->seen);
            // A body at rest with its colliders where they were needs no pose at all.
            const bool memberMoved = std::any_of(b->members.begin(), b->members.end(), [](const Entry* m) {
                return m->collider->transform()->ChangedSince(m->seen);
            });
            if (bodyMoved || memberMoved) SyncBodyPose(*b, bodyMoved);
        }
        if (!b->body) continue;
        btRigidBody& body = *b->body;
        // Requests are applied after any rebuild, so they reach the body that will be stepped.
        // Velocities are set before impulses, which then add to them.
        if (!rb->isKinematic_) {
            if (rb->velocitySet_) body.setLinearVelocity(B(rb->velocity_));
            if (rb->angularVelocitySet_) body.setAngularVelocity(B(rb->angularVelocity_));
            if (rb->pendingForce_ != Vec3(0)) body.applyCentralForce(B(rb->pendingForce_));
            if (rb->pendingImpulse_ != Vec3(0)) body.applyCentralImpulse(B(rb->pendingImpulse_));
            if (rb->pendingTorque_ != Vec3(0)) body.applyTorque(B(rb->pendingTorque_));
            if (rb->pendingAngularImpulse_ != Vec3(0)) body.applyTorqueImpulse(B(rb->pendingAngularImpulse_));
            if (rb->wake_) body.activate(true);
        }
        // Queries sync as well, so several syncs can come before one step. Clearing the requests
        // keeps an impulse from being applied twice.
        rb->velocitySet_ = rb->angularVelocitySet_ = rb->wake_ = false;
        rb->pendingForce_ = rb->pendingImpulse_ = rb->pendingTorque_ = rb->pendingAngularImpulse_ = Vec3(0);
    }
}

void PhysicsWorld::Impl::SyncStandalone(Entry& e, bool moved) {
    Collider* c = e.collider;
    const bool reshape = c->ShapeKey() != e.key || c->gameObject()->layer() != e.layer ||
                         (moved && ScaleDiffers(c->transform()->lossyScale(), e.scale));
    // A new shape, layer or scale needs a fresh object. A mere move keeps the object and changes
    // its pose.
    if (reshape || !e.object) {
        RemoveStandalone(e);
        AddStandalone(e);
    } else if (moved) {
        e.seen = mark;
        e.object->setWorldTransform(Pose(c->WorldCenter(), c->WorldRotation()));
        // A query may follow at once without a step, so the broadphase box has to be brought up to
        // date here.
        world.updateSingleAabb(e.object.get());
    }
}

void PhysicsWorld::Impl::SyncBodyPose(Body& b, bool bodyMoved) {
    const Transform* t = b.rb->transform();
    const btTransform pose = Pose(t->position(), t->rotation());
    if (bodyMoved) {
        b.seen = mark;
        b.body->setWorldTransform(pose);
        // Bullet keeps a second pose for interpolation. It is set as well, so the old place does
        // not linger there.
        b.body->setInterpolationWorldTransform(pose);
        b.body->activate(true);
        world.updateSingleAabb(b.body.get());
    }
    const btTransform inv = pose.inverse();
    bool childMoved = false;
    for (Entry* m : b.members) {
        // When the body moves, its members' transforms change too, but their local poses usually
        // do not: a body going from x = 10 to 15 takes its collider from 12 to 17, and local x
        // stays 2. Comparing local poses spares the compound in that case.
        if (!m->collider->transform()->ChangedSince(m->seen)) continue;
        m->seen = mark;
        const btTransform local = inv * Pose(m->collider->WorldCenter(), m->collider->WorldRotation());
        // The lengths are squared, so 1e-10 stands for a shift of 1e-5. The stored pose is
        // replaced only when it is passed on, so slow drift adds up against it until it crosses
        // the limit.
        if ((local.getOrigin() - m->local.getOrigin()).length2() > 1e-10f ||
            (local.getRotation() - m->local.getRotation()).length2() > 1e-10f) {
            m->local = local;
            // Passing false puts off the compound's bounds, which are then recalculated once after
            // the loop.
            b.compound->updateChildTransform(m->child, local, false);
            childMoved = true;
        }
    }
    if (childMoved) {
        b.compound->recalculateLocalAabb();
        world.updateSingleAabb(b.body.get());
    }
}

void PhysicsWorld::Impl::WriteBack() {
    for (Body* b : bodyOrder) {
        // For a kinematic body the transform leads and Bullet follows, so nothing is written back.
        if (!b->body || b->rb->isKinematic_) continue;
        Rigidbody* rb = b->rb;
        const btRigidBody& body = *b->body;
        rb->sleeping_ = !body.isActive();
        rb->velocity_ = G(body.getLinearVelocity());
        rb->angularVelocity_ = G(body.getAngularVelocity());
        // A sleeping body's transform is left untouched, so it does not count as changed at the
        // next sync.
        if (rb->sleeping_) continue;
        const btTransform& t = body.getWorldTransform();
        rb->transform()->SetPositionAndRotation(G(t.getOrigin()), G(t.getRotation()));
        // The pose written here is Bullet's own: not a move to read back at the next sync.
        b->seen = Transform::Mark();
        for (Entry* m : b->members) m->seen = b->seen;
    }
}

}  // namespace engine
