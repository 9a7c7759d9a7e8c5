#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <unordered_map>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr int kKindCollider = 1;
constexpr int kKindBody = 2;
// Bullet keeps contact points a little before touching; a contact counts from here.
constexpr float kTouchDistance = 0.005f;
// Bullet needs finite rays and sweeps.
constexpr float kMaxQueryDistance = 1e5f;

btVector3 B(const Vec3& v) { return {v.x, v.y, v.z}; }
Vec3 G(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion B(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
Quat G(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
btTransform Pose(const Vec3& p, const Quat& q) { return btTransform(B(q), B(p)); }

bool Under(const Transform* t, const Transform* root) {
    if (!root) return false;
    for (; t; t = t->parent())
        if (t == root) return true;
    return false;
}

bool ScaleDiffers(const Vec3& a, const Vec3& b) { return glm::any(glm::greaterThan(glm::abs(a - b), Vec3(1e-6f))); }

// Bullet's damping is a fraction lost per second; the engine's drag is per step.
float DampingFromDrag(float drag) {
    const float dt = Time::fixedDeltaTime();
    const float keep = std::clamp(1.f - drag * dt, 0.f, 1.f);
    return std::clamp(1.f - std::pow(keep, 1.f / dt), 0.f, 1.f);
}

class LineDrawer : public btIDebugDraw {
public:
    void drawLine(const btVector3& from, const btVector3& to, const btVector3& color) override {
        Debug::DrawLine(G(from), G(to), Color(color.x(), color.y(), color.z(), 1.f));
    }
    void drawContactPoint(const btVector3&, const btVector3&, btScalar, int, const btVector3&) override {}
    void reportErrorWarning(const char* warning) override { Log::Warning("physics: {}", warning); }
    void draw3dText(const btVector3&, const char*) override {}
    void setDebugMode(int mode) override { mode_ = mode; }
    int getDebugMode() const override { return mode_; }

private:
    int mode_ = DBG_DrawWireframe;
};

}  // namespace

struct PhysicsWorld::Impl {
    struct Entry {
        Collider* collider = nullptr;
        Rigidbody* owner = nullptr;  // set while the collider is part of a body
        std::unique_ptr<btCollisionShape> shape;
        std::unique_ptr<btCollisionObject> object;  // standalone colliders only
        std::array<float, 8> key{};
        Vec3 scale{1};
        uint64_t seen = 0;  // the transform mark its pose was last taken at
        int layer = 0;
        int child = -1;
        btTransform local = btTransform::getIdentity();
    };
    struct Body {
        Rigidbody* rb = nullptr;
        std::unique_ptr<btCompoundShape> compound;
        std::unique_ptr<btRigidBody> body;
        std::vector<Entry*> members;
        bool rebuild = true;
        uint64_t seen = 0;
        int layer = 0;
    };
    struct ContactInfo {
        Vec3 point{0}, normal{0}, relativeVelocity{0};  // normal and velocity as seen by the first
        float impulse = 0;
    };
    using Pair = std::pair<Collider*, Collider*>;

    struct LayerFilter : btOverlapFilterCallback {
        const Impl* impl = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
                !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
                return false;
            const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
            const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
            return impl->LayersCollide(a->getUserIndex2(), b->getUserIndex2());
        }
    };

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    LayerFilter filter;
    LineDrawer drawer;

    std::array<LayerMask, Layers::Count> matrix;
    std::unordered_map<Collider*, std::unique_ptr<Entry>> entries;
    std::vector<Entry*> order;
    std::unordered_map<Rigidbody*, std::unique_ptr<Body>> bodies;
    std::vector<Body*> bodyOrder;
    bool structureDirty = true;
    bool readdAll = false;
    std::map<Pair, ContactInfo> contacts;
    std::set<Pair> triggers;       // (trigger, other)
    uint64_t mark = 0;             // the transform mark of the sync under way
    std::vector<Entry*> deferred;  // scratch for Sync

    Impl() {
        matrix.fill(Layers::All);
        filter.impl = this;
        world.getPairCache()->setOverlapFilterCallback(&filter);
        world.setGravity(btVector3(0, -9.81f, 0));
        world.setDebugDrawer(&drawer);
    }

    ~Impl() {
        for (Body* b : bodyOrder) RemoveBody(*b);
        for (Entry* e : order) RemoveStandalone(*e);
    }

    bool LayersCollide(int a, int b) const {
        if (a < 0 || a >= Layers::Count || b < 0 || b >= Layers::Count) return true;
        return (matrix[static_cast<size_t>(a)] & Layers::Bit(b)) != 0;
    }

    Body* BodyOf(Rigidbody* rb) {
        auto it = bodies.find(rb);
        return it == bodies.end() ? nullptr : it->second.get();
    }

    Collider* Resolve(const btCollisionObject* o, int child) const {
        if (!o) return nullptr;
        if (o->getUserIndex() == kKindCollider) return static_cast<Entry*>(o->getUserPointer())->collider;
        if (o->getUserIndex() == kKindBody) {
            const auto* b = static_cast<const Body*>(o->getUserPointer());
            if (b->members.empty()) return nullptr;
            if (child >= 0 && child < static_cast<int>(b->members.size()))
                return b->members[static_cast<size_t>(child)]->collider;
            return b->members.front()->collider;
        }
        return nullptr;
    }

    // ---- building ----------------------------------------------------------------------

    void AddStandalone(Entry& e) {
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
        if (c->isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        e.object->setCollisionFlags(flags);
        e.object->setFriction(0.6f);
        e.object->setUserPointer(&e);
        e.object->setUserIndex(kKindCollider);
        e.object->setUserIndex2(e.layer);
        world.addCollisionObject(e.object.get(), btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    }

    void RemoveStandalone(Entry& e) {
        if (e.object) world.removeCollisionObject(e.object.get());
        e.object.reset();
        if (!e.owner) e.shape.reset();
    }

    void RemoveBody(Body& b) {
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

    void BuildBody(Body& b) {
        RemoveBody(b);
        b.rebuild = false;
        Rigidbody* rb = b.rb;
        rb->propsChanged_ = false;
        const Transform* t = rb->transform();
        b.seen = mark;
        b.layer = rb->gameObject()->layer();
        const btTransform pose = Pose(t->position(), t->rotation());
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
            if (!e->shape) continue;
            e->local = inv * Pose(c->WorldCenter(), c->WorldRotation());
            e->child = b.compound->getNumChildShapes();
            b.compound->addChildShape(e->local, e->shape.get());
            b.members.push_back(e);
        }
        if (b.members.empty()) {
            // A body without colliders has nothing to simulate.
            b.compound.reset();
            return;
        }
        const float mass = rb->isKinematic_ ? 0.f : rb->mass_;
        btVector3 inertia(0, 0, 0);
        if (mass > 0) b.compound->calculateLocalInertia(mass, inertia);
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
            body.setActivationState(DISABLE_DEACTIVATION);
        }
        if (rb->isKinematic_ || !rb->useGravity_) {
            body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            body.setGravity(btVector3(0, 0, 0));
        }
        const uint32_t k = rb->constraints_;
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
        body.setCcdMotionThreshold(smallest * 0.5f);
        body.setCcdSweptSphereRadius(smallest * 0.4f);
        body.setUserPointer(&b);
        body.setUserIndex(kKindBody);
        body.setUserIndex2(b.layer);
        world.addRigidBody(b.body.get());
        if (!rb->isKinematic_) {
            body.setLinearVelocity(B(rb->velocity_));
            body.setAngularVelocity(B(rb->angularVelocity_));
        }
    }

    Rigidbody* FindOwner(const Collider* c) {
        // Triggers and controllers stay on their own: neither may push a body's shape around.
        if (c->isTrigger || dynamic_cast<const CharacterController*>(c)) return nullptr;
        for (const Transform* t = c->transform(); t; t = t->parent())
            for (Rigidbody* rb : t->gameObject()->GetComponents<Rigidbody>())
                if (bodies.contains(rb)) return rb;
        return nullptr;
    }

    void Reconcile() {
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
                if (owner) BodyOf(owner)->rebuild = true;
                else AddStandalone(*e);
            } else if (!owner && !e->object) {
                AddStandalone(*e);
            }
        }
    }

    void Sync() {
        // Only what moved since its pose was last taken is read again; the checks that
        // no transform tells of (trigger flips, shapes, layers, forces) run for all.
        mark = Transform::Mark();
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
            if ((c->isTrigger ? 1.f : 0.f) != e->key[3] || (moved && FindOwner(c) != e->owner)) {
                structureDirty = true;
                deferred.push_back(e);
            } else if (!e->owner) {
                SyncStandalone(*e, moved);
            }
        }
        if (structureDirty) {
            Reconcile();
            for (Entry* e : deferred)
                if (!e->owner) SyncStandalone(*e, e->collider->transform()->ChangedSince(e->seen));
        }

        for (Body* b : bodyOrder) {
            Rigidbody* rb = b->rb;
            if (rb->propsChanged_ || rb->gameObject()->layer() != b->layer) b->rebuild = true;
            if (!b->rebuild) {
                for (Entry* m : b->members) {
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
            if (!rb->isKinematic_) {
                if (rb->velocitySet_) body.setLinearVelocity(B(rb->velocity_));
                if (rb->angularVelocitySet_) body.setAngularVelocity(B(rb->angularVelocity_));
                if (rb->pendingForce_ != Vec3(0)) body.applyCentralForce(B(rb->pendingForce_));
                if (rb->pendingImpulse_ != Vec3(0)) body.applyCentralImpulse(B(rb->pendingImpulse_));
                if (rb->pendingTorque_ != Vec3(0)) body.applyTorque(B(rb->pendingTorque_));
                if (rb->pendingAngularImpulse_ != Vec3(0)) body.applyTorqueImpulse(B(rb->pendingAngularImpulse_));
                if (rb->wake_) body.activate(true);
            }
            rb->velocitySet_ = rb->angularVelocitySet_ = rb->wake_ = false;
            rb->pendingForce_ = rb->pendingImpulse_ = rb->pendingTorque_ = rb->pendingAngularImpulse_ = Vec3(0);
        }
    }

    void SyncStandalone(Entry& e, bool moved) {
        Collider* c = e.collider;
        const bool reshape = c->ShapeKey() != e.key || c->gameObject()->layer() != e.layer ||
                             (moved && ScaleDiffers(c->transform()->lossyScale(), e.scale));
        if (reshape || !e.object) {
            RemoveStandalone(e);
            AddStandalone(e);
        } else if (moved) {
            e.seen = mark;
            e.object->setWorldTransform(Pose(c->WorldCenter(), c->WorldRotation()));
            world.updateSingleAabb(e.object.get());
        }
    }

    void SyncBodyPose(Body& b, bool bodyMoved) {
        const Transform* t = b.rb->transform();
        const btTransform pose = Pose(t->position(), t->rotation());
        if (bodyMoved) {
            b.seen = mark;
            b.body->setWorldTransform(pose);
            b.body->setInterpolationWorldTransform(pose);
            b.body->activate(true);
            world.updateSingleAabb(b.body.get());
        }
        const btTransform inv = pose.inverse();
        bool childMoved = false;
        for (Entry* m : b.members) {
            if (!m->collider->transform()->ChangedSince(m->seen)) continue;
            m->seen = mark;
            const btTransform local = inv * Pose(m->collider->WorldCenter(), m->collider->WorldRotation());
            if ((local.getOrigin() - m->local.getOrigin()).length2() > 1e-10f ||
                (local.getRotation() - m->local.getRotation()).length2() > 1e-10f) {
                m->local = local;
                b.compound->updateChildTransform(m->child, local, false);
                childMoved = true;
            }
        }
        if (childMoved) {
            b.compound->recalculateLocalAabb();
            world.updateSingleAabb(b.body.get());
        }
    }

    void WriteBack() {
        for (Body* b : bodyOrder) {
            if (!b->body || b->rb->isKinematic_) continue;
            Rigidbody* rb = b->rb;
            const btRigidBody& body = *b->body;
            rb->sleeping_ = !body.isActive();
            rb->velocity_ = G(body.getLinearVelocity());
            rb->angularVelocity_ = G(body.getAngularVelocity());
            if (rb->sleeping_) continue;
            const btTransform& t = body.getWorldTransform();
            rb->transform()->SetPositionAndRotation(G(t.getOrigin()), G(t.getRotation()));
            // The pose written here is Bullet's own: not a move to read back at the next sync.
            b->seen = Transform::Mark();
            for (Entry* m : b->members) m->seen = b->seen;
        }
    }

    void Purge(Collider* c) {
        std::erase_if(contacts, [c](const auto& kv) { return kv.first.first == c || kv.first.second == c; });
        std::erase_if(triggers, [c](const Pair& p) { return p.first == c || p.second == c; });
    }

    // ---- events ------------------------------------------------------------------------

    struct TriggerEvent {
        Ref<Collider> trigger, other;
        int kind;  // 0 enter, 1 stay, 2 exit
    };
    struct ContactEvent {
        Ref<Collider> a, b;
        ContactInfo info;
        bool enter;
    };

    static bool Gone(const Collider* c) { return !Alive(c) || c->gameObject()->IsDestroying(); }

    Vec3 VelocityOf(const btCollisionObject* o) const {
        if (const btRigidBody* rb = btRigidBody::upcast(o)) return G(rb->getLinearVelocity());
        return Vec3(0);
    }

    std::vector<ContactEvent> CollectContacts() {
        std::map<Pair, ContactInfo> now;
        const int n = dispatcher.getNumManifolds();
        for (int i = 0; i < n; ++i) {
            const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const btCollisionObject* oa = m->getBody0();
            const btCollisionObject* ob = m->getBody1();
            for (int j = 0; j < m->getNumContacts(); ++j) {
                const btManifoldPoint& pt = m->getContactPoint(j);
                if (pt.getDistance() > kTouchDistance) continue;
                Collider* ca = Resolve(oa, pt.m_index0);
                Collider* cb = Resolve(ob, pt.m_index1);
                if (!ca || !cb || ca == cb || ca->isTrigger || cb->isTrigger || Gone(ca) || Gone(cb)) continue;
                const bool flip = cb < ca;
                const Pair key = flip ? Pair{cb, ca} : Pair{ca, cb};
                if (now.contains(key)) continue;
                ContactInfo info;
                info.point = G(pt.getPositionWorldOnB());
                info.normal = G(pt.m_normalWorldOnB);  // from b towards a
                info.relativeVelocity = VelocityOf(oa) - VelocityOf(ob);
                info.impulse = pt.getAppliedImpulse();
                if (flip) {
                    info.normal = -info.normal;
                    info.relativeVelocity = -info.relativeVelocity;
                }
                now.emplace(key, info);
            }
        }
        std::vector<ContactEvent> events;
        for (const auto& [key, info] : contacts)
            if (!now.contains(key)) events.push_back({key.first, key.second, info, false});
        for (const auto& [key, info] : now)
            if (!contacts.contains(key)) events.push_back({key.first, key.second, info, true});
        contacts = std::move(now);
        return events;
    }

    struct TriggerCallback : btCollisionWorld::ContactResultCallback {
        const Impl* impl;
        const btCollisionObject* self;
        std::vector<Collider*> found;
        TriggerCallback(const Impl* i, const btCollisionObject* s) : impl(i), self(s) {}
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                                 const btCollisionObjectWrapper* w1, int, int i1) override {
            if (cp.getDistance() >= 0) return 0;
            const bool firstIsSelf = w0->getCollisionObject() == self;
            Collider* other =
                firstIsSelf ? impl->Resolve(w1->getCollisionObject(), i1) : impl->Resolve(w0->getCollisionObject(), i0);
            if (other && std::find(found.begin(), found.end(), other) == found.end()) found.push_back(other);
            return 0;
        }
    };

    std::vector<TriggerEvent> CollectTriggers() {
        std::set<Pair> now;
        for (Entry* e : order) {
            if (!e->object || !e->collider->isTrigger || Gone(e->collider)) continue;
            Collider* trig = e->collider;
            TriggerCallback cb(this, e->object.get());
            world.contactTest(e->object.get(), cb);
            const Rigidbody* rt = trig->attachedRigidbody();
            for (Collider* other : cb.found) {
                if (other == trig || other->isTrigger || Gone(other)) continue;
                if (!LayersCollide(trig->gameObject()->layer(), other->gameObject()->layer())) continue;
                const Rigidbody* ro = other->attachedRigidbody();
                // As in the engine the game was made for: something must move by physics.
                if (!ro && !rt && !dynamic_cast<const CharacterController*>(other)) continue;
                if (ro && ro == rt) continue;
                now.insert({trig, other});
            }
        }
        std::vector<TriggerEvent> events;
        for (const Pair& p : triggers)
            if (!now.contains(p)) events.push_back({p.first, p.second, 2});
        for (const Pair& p : now) events.push_back({p.first, p.second, triggers.contains(p) ? 1 : 0});
        triggers = std::move(now);
        return events;
    }

    // The listeners of a collider: its own object and the object of its body.
    static std::vector<Ref<Component>> ListenersOf(const Collider* c) {
        std::vector<Ref<Component>> out;
        std::vector<GameObject*> objects{c->gameObject()};
        if (const Rigidbody* rb = c->attachedRigidbody(); rb && rb->gameObject() != c->gameObject())
            objects.push_back(rb->gameObject());
        for (GameObject* go : objects) {
            if (go->IsDestroying() || !go->activeInHierarchy()) continue;
            for (const auto& comp : go->components())
                if (dynamic_cast<PhysicsListener*>(comp.get())) out.emplace_back(comp.get());
        }
        return out;
    }

    template <class F>
    static void Deliver(const Collider* receiver, const Collider* other, F&& f) {
        for (const Ref<Component>& r : ListenersOf(receiver)) {
            Component* comp = r.get();
            if (!comp || Gone(receiver) || Gone(other) || comp->gameObject()->IsDestroying()) continue;
            f(*dynamic_cast<PhysicsListener*>(comp));
        }
    }

    static Collision Seen(const Collider* other, const ContactInfo& info, bool asFirst) {
        Collision col;
        col.collider = const_cast<Collider*>(other);
        col.gameObject = other->gameObject();
        col.rigidbody = other->attachedRigidbody();
        col.point = info.point;
        col.normal = asFirst ? info.normal : -info.normal;
        col.relativeVelocity = asFirst ? info.relativeVelocity : -info.relativeVelocity;
        col.impulse = info.impulse;
        return col;
    }

    void Dispatch(const std::vector<TriggerEvent>& trig, const std::vector<ContactEvent>& cont) {
        for (const TriggerEvent& ev : trig) {
            Collider* t = ev.trigger.get();
            Collider* o = ev.other.get();
            if (!t || !o) continue;
            const auto call = [&ev](PhysicsListener& l, Collider* other) {
                if (ev.kind == 0) l.OnTriggerEnter(other);
                else if (ev.kind == 1) l.OnTriggerStay(other);
                else l.OnTriggerExit(other);
            };
            Deliver(t, o, [&](PhysicsListener& l) { call(l, o); });
            Deliver(o, t, [&](PhysicsListener& l) { call(l, t); });
        }
        for (const ContactEvent& ev : cont) {
            Collider* a = ev.a.get();
            Collider* b = ev.b.get();
            if (!a || !b) continue;
            const Collision seenByA = Seen(b, ev.info, true);
            const Collision seenByB = Seen(a, ev.info, false);
            Deliver(a, b, [&](PhysicsListener& l) {
                if (ev.enter) l.OnCollisionEnter(seenByA);
                else l.OnCollisionExit(seenByA);
            });
            Deliver(b, a, [&](PhysicsListener& l) {
                if (ev.enter) l.OnCollisionEnter(seenByB);
                else l.OnCollisionExit(seenByB);
            });
        }
    }

    // ---- queries -----------------------------------------------------------------------

    struct RawHit {
        const btCollisionObject* object;
        int child;
        float fraction;
        Vec3 point, normal;
    };

    struct RayCollector : btCollisionWorld::RayResultCallback {
        std::vector<RawHit> hits;
        btVector3 from, to;
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            const btVector3 n = normalInWorldSpace
                                    ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            hits.push_back({r.m_collisionObject, child, r.m_hitFraction, G(from.lerp(to, r.m_hitFraction)), G(n)});
            return m_closestHitFraction;  // keep going: every hit is wanted
        }
    };

    struct SweepCollector : btCollisionWorld::ConvexResultCallback {
        std::vector<RawHit> hits;
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            const btVector3 n = normalInWorldSpace
                                    ? r.m_hitNormalLocal
                                    : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            hits.push_back({r.m_hitCollisionObject, child, r.m_hitFraction, G(r.m_hitPointLocal), G(n)});
            return m_closestHitFraction;
        }
    };

    struct ProbeCollector : btCollisionWorld::ContactResultCallback {
        const Impl* impl;
        const btCollisionObject* probe;
        std::vector<Penetration> found;
        ProbeCollector(const Impl* i, const btCollisionObject* p) : impl(i), probe(p) {}
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                                 const btCollisionObjectWrapper* w1, int, int i1) override {
            const bool probeFirst = w0->getCollisionObject() == probe;
            Collider* other =
                probeFirst ? impl->Resolve(w1->getCollisionObject(), i1) : impl->Resolve(w0->getCollisionObject(), i0);
            if (!other) return 0;
            // normalOnB points from b to a: the way out for a.
            const Vec3 n = G(cp.m_normalWorldOnB);
            found.push_back({other, probeFirst ? n : -n, -cp.getDistance()});
            return 0;
        }
    };

    bool SeesTriggers(QueryTriggerInteraction q, bool global) const {
        return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && global);
    }

    bool Accept(const Collider* c, LayerMask mask, bool triggersToo, const Transform* ignore) const {
        if (!c || Gone(c) || !(mask & Layers::Bit(c->gameObject()->layer()))) return false;
        if (c->isTrigger && !triggersToo) return false;
        return !Under(c->transform(), ignore);
    }

    // Nearest hit per collider, sorted by distance.
    std::vector<RaycastHit> Finish(const std::vector<RawHit>& raw, float length, LayerMask mask, bool triggersToo,
                                   const Transform* ignore) const {
        std::vector<RaycastHit> out;
        for (const RawHit& h : raw) {
            Collider* c = Resolve(h.object, h.child);
            if (!Accept(c, mask, triggersToo, ignore)) continue;
            const float d = h.fraction * length;
            auto it = std::find_if(out.begin(), out.end(), [c](const RaycastHit& x) { return x.collider == c; });
            if (it != out.end() && it->distance <= d) continue;
            RaycastHit hit;
            hit.collider = c;
            hit.gameObject = c->gameObject();
            hit.rigidbody = c->attachedRigidbody();
            hit.point = h.point;
            const float nl = glm::length(h.normal);
            hit.normal = nl > 1e-6f ? h.normal / nl : Vec3(0);
            hit.distance = d;
            if (it != out.end()) *it = hit;
            else out.push_back(hit);
        }
        std::sort(out.begin(), out.end(),
                  [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
        return out;
    }
};

// ---- PhysicsWorld ------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Scene&) : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::OnFixedStep(Scene&, float fixedDelta) {
    if (autoSimulation_) Simulate(fixedDelta);
}

