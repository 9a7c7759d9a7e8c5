#pragma once
// Delivers an event to a widget: to the object's own handlers, or (Hierarchy) to the
// nearest object up from it that has one. Components forward events this way too, as a
// joystick hands its drag to the stick inside it.
#include "engine/core/GameObject.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {

class ExecuteEvents {
public:
    template <class H>
    static bool CanHandle(const GameObject* go) {
        if (!go || !go->activeInHierarchy()) return false;
        for (const auto& c : go->components())
            if (dynamic_cast<H*>(c.get()) && c->IsAlive() && c->isActiveAndEnabled()) return true;
        return false;
    }

    // The nearest object from go up through its parents with a handler of H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
            if (CanHandle<H>(t->gameObject())) return t->gameObject();
        return nullptr;
    }

    // Calls fn on every live handler of H of the object; true when there was one.
    template <class H, class F>
    static bool Execute(GameObject* go, F&& fn) {
        if (!CanHandle<H>(go)) return false;
        std::vector<Ref<Component>> targets;
        for (const auto& c : go->components())
            if (dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
        // A handler may destroy or disable its neighbours; skip what is gone.
        for (auto& r : targets)
            if (Component* c = r.get(); c && c->isActiveAndEnabled()) fn(*dynamic_cast<H*>(c));
        return true;
    }

    // Execute on the nearest handler up the hierarchy; the object that took it, or nullptr.
    template <class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* go, F&& fn) {
        GameObject* target = GetEventHandler<H>(go);
        if (target) Execute<H>(target, std::forward<F>(fn));
        return target;
    }

    static bool PointerDown(GameObject* go, PointerEventData& e) {
        return Execute<IPointerDownHandler>(go, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    }
    static bool PointerUp(GameObject* go, PointerEventData& e) {
        return Execute<IPointerUpHandler>(go, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    }
    static bool PointerClick(GameObject* go, PointerEventData& e) {
        return Execute<IPointerClickHandler>(go, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    }
    static bool BeginDrag(GameObject* go, PointerEventData& e) {
        return Execute<IBeginDragHandler>(go, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
    }
    static bool Drag(GameObject* go, PointerEventData& e) {
        return Execute<IDragHandler>(go, [&](IDragHandler& h) { h.OnDrag(e); });
    }
    static bool EndDrag(GameObject* go, PointerEventData& e) {
        return Execute<IEndDragHandler>(go, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    }
};

}  // namespace engine::ui
