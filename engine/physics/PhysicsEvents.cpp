// Notices after a step: the trigger overlaps and touching contacts now are compared with
// those of the last step, and what began, went on or ended is told to the listeners of
// both sides (see PhysicsListener). A side destroyed by an earlier notice of the same
// step hears nothing more.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using namespace physics_detail;

namespace {

// Bullet keeps contact points a little before touching; a contact counts from here.
constexpr float kTouchDistance = 0.005f;

// The listeners of a collider: its own object and the object of its body.
std::vector<Ref<Component>> ListenersOf(const Collider* c) {
    // Holds Refs rather than plain pointers, because a listener called early in the list may
    // destroy a later one.
    std::vector<Ref<Component>> out;
    std::vector<GameObject*> objects{c->gameObject()};
    // The body's object is added only if it differs from the collider's, or its listeners would be
    // told twice.
    if (const Rigidbody* rb = c->attachedRigidbody(); rb && rb->gameObject() != c->gameObject())
        objects.push_back(rb->gameObject());
    for (GameObject* go : objects) {
        // Objects that are inactive or being destroyed are not told anything, which includes the
        // end of an overlap.
        if (go->IsDestroying() || !go->activeInHierarchy()) continue;
        for (const auto& comp : go->components())
            if (dynamic_cast<PhysicsListener*>(comp.get())) out.emplace_back(comp.get());
    }
    return out;
}

// Calls `f` for each listener of `receiver`. The list is gathered before the first call, so
// listeners that add or remove components do not disturb the loop. The checks run again before
// each call because the previous one may have destroyed either side.
template <class F>
void Deliver(const Collider* receiver, const Collider* other, F&& f) {
    for (const Ref<Component>& r : ListenersOf(receiver)) {
        Component* comp = r.get();
        if (!comp || Gone(receiver) || Gone(other) || comp->gameObject()->IsDestroying()) continue;
        // ListenersOf kept only components that pass this cast, so the result is not null.
        f(*dynamic_cast<PhysicsListener*>(comp));
    }
}

Collision Seen(const Collider* other, const ContactInfo& info, bool asFirst) {
    Collision col;
    col.collider = const_cast<Collider*>(other);
    col.gameObject = other->gameObject();
    col.rigidbody = other->attachedRigidbody();
    col.point = info.point;
    // The stored normal points from the second collider to the first. Turning it for the second
    // side makes it point towards the receiver for both: a crate on a floor sees (0, 1, 0), the
    // floor sees (0, -1, 0).
    col.normal = asFirst ? info.normal : -info.normal;
    col.relativeVelocity = asFirst ? info.relativeVelocity : -info.relativeVelocity;
    col.impulse = info.impulse;
    return col;
}

}  // namespace

// Collects the colliders that overlap one trigger object during a contactTest. Bullet reports
// single contact points, in either order of the two objects, so this sorts out which side is the
// other one and lists each collider once.
struct PhysicsWorld::Impl::TriggerCallback : btCollisionWorld::ContactResultCallback {
    const Impl* impl;
    const btCollisionObject* self;
    std::vector<Collider*> found;
    TriggerCallback(const Impl* i, const btCollisionObject* s) : impl(i), self(s) {}
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
        // Only real penetration counts for triggers; surfaces that merely touch or are close do
        // not.
        if (cp.getDistance() >= 0) return 0;
        const bool firstIsSelf = w0->getCollisionObject() == self;
        // The index must come from the same side as the object, since Resolve uses both to find
        // the collider.
        Collider* other =
            firstIsSelf ? impl->Resolve(w1->getCollisionObject(), i1) : impl->Resolve(w0->getCollisionObject(), i0);
        if (other && std::find(found.begin(), found.end(), other) == found.end()) found.push_back(other);
        return 0;
    }
};

Vec3 PhysicsWorld::Impl::VelocityOf(const btCollisionObject* o) const {
    // upcast gives null for objects that are not rigid bodies; those count as standing still.
    if (const btRigidBody* rb = btRigidBody::upcast(o)) return G(rb->getLinearVelocity());
    return Vec3(0);
}

