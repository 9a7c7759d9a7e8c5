/*
 * Holds an object's components and passes changes in activity, parentage and components to its
 * scene. Each change is stored before the scene is notified, so the scene's handlers see the new
 * state. An object without a scene still keeps its own data, but the Destroy functions leave it
 * alone.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene* scene, std::string name) : scene_(scene), name_(std::move(name)) {}

GameObject::~GameObject() {
    MarkDead();
    // All components are marked before the first is freed, as members are destroyed after this
    // body.
    for (auto& c : components_) c->MarkDead();
}

// Keeps the layer in 0..31: 35 becomes 3, and negatives become 0.
void GameObject::SetLayer(int layer) { layer_ = layer < 0 ? 0 : layer % 32; }

void GameObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (Transform* c : transform_.children()) c->gameObject()->SetLayerRecursively(layer);
}

bool GameObject::activeInHierarchy() const {
    // One inactive ancestor is enough to make the object inactive, whatever its own flag says.
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject()->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    // Must be read before the flag changes; the scene needs the old state to tell whether anything
    // really switched. Under an inactive parent it is false both before and after.
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    transform_.TreeChanged();
    if (scene_) scene_->OnActiveChanged(this, was);
}

bool GameObject::IsPersistent() const {
    // The root's flag decides for the whole tree, so a child's own flag has no effect.
    return const_cast<GameObject*>(this)->transform_.root()->gameObject()->persistent_;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The owner is set first, since the component finds its scene through it.
    raw->owner_ = this;
    components_.push_back(std::move(c));
    transform_.TreeChanged();
    if (scene_) scene_->OnComponentAttached(raw);
}

Component* GameObject::AddComponentByName(std::string_view typeName) {
    auto c = ComponentRegistry::Create(typeName);
    if (!c) {
        Log::Error("no component type named {}", typeName);
        return nullptr;
    }
    // Taken before the move, which leaves the unique_ptr empty.
    Component* raw = c.get();
    Attach(std::move(c));
    return raw;
}

Component* GameObject::GetComponentByName(std::string_view typeName) const {
    for (const auto& c : components_)
        if (c->IsAlive() && ComponentRegistry::IsA(c.get(), typeName)) return c.get();
    return nullptr;
}

void GameObject::OnParentChanged(bool wasRoot) {
    if (scene_) scene_->OnRootChanged(this, wasRoot);
}

int GameObject::RootIndex() const { return scene_ ? scene_->RootIndex(this) : 0; }

void Destroy(GameObject* object) {
    if (Alive(object) && object->scene()) object->scene()->Destroy(object);
}
void Destroy(GameObject* object, float delaySeconds) {
    if (Alive(object) && object->scene()) object->scene()->Destroy(object, delaySeconds);
}
void Destroy(Component* component) {
    if (Alive(component) && component->scene()) component->scene()->Destroy(component);
}
void DestroyImmediate(Component* component) {
    if (Alive(component) && component->scene()) component->scene()->DestroyImmediate(component);
}

}  // namespace engine
