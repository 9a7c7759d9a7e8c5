#pragma once
// The bases of every manager. A manager is one component of the game scene, reached by
// everyone through its class's one static instance; nothing creates a manager on demand,
// so Instance() is empty until the manager's object exists (and again once it is gone).
// Instance() is for callers to whom that is a moment of play (a test scene, the start,
// a switched-off feature); Require() for those that cannot do their work without it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace game {

template <class T>
class StaticInstance : public engine::Component {
public:
    static T* Instance() { return instance_.get(); }
    // The manager, where its absence is a wiring mistake rather than a state of play: the
    // first miss of each type is logged, so work skipped for want of it does not go
    // unnoticed. The caller still skips its work on nullptr, as with Instance().
    static T* Require() {
        if (T* t = instance_.get()) return t;
        if (!missReported_) {
            missReported_ = true;
            engine::Log::Warning("{} is not in the scene: what needs it is not done", T::kTypeName);
        }
        return nullptr;
    }

protected:
    void Awake() override { instance_ = static_cast<T*>(this); }

private:
    static inline engine::Ref<T> instance_;
    static inline bool missReported_ = false;
};

template <class T>
class Singleton : public StaticInstance<T> {
protected:
    // A second manager of the same type removes its own object; the first stays
    // registered. The decision is taken here, once: a manager's own creation work goes in
    // AwakeSingleton, which only the instance that stays runs, so a duplicate can never
    // subscribe, register callbacks or touch shared state on its way out.
    void Awake() final {
        if (StaticInstance<T>::Instance() != nullptr && StaticInstance<T>::Instance() != this) {
            engine::Destroy(this->gameObject());
            OnDuplicate();
            return;
        }
        StaticInstance<T>::Awake();
        AwakeSingleton();
    }
    // The creation work of the registered manager.
    virtual void AwakeSingleton() {}
    virtual void OnDuplicate() {}
};

template <class T>
class PersistentSingleton : public Singleton<T> {
protected:
    // The duplicate's object is marked too, as the original is: both go the same way
    // through a scene load, and the duplicate's removal is already under way.
    void OnDuplicate() override { this->gameObject()->DontDestroyOnLoad(); }
    void AwakeSingleton() override { this->gameObject()->DontDestroyOnLoad(); }
};

}  // namespace game