void PhysicsWorld::Simulate(float step) {
    if (!(step > 0)) return;
    Impl& m = *impl_;
    m.Sync();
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
        m[static_cast<size_t>(a)] &= ~Layers::Bit(b);
        m[static_cast<size_t>(b)] &= ~Layers::Bit(a);
    } else {
        m[static_cast<size_t>(a)] |= Layers::Bit(b);
        m[static_cast<size_t>(b)] |= Layers::Bit(a);
    }
    // Pairs Bullet already keeps were filtered under the old matrix.
    impl_->readdAll = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const { return !impl_->LayersCollide(a, b); }

LayerMask PhysicsWorld::CollisionMask(int layer) const {
    if (layer < 0 || layer >= Layers::Count) return Layers::All;
    return impl_->matrix[static_cast<size_t>(layer)];
}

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
    if (e->owner) {
        // The body's compound points at this collider's shape: take the body down now.
        if (Impl::Body* b = m.BodyOf(e->owner)) m.RemoveBody(*b);
    } else {
        m.RemoveStandalone(*e);
    }
    m.Purge(c);
    m.order.erase(std::remove(m.order.begin(), m.order.end(), e), m.order.end());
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
    m.RemoveBody(*b);
    for (Impl::Entry* e : m.order)
        if (e->owner == rb) e->owner = nullptr;  // standalone again at the next sync
    m.bodyOrder.erase(std::remove(m.bodyOrder.begin(), m.bodyOrder.end(), b), m.bodyOrder.end());
    m.bodies.erase(it);
    m.structureDirty = true;
}

