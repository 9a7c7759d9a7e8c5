#pragma once
// Small records shared by the physics queries, contacts and bodies.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// Whether a query sees trigger colliders. UseGlobal follows Physics::queriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

// One contact seen from the object that receives it: the other side, where they
// touch and the normal pointing away from the other side.
struct Collision {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    Vec3 relativeVelocity{0};
    float impulse = 0;
};

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Axes a body may not move or turn along.
struct RigidbodyConstraints {
    enum : uint32_t {
        None = 0,
        FreezePositionX = 1u << 1,
        FreezePositionY = 1u << 2,
        FreezePositionZ = 1u << 3,
        FreezeRotationX = 1u << 4,
        FreezeRotationY = 1u << 5,
        FreezeRotationZ = 1u << 6,
        FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
        FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
        FreezeAll = FreezePosition | FreezeRotation,
    };
};

// Where a character controller touched something during its last move.
struct CollisionFlags {
    enum : uint32_t {
        None = 0,
        Sides = 1u << 0,
        Above = 1u << 1,
        Below = 1u << 2,
    };
};

}  // namespace engine
