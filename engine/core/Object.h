#pragma once
// Base of scene objects and components: a life token that weak references watch.
#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

struct ObjectLife {
    bool alive = true;
    // Notice handlers tied to the object stop once this is false (see Event::Add).
    bool listening = true;
};

class Object {
public:
    Object() : life_(std::make_shared<ObjectLife>()), creationOrder_(++CreationCounter()) {}
    virtual ~Object() { life_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<ObjectLife>& Life() const { return life_; }
    // Rises with every object made: lists that keep creation order sort by it.
    uint64_t CreationOrder() const { return creationOrder_; }

protected:
    // Called when a destroy takes effect: every Ref to this object tests false from now.
    void MarkDead() { life_->alive = false; }
    // Called as the object starts going away: handlers it owns are skipped from now.
    void EndSubscriptions() { life_->listening = false; }

private:
    static uint64_t& CreationCounter() {
        static uint64_t counter = 0;
        return counter;
    }
    std::shared_ptr<ObjectLife> life_;
    uint64_t creationOrder_;
};

// A reference to a scene object or component that tests false once its target is
// destroyed. Holding one never keeps the target alive.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) {
        Reset(o.get());
    }

    void Reset(T* p = nullptr) {
        ptr_ = p;
        if (p) life_ = static_cast<const Object*>(p)->Life();
        else life_.reset();
    }

    T* get() const {
        if (!ptr_) return nullptr;
        auto l = life_.lock();
        return (l && l->alive) ? ptr_ : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<ObjectLife> life_;
};

// Presence test for raw pointers to objects that may have been destroyed this frame.
inline bool Alive(const Object* o) { return o && o->IsAlive(); }

}  // namespace engine