int PhysicsWorld::ObjectCount() const { return impl_->world.getNumCollisionObjects(); }

// ---- queries -----------------------------------------------------------------------------

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                 LayerMask mask, QueryTriggerInteraction q) {
    const float len = glm::length(direction);
    if (len < 1e-8f || !(maxDistance > 0)) return {};
    Impl& m = *impl_;
    m.Sync();
    const float dist = std::min(maxDistance, kMaxQueryDistance);
    Impl::RayCollector cb;
    cb.from = B(origin);
    cb.to = B(origin + direction / len * dist);
    // Bullet's default cast misses a box when the ray starts within about its margin of it.
    cb.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    m.world.rayTest(cb.from, cb.to, cb);
    return m.Finish(cb.hits, dist, mask, m.SeesTriggers(q, queriesHitTriggers), nullptr);
}

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                           LayerMask mask, QueryTriggerInteraction q) {
    auto all = RaycastAll(origin, direction, maxDistance, mask, q);
    if (all.empty()) return false;
    hit = all.front();
    return true;
}

std::vector<RaycastHit> PhysicsWorld::Sweep(const btConvexShape& shape, const Vec3& from, const Quat& rotation,
                                            const Vec3& direction, float distance, LayerMask mask,
                                            QueryTriggerInteraction q, const Transform* ignore) {
    const float len = glm::length(direction);
    if (len < 1e-8f || !(distance > 0)) return {};
    Impl& m = *impl_;
    m.Sync();
    const float dist = std::min(distance, kMaxQueryDistance);
    Impl::SweepCollector cb;
    m.world.convexSweepTest(&shape, Pose(from, rotation), Pose(from + direction / len * dist, rotation), cb, 0.f);
    return m.Finish(cb.hits, dist, mask, m.SeesTriggers(q, queriesHitTriggers), ignore);
}

