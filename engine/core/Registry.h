#pragma once
// The enabled components of one type in a scene, in creation order. A component joins
// in its OnEnable and leaves in its OnDisable, so the systems that need every camera,
// light or canvas read this list instead of searching the scene.
#include "engine/core/OrderedList.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"

namespace engine {

template <class T>
class Registry : public SceneSystem {
public:
    explicit Registry(Scene&) {}

    static void Join(T* c) {
        if (Scene* s = c->scene()) s->template System<Registry<T>>().items_.Insert(c->CreationOrder(), c);
    }
    static void Leave(T* c) {
        if (Scene* s = c->scene())
            if (auto* r = s->template FindSystem<Registry<T>>()) r->items_.Erase(c->CreationOrder());
    }
    // The scene's registry of T; empty (and not made) when none has joined yet.
    static const OrderedList<T*>& Of(const Scene& s) {
        static const OrderedList<T*> none;
        const auto* r = s.template FindSystem<Registry<T>>();
        return r ? r->items_ : none;
    }
    // A walk that may enable and disable members as it goes (see OrderedList).
    template <class F>
    static void ForEach(Scene& s, F&& fn) {
        if (auto* r = s.template FindSystem<Registry<T>>()) r->items_.ForEach(std::forward<F>(fn));
    }

    // A member removed without its OnDisable (never live) cannot stay behind.
    void OnComponentRemoved(Component* c) override { items_.Erase(c->CreationOrder()); }

private:
    OrderedList<T*> items_;
};

}  // namespace engine
