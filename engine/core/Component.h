#pragma once
// A component gives a scene object behaviour. The scene runs its steps in this order:
// Awake when its object is created (for a loaded scene, every Awake before any Start),
// OnEnable, Start before its first frame, then each frame Update and LateUpdate; when it
// is removed at the end of a frame, OnDisable and OnDestroy. OnApplicationFocus reaches
// every component when the application gains or loses focus.
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Fields;
class Scene;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    virtual const char* TypeName() const = 0;

    // The per-frame steps a component has; the scene calls each only on the components
    // that have it. ENGINE_COMPONENT tells them from the type's own overrides.
    enum Phase : unsigned { FixedUpdatePhase = 1, UpdatePhase = 2, LateUpdatePhase = 4, AllPhases = 7 };
    virtual unsigned UsedPhases() const { return AllPhases; }
    template <class T>
    static constexpr unsigned PhasesOf() {
        // A step a type does not override is still Component's own; one it overrides,
        // or hides from us, is its own.
        constexpr bool fixed = requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; };
        constexpr bool update = requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; };
        constexpr bool late = requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; };
        return (fixed ? 0u : FixedUpdatePhase) | (update ? 0u : UpdatePhase) | (late ? 0u : LateUpdatePhase);
    }

    GameObject* gameObject() const { return owner_; }
    Transform* transform() const;
    Scene* scene() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an active object.
    bool isActiveAndEnabled() const;

    // Fills the configurable fields from the scene or template content.
    virtual void Configure(Fields&) {}

    template <class T>
    T* GetComponent() const;

    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}

private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool destroying_ = false;
    unsigned phases_ = AllPhases;
};

}  // namespace engine

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {
// Inline: physics and rendering ask it of every collider and renderer, often.
inline Transform* Component::transform() const { return owner_->transform(); }

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
}  // namespace engine

// Declares the component's class name; put it first in the class body.
// A subclass that does not declare itself runs every step, to be safe.
#define ENGINE_COMPONENT(Type)                                                                    \
public:                                                                                           \
    static constexpr const char* kTypeName = #Type;                                               \
    const char* TypeName() const override { return kTypeName; }                                   \
    unsigned UsedPhases() const override {                                                        \
        return typeid(*this) == typeid(Type) ? ::engine::Component::PhasesOf<Type>() : AllPhases; \
    }                                                                                             \
                                                                                                  \
private:

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)

// Joins the component type to the registry under its declared class name; put it once
// in the type's .cpp (a qualified name such as game::Store is fine).
#define ENGINE_REGISTER_COMPONENT(Type)                                       \
    namespace {                                                               \
    [[maybe_unused]] const bool ENGINE_CONCAT(engine_registered_, __LINE__) = \
        ::engine::ComponentRegistry::Register<Type>(Type::kTypeName);         \
    }
