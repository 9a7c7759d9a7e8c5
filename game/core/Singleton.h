#pragma once
// The bases of every manager. A manager is one component of the game scene, reached by
// everyone through its class's one static instance; nothing creates a manager on demand,
// so Instance() is empty until the manager's object exists (and again once it is gone).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

template <class T>
class StaticInstance : public engine::Component {
public:
    static T* Instance() { return instance_.get(); }

protected:
    void Awake() override { instance_ = static_cast<T*>(this); }

private:
    static inline engine::Ref<T> instance_;
};

template <class T>
class Singleton : public StaticInstance<T> {
protected:
    // A second manager of the same type removes its own object; the first stays
    // registered. Derived managers run this first and then their own creation work.
    void Awake() override {
        if (StaticInstance<T>::Instance() != nullptr && StaticInstance<T>::Instance() != this) {
            engine::Destroy(this->gameObject());
            return;
        }
        StaticInstance<T>::Awake();
    }
};

template <class T>
class PersistentSingleton : public Singleton<T> {
protected:
    void Awake() override {
        Singleton<T>::Awake();
        this->gameObject()->DontDestroyOnLoad();
    }
};

}  // namespace game
