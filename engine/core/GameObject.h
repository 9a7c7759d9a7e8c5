#pragma once
// A scene object: a name, a tag, a layer, an active flag, a transform in the
// hierarchy and the components that give it behaviour. Objects are owned by their
// scene; create them through the scene and remove them with Destroy.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Scene;

class GameObject : public Object {
public:
    GameObject(Scene* scene, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }
    Scene* scene() const { return scene_; }

    // Marks the object to stay when another scene is loaded (taken from its root).
    void DontDestroyOnLoad() { persistent_ = true; }
    bool IsPersistent() const;
    bool IsDestroying() const { return destroying_; }

    // Components.
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    Component* AddComponentByName(std::string_view typeName);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    // By registered class name; derived classes match their bases' names.
    Component* GetComponentByName(std::string_view typeName) const;

    // Internal: called by Transform and Scene.
    void OnParentChanged(bool wasRoot);
    int RootIndex() const;

private:
    friend class Scene;
    friend class Component;
    void Attach(std::unique_ptr<Component> c);
    template <class T, class F>
    void WalkDown(bool includeInactive, F&& f) const;

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool persistent_ = false;
    bool destroying_ = false;
    uint64_t rootKey_ = 0;  // its place among the scene's roots while it is one
    Transform transform_{this};
    std::vector<std::unique_ptr<Component>> components_;
};

// Removes the object (with its children) at the end of the current frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Removes the component at once (see Scene::DestroyImmediate).
void DestroyImmediate(Component* component);
// Removes the object after a delay in scaled seconds.
void Destroy(GameObject* object, float delaySeconds);

}  // namespace engine

#include "engine/core/Component.h"

namespace engine {

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) out.push_back(t);
    return out;
}

template <class T, class F>
void GameObject::WalkDown(bool includeInactive, F&& f) const {
    if (!includeInactive && !activeInHierarchy()) return;
    if (!f(this)) return;
    for (Transform* child : transform_.children()) {
        const GameObject* go = child->gameObject();
        if (!includeInactive && !go->activeSelf()) continue;
        go->template WalkDown<T>(includeInactive, f);
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    WalkDown<T>(includeInactive, [&](const GameObject* go) {
        if (found) return false;
        found = go->GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    WalkDown<T>(includeInactive, [&](const GameObject* go) {
        auto v = go->GetComponents<T>();
        out.insert(out.end(), v.begin(), v.end());
        return true;
    });
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (T* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    for (const Transform* t = &transform_; t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy()) continue;
        auto v = go->GetComponents<T>();
        out.insert(out.end(), v.begin(), v.end());
    }
    return out;
}

}  // namespace engine