namespace {
// A cast as the game expects it: what the shape already overlaps at the start is not a hit.
bool FirstHit(const std::vector<RaycastHit>& hits, RaycastHit& hit) {
    for (const RaycastHit& h : hits)
        if (h.distance > 1e-5f) {
            hit = h;
            return true;
        }
    return false;
}
}  // namespace

bool PhysicsWorld::SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                              float maxDistance, LayerMask mask, QueryTriggerInteraction q) {
    const btSphereShape shape(std::max(radius, 1e-4f));
    return FirstHit(Sweep(shape, origin, Quat(1, 0, 0, 0), direction, maxDistance, mask, q, nullptr), hit);
}

bool PhysicsWorld::BoxCast(const Vec3& center, const Vec3& halfExtents, const Vec3& direction, RaycastHit& hit,
                           const Quat& orientation, float maxDistance, LayerMask mask, QueryTriggerInteraction q) {
    const Vec3 h = glm::max(glm::abs(halfExtents), Vec3(1e-3f));
    btBoxShape shape(B(h));
    shape.setMargin(std::min(0.04f, std::min({h.x, h.y, h.z}) * 0.5f));
    return FirstHit(Sweep(shape, center, orientation, direction, maxDistance, mask, q, nullptr), hit);
}

bool PhysicsWorld::CapsuleCast(const Vec3& point1, const Vec3& point2, float radius, const Vec3& direction,
                               RaycastHit& hit, float maxDistance, LayerMask mask, QueryTriggerInteraction q) {
    const Vec3 axis = point2 - point1;
    const float len = glm::length(axis);
    const Quat rot = len > 1e-6f ? glm::rotation(Vec3(0, 1, 0), axis / len) : Quat(1, 0, 0, 0);
    const btCapsuleShape shape(std::max(radius, 1e-4f), len);
    return FirstHit(Sweep(shape, (point1 + point2) * 0.5f, rot, direction, maxDistance, mask, q, nullptr), hit);
}