// Builds the set of touching pairs from Bullet's manifolds and compares it with `contacts` from
// the previous call. Only beginnings and ends become events; a pair that goes on touching yields
// none.
std::vector<PhysicsWorld::Impl::ContactEvent> PhysicsWorld::Impl::CollectContacts() {
    std::map<Pair, ContactInfo> now;
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* oa = m->getBody0();
        const btCollisionObject* ob = m->getBody1();
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            // A gap of 0.003 still counts as touching, one of 0.01 does not.
            if (pt.getDistance() > kTouchDistance) continue;
            Collider* ca = Resolve(oa, pt.m_index0);
            Collider* cb = Resolve(ob, pt.m_index1);
            if (!ca || !cb || ca == cb || ca->isTrigger || cb->isTrigger || Gone(ca) || Gone(cb)) continue;
            // Pairs are ordered by address, so the same two colliders get the same key whichever
            // order Bullet lists them in. Otherwise a swap between steps would look like an end
            // and a new beginning.
            const bool flip = cb < ca;
            const Pair key = flip ? Pair{cb, ca} : Pair{ca, cb};
            // The first touching point describes the pair; later ones, in this manifold or
            // another, are skipped.
            if (now.contains(key)) continue;
            ContactInfo info;
            info.point = G(pt.getPositionWorldOnB());
            info.normal = G(pt.m_normalWorldOnB);  // from b towards a
            info.relativeVelocity = VelocityOf(oa) - VelocityOf(ob);
            info.impulse = pt.getAppliedImpulse();
            // Both vectors are relative to the order of the pair, so they turn with it. The
            // impulse is a plain amount and stays.
            if (flip) {
                info.normal = -info.normal;
                info.relativeVelocity = -info.relativeVelocity;
            }
            now.emplace(key, info);
        }
    }
    std::vector<ContactEvent> events;
    // Ended pairs have no contact now, so they carry the info stored when they last touched. They
    // come before the new ones in the list.
    for (const auto& [key, info] : contacts)
        if (!now.contains(key)) events.push_back({key.first, key.second, info, false});
    for (const auto& [key, info] : now)
        if (!contacts.contains(key)) events.push_back({key.first, key.second, info, true});
    // Must come after both comparisons, which still need the old set.
    contacts = std::move(now);
    return events;
}

// Tests each trigger against the world and compares the pairs found with those of the previous
// call. Unlike contacts, pairs that go on overlapping are reported too, as Stay. A pair is always
// (trigger, other) and is not ordered by address, so its first member can be told as the trigger.
std::vector<PhysicsWorld::Impl::TriggerEvent> PhysicsWorld::Impl::CollectTriggers() {
    std::set<Pair> now;
    for (Entry* e : order) {
        if (!e->object || !e->collider->isTrigger || Gone(e->collider)) continue;
        Collider* trig = e->collider;
        TriggerCallback cb(this, e->object.get());
        world.contactTest(e->object.get(), cb);
        const Rigidbody* rt = trig->attachedRigidbody();
        for (Collider* other : cb.found) {
            // Two triggers do not notice each other.
            if (other == trig || other->isTrigger || Gone(other)) continue;
            // The layer rules are applied here by hand to what the contact test found.
            if (!LayersCollide(trig->gameObject()->layer(), other->gameObject()->layer())) continue;
            const Rigidbody* ro = other->attachedRigidbody();
            // As in the engine the game was made for: something must move by physics.
            if (!ro && !rt && !dynamic_cast<const CharacterController*>(other)) continue;
            // Parts of one body do not set off each other. The test for `ro` matters: a character
            // controller and a static trigger both have no body, and comparing two nulls alone
            // would drop that pair.
            if (ro && ro == rt) continue;
            now.insert({trig, other});
        }
    }
    std::vector<TriggerEvent> events;
    for (const Pair& p : triggers)
        if (!now.contains(p)) events.push_back({p.first, p.second, TriggerEvent::Kind::Exit});
    for (const Pair& p : now)
        events.push_back(
            {p.first, p.second, triggers.contains(p) ? TriggerEvent::Kind::Stay : TriggerEvent::Kind::Enter});
    triggers = std::move(now);
    return events;
}

// Tells all trigger events first, then the contacts. Any listener may destroy objects, so each
// event looks up its colliders afresh and is skipped if one is gone.
void PhysicsWorld::Impl::Dispatch(const std::vector<TriggerEvent>& trig, const std::vector<ContactEvent>& cont) {
    for (const TriggerEvent& ev : trig) {
        Collider* t = ev.trigger.get();
        Collider* o = ev.other.get();
        if (!t || !o) continue;
        const auto call = [&ev](PhysicsListener& l, Collider* other) {
            switch (ev.kind) {
                case TriggerEvent::Kind::Enter: l.OnTriggerEnter(other); break;
                case TriggerEvent::Kind::Stay: l.OnTriggerStay(other); break;
                case TriggerEvent::Kind::Exit: l.OnTriggerExit(other); break;
            }
        };
        // The trigger's side hears first, and each side is handed the other's collider.
        Deliver(t, o, [&](PhysicsListener& l) { call(l, o); });
        Deliver(o, t, [&](PhysicsListener& l) { call(l, t); });
    }
    for (const ContactEvent& ev : cont) {
        Collider* a = ev.a.get();
        Collider* b = ev.b.get();
        if (!a || !b) continue;
        // Both views are made before anyone is told, so what the first side's listeners change
        // does not alter what the second side is given.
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

}  // namespace engine
