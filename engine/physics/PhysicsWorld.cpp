// The physics world: one Bullet dynamics world per scene, the layer matrix, registration
// and the step. Mirroring, notices and queries live beside it (PhysicsMirror.cpp,
// PhysicsEvents.cpp, PhysicsQueries.cpp), over the shared inside in PhysicsWorldImpl.h.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using namespace physics_detail;

bool PhysicsWorld::Impl::LayerFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    // Each side's group must be in the other's mask. This is where two static objects are turned
    // away, before the layers are looked at.
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
        return false;
    const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    // The layers come from the second user index, which AddStandalone and BuildBody fill in. They
    // are copies, so a changed layer takes effect only once a sync has replaced the object.
    return impl->LayersCollide(a->getUserIndex2(), b->getUserIndex2());
}

// Every layer collides with every other at the start. Bullet keeps bare pointers to the filter and
// the drawer, and the filter points back here, so this object must stay where it was created.
PhysicsWorld::Impl::Impl() {
    matrix.fill(Layers::All);
    filter.impl = this;
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(btVector3(0, -9.81f, 0));
    world.setDebugDrawer(&drawer);
}

PhysicsWorld::Impl::~Impl() {
    // Bodies go first and free their members' shapes. Owned entries then have nothing left to take
    // out, and the second loop clears the standalone ones.
    for (Body* b : bodyOrder) RemoveBody(*b);
    for (Entry* e : order) RemoveStandalone(*e);
}

bool PhysicsWorld::Impl::LayersCollide(int a, int b) const {
    // A layer out of range collides with everything; Bullet's default user index of -1 falls under
    // this too.
    if (a < 0 || a >= Layers::Count || b < 0 || b >= Layers::Count) return true;
    // Only a's row is read, which works because IgnoreLayerCollision changes both rows together.
    return (matrix[static_cast<size_t>(a)] & Layers::Bit(b)) != 0;
}

PhysicsWorld::Impl::Body* PhysicsWorld::Impl::BodyOf(Rigidbody* rb) {
    auto it = bodies.find(rb);
    return it == bodies.end() ? nullptr : it->second.get();
}

// Turns a Bullet object back into the collider it stands for. The user index must be checked
// before the pointer is cast, and an object of neither kind, such as a query's probe, gives null.
Collider* PhysicsWorld::Impl::Resolve(const btCollisionObject* o, int child) const {
    if (!o) return nullptr;
    if (o->getUserIndex() == static_cast<int>(ObjectKind::Collider)) {
        const auto* e = static_cast<const Entry*>(o->getUserPointer());
        ENGINE_ASSERT(entries.contains(e->collider) && entries.at(e->collider).get() == e);
        return e->collider;
    }
    if (o->getUserIndex() == static_cast<int>(ObjectKind::Body)) {
        const auto* b = static_cast<const Body*>(o->getUserPointer());
        if (b->members.empty()) return nullptr;
        if (child >= 0 && child < static_cast<int>(b->members.size()))
            return b->members[static_cast<size_t>(child)]->collider;
        // Without a usable child index, the first member stands for the whole body.
        return b->members.front()->collider;
    }
    return nullptr;
}

// The kept pairs hold raw collider pointers, so they must go before the collider does. No exit
// notice is given here.
void PhysicsWorld::Impl::Purge(Collider* c) {
    std::erase_if(contacts, [c](const auto& kv) { return kv.first.first == c || kv.first.second == c; });
    std::erase_if(triggers, [c](const Pair& p) { return p.first == c || p.second == c; });
}

// ---- PhysicsWorld ------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Scene&) : impl_(std::make_unique<Impl>()) {}
// Defined here because destroying the unique_ptr needs the complete Impl type.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::OnFixedStep(Scene&, float fixedDelta) {
    if (autoSimulation_) Simulate(fixedDelta);
}

// The order matters: the scene goes into Bullet, Bullet moves, and the poses come back before
// contacts are collected and passed on, so transforms already hold the new state by then.
void PhysicsWorld::Simulate(float step) {
    if (!(step > 0)) return;
    Impl& m = *impl_;
    m.Sync();
    // Zero substeps make Bullet advance once by exactly this step, with no splitting or leftover
    // time of its own.
    m.world.stepSimulation(step, 0);
    m.WriteBack();
    auto triggers = m.CollectTriggers();
    auto contacts = m.CollectContacts();
    m.Dispatch(triggers, contacts);
}

void PhysicsWorld::SyncTransforms() { impl_->Sync(); }