std::vector<PhysicsWorld::Penetration> PhysicsWorld::Penetrations(const btConvexShape& shape, const Vec3& at,
                                                                  const Quat& rotation, LayerMask mask,
                                                                  QueryTriggerInteraction q, const Transform* ignore) {
    Impl& m = *impl_;
    m.Sync();
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btConvexShape*>(&shape));
    probe.setWorldTransform(Pose(at, rotation));
    Impl::ProbeCollector cb(&m, &probe);
    m.world.contactTest(&probe, cb);
    const bool triggersToo = m.SeesTriggers(q, queriesHitTriggers);
    std::vector<Penetration> out;
    for (const Penetration& p : cb.found)
        if (m.Accept(p.collider, mask, triggersToo, ignore)) out.push_back(p);
    return out;
}

namespace {
std::vector<Collider*> Distinct(const std::vector<PhysicsWorld::Penetration>& found) {
    std::vector<Collider*> out;
    for (const auto& p : found)
        if (std::find(out.begin(), out.end(), p.collider) == out.end()) out.push_back(p.collider);
    return out;
}
}  // namespace

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& orientation,
                                                LayerMask mask, QueryTriggerInteraction q) {
    const Vec3 h = glm::max(glm::abs(halfExtents), Vec3(1e-3f));
    btBoxShape shape(B(h));
    shape.setMargin(std::min(0.04f, std::min({h.x, h.y, h.z}) * 0.5f));
    return Distinct(Penetrations(shape, center, orientation, mask, q, nullptr));
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, LayerMask mask,
                                                   QueryTriggerInteraction q) {
    const btSphereShape shape(std::max(radius, 1e-4f));
    return Distinct(Penetrations(shape, center, Quat(1, 0, 0, 0), mask, q, nullptr));
}

}  // namespace engine
