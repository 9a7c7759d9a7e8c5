#pragma once
// The inside of PhysicsWorld, shared by its parts and by nothing else: the Bullet world,
// the entries that mirror colliders and bodies into it (PhysicsMirror.cpp), the trigger
// and contact notices drawn from it after a step (PhysicsEvents.cpp) and the queries
// (PhysicsQueries.cpp).
#include <array>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Rigidbody;
class Transform;

namespace physics_detail {

inline btVector3 B(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 G(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion B(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Quat G(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform Pose(const Vec3& p, const Quat& q) { return btTransform(B(q), B(p)); }

// Destroyed, or going at the end of this frame: seen by nobody any more.
inline bool Gone(const Collider* c) { return !Alive(c) || c->gameObject()->IsDestroying(); }

// Where two colliders touch; the normal and the velocity as the first of the pair sees them.
struct ContactInfo {
    Vec3 point{0}, normal{0}, relativeVelocity{0};
    float impulse = 0;
};

// What a Bullet object's user pointer points at.
enum class ObjectKind : int { Collider = 1, Body = 2 };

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

}  // namespace physics_detail

struct PhysicsWorld::Impl {
    // One registered collider: on its own (a static or trigger object of its own) or, while
    // `owner` is set, one child shape of its body's compound.
    struct Entry {
        Collider* collider = nullptr;
        Rigidbody* owner = nullptr;  // set while the collider is part of a body
        std::unique_ptr<btCollisionShape> shape;
        std::unique_ptr<btCollisionObject> object;  // standalone colliders only
        ColliderShapeKey key;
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
    using ContactInfo = physics_detail::ContactInfo;
    using Pair = std::pair<Collider*, Collider*>;

    struct TriggerEvent {
        enum class Kind { Enter, Stay, Exit };
        Ref<Collider> trigger, other;
        Kind kind;
    };
    struct ContactEvent {
        Ref<Collider> a, b;
        ContactInfo info;
        bool enter;
    };

    struct LayerFilter : btOverlapFilterCallback {
        const Impl* impl = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
    };

    // A hit as Bullet reports it, before it is turned into a collider and a distance.
    struct RawHit {
        const btCollisionObject* object;
        int child;
        float fraction;
        Vec3 point, normal;
    };
    // Bullet's callbacks, each in the file that uses it.
    struct TriggerCallback;
    struct RayCollector;
    struct SweepCollector;
    struct ProbeCollector;

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    LayerFilter filter;
    physics_detail::LineDrawer drawer;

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

    Impl();
    ~Impl();

    bool LayersCollide(int a, int b) const;
    Body* BodyOf(Rigidbody* rb);
    // The collider behind a Bullet object (and the child shape of a body's compound).
    Collider* Resolve(const btCollisionObject* o, int child) const;
    // Forgets the pairs a collider was part of.
    void Purge(Collider* c);

    // Mirroring: the scene's colliders and bodies into Bullet before a step or query, and
    // the dynamic bodies' poses back after a step (PhysicsMirror.cpp).
    void Sync();
    void WriteBack();
    void AddStandalone(Entry& e);
    void RemoveStandalone(Entry& e);
    void RemoveBody(Body& b);
    void BuildBody(Body& b);
    Rigidbody* FindOwner(const Collider* c);
    void Reconcile();
    void SyncStandalone(Entry& e, bool moved);
    void SyncBodyPose(Body& b, bool bodyMoved);

    // Notices after a step: what began and ended since the last one, delivered to the
    // listeners of both sides (PhysicsEvents.cpp).
    std::vector<TriggerEvent> CollectTriggers();
    std::vector<ContactEvent> CollectContacts();
    void Dispatch(const std::vector<TriggerEvent>& trig, const std::vector<ContactEvent>& cont);
    Vec3 VelocityOf(const btCollisionObject* o) const;

    // Queries (PhysicsQueries.cpp).
    bool SeesTriggers(QueryTriggerInteraction q, bool global) const;
    bool Accept(const Collider* c, LayerMask mask, bool triggersToo, const Transform* ignore) const;
    // Nearest hit per collider, sorted by distance.
    std::vector<RaycastHit> Finish(const std::vector<RawHit>& raw, float length, LayerMask mask, bool triggersToo,
                                   const Transform* ignore) const;
};

}  // namespace engine