Vec3 PhysicsWorld::gravity() const { return G(impl_->world.getGravity()); }
void PhysicsWorld::SetGravity(const Vec3& g) {
    impl_->world.setGravity(B(g));
    // The rebuild waits for the next sync, while gravity() gives the new value at once.
    for (Impl::Body* b : impl_->bodyOrder) b->rebuild = true;  // bodies copy gravity when added
}

void PhysicsWorld::OnRender(Scene&) {
    if (debugDraw_) impl_->world.debugDrawWorld();
}

void PhysicsWorld::OnComponentRemoved(Component* c) {
    if (auto* col = dynamic_cast<Collider*>(c)) Unregister(col);
    else if (auto* rb = dynamic_cast<Rigidbody*>(c)) Unregister(rb);
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= Layers::Count || b < 0 || b >= Layers::Count) return;
    auto& m = impl_->matrix;
    if (ignore) {
        // The matrix is kept symmetric: for layers 2 and 5, bit 5 changes in row 2 and bit 2 in
        // row 5.
        m[static_cast<size_t>(a)] &= ~Layers::Bit(b);
        m[static_cast<size_t>(b)] &= ~Layers::Bit(a);
    } else {
        m[static_cast<size_t>(a)] |= Layers::Bit(b);
        m[static_cast<size_t>(b)] |= Layers::Bit(a);
    }
    // Pairs Bullet already keeps were filtered under the old matrix.
    impl_->readdAll = true;
}

// A layer out of range counts as not ignored, in line with LayersCollide.
bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const { return !impl_->LayersCollide(a, b); }

LayerMask PhysicsWorld::CollisionMask(int layer) const {
    if (layer < 0 || layer >= Layers::Count) return Layers::All;
    return impl_->matrix[static_cast<size_t>(layer)];
}

// Nothing enters Bullet yet; the dirty flag leaves that to the next sync. The map owns the entry
// on the heap, so the pointers in order and in Bullet stay valid when the map grows. Registering
// twice has no effect.
void PhysicsWorld::Register(Collider* c) {
    Impl& m = *impl_;
    if (m.entries.contains(c)) return;
    auto e = std::make_unique<Impl::Entry>();
    e->collider = c;
    m.order.push_back(e.get());
    m.entries.emplace(c, std::move(e));
    m.structureDirty = true;
}

void PhysicsWorld::Unregister(Collider* c) {
    Impl& m = *impl_;
    auto it = m.entries.find(c);
    if (it == m.entries.end()) return;
    Impl::Entry* e = it->second.get();
    ENGINE_ASSERT(std::count(m.order.begin(), m.order.end(), e) == 1);
    if (e->owner) {
        // The body's compound points at this collider's shape: take the body down now.
        if (Impl::Body* b = m.BodyOf(e->owner)) m.RemoveBody(*b);
    } else {
        m.RemoveStandalone(*e);
    }
    m.Purge(c);
    m.order.erase(std::remove(m.order.begin(), m.order.end(), e), m.order.end());
    // This destroys the entry, so it comes after Bullet, the pairs and the order list have let go
    // of it.
    m.entries.erase(it);
    m.structureDirty = true;
}

void PhysicsWorld::Register(Rigidbody* rb) {
    Impl& m = *impl_;
    if (m.bodies.contains(rb)) return;
    auto b = std::make_unique<Impl::Body>();
    b->rb = rb;
    m.bodyOrder.push_back(b.get());
    m.bodies.emplace(rb, std::move(b));
    m.structureDirty = true;
}

void PhysicsWorld::Unregister(Rigidbody* rb) {
    Impl& m = *impl_;
    auto it = m.bodies.find(rb);
    if (it == m.bodies.end()) return;
    Impl::Body* b = it->second.get();
    ENGINE_ASSERT(std::count(m.bodyOrder.begin(), m.bodyOrder.end(), b) == 1);
    m.RemoveBody(*b);
    // The owner must be cleared now, since the pointer would otherwise outlive the registration
    // and Reconcile would compare against it.
    for (Impl::Entry* e : m.order)
        if (e->owner == rb) e->owner = nullptr;  // standalone again at the next sync
    m.bodyOrder.erase(std::remove(m.bodyOrder.begin(), m.bodyOrder.end(), b), m.bodyOrder.end());
    m.bodies.erase(it);
    m.structureDirty = true;
}

// A body counts as one object however many colliders it has, and colliders or bodies without a
// Bullet object are not counted.
int PhysicsWorld::ObjectCount() const { return impl_->world.getNumCollisionObjects(); }

}  // namespace engine
