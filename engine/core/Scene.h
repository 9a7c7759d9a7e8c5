#pragma once
// A scene owns its objects and runs the frame, in this order: main-thread work posted
// by other threads, the input systems, fixed steps (physics), Start of new components,
// Update, routines, tweens, LateUpdate, rendering, and at the end the removal of what
// was destroyed during the frame.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/OrderedList.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneSystem.h"
#include "engine/routine/Routine.h"

namespace engine {

class FieldContext;

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene the game runs in: the one whose frame (or focus notice, or clearing) is
    // running, else the newest one that still exists; nullptr when there is none.
    // Code that has a component at hand should use its scene() instead.
    static Scene* Current();

    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    // Builds a copy of a template; nullptr (logged) when the template is missing.
    GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    GameObject* Instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation,
                            Transform* parent = nullptr);
    // Builds an object tree from its JSON description (see SceneLoader.cpp for the form).
    GameObject* InstantiateJson(const nlohmann::json& object, Transform* parent = nullptr);
    // Replaces every object not marked to survive by the objects of a scene description;
    // `text` names the content file it came from, for reports.
    void Load(const nlohmann::json& scene, std::string_view text = {});
    bool LoadFromResource(std::string_view name);

    void Destroy(GameObject* object, float delaySeconds = 0.f);
    void Destroy(Component* component);
    // Removes a component now instead of at the end of the frame: OnDisable and
    // OnDestroy have run when this returns and no lookup finds it any more, so one put
    // in its place is the only one of its kind. Its memory is kept until the end of the
    // frame, so the caller (even the component itself) may go on and return safely.
    void DestroyImmediate(Component* component);
    // Removes everything now, running OnDisable and OnDestroy.
    void Clear();

    void Tick(float unscaledDelta);
    void SendApplicationFocus(bool hasFocus);
    bool HasFocus() const { return hasFocus_; }

    // Queries.
    // The root objects in the order they became roots.
    const OrderedList<GameObject*>& roots() const { return roots_; }
    GameObject* Find(std::string_view nameOrPath) const;  // active objects only
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    GameObject* FindWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    size_t ObjectCount() const { return objects_.size(); }

    // Systems.
    template <class T>
    T& System();
    template <class T>
    T* FindSystem() const;

    // Routines (through Component::StartCoroutine).
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutines(Component* owner);
    size_t RunningRoutines() const;

    // Internal, for GameObject and Component.
    void OnComponentAttached(Component* c);
    void OnActiveChanged(GameObject* go, bool wasActiveInHierarchy);
    void OnEnabledChanged(Component* c);
    void OnRootChanged(GameObject* go, bool wasRoot);
    int RootIndex(const GameObject* go) const;
    // While building a tree, components wait for their Awake until the tree is complete.
    void BeginBuild();
    void EndBuild();

private:
    struct RunningRoutine;
    struct DelayedDestroy {
        Ref<GameObject> object;
        float at;
    };

    void Activate(Component* c);
    void Deactivate(Component* c);
    void RunStarts();
    void RunRoutines();
    void CollectRoutines(bool all);
    void FlushDestroyed();
    void RemoveObjectNow(GameObject* go);
    void RemoveComponentNow(Component* c);
    // A component takes part in the per-frame steps it has while it is started and live.
    void Enlist(Component* c);
    void Delist(Component* c);
    void RunPhase(OrderedList<Component*>& list, void (Component::*step)());
    void AddRoot(GameObject* go);
    GameObject* BuildObject(const nlohmann::json& j, Transform* parent, FieldContext& ctx, int depth);
    void AddSystem(std::type_index type, std::unique_ptr<SceneSystem> system);
    template <class F>
    void ForSystems(F&& f);

    // All in creation order (roots in the order they became roots).
    OrderedList<std::unique_ptr<GameObject>> objects_;
    mutable OrderedList<GameObject*> roots_;
    OrderedList<Component*> components_;
    OrderedList<Component*> fixedUpdates_, updates_, lateUpdates_;
    uint64_t nextRootKey_ = 0;
    std::vector<Component*> startQueue_;
    std::vector<Component*> buildPending_;
    int buildDepth_ = 0;
    std::vector<GameObject*> destroyObjects_;
    std::vector<Component*> destroyComponents_;
    std::vector<std::unique_ptr<Component>> removedComponents_;  // freed at the end of the frame
    std::vector<DelayedDestroy> delayed_;
    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    RoutineHandle nextRoutine_ = 1;
    std::unordered_map<std::type_index, SceneSystem*> systemsByType_;
    std::vector<std::unique_ptr<SceneSystem>> systems_;
    float fixedAccumulator_ = 0;
    bool hasFocus_ = true;
    bool clearing_ = false;
};

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    for (Component* c : components_) {
        if (!c->IsAlive() || c->destroying_) continue;
        if (!includeInactive && !c->gameObject()->activeInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (Component* c : components_) {
        if (!c->IsAlive() || c->destroying_) continue;
        if (!includeInactive && !c->gameObject()->activeInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
}

template <class T>
T& Scene::System() {
    auto it = systemsByType_.find(std::type_index(typeid(T)));
    if (it != systemsByType_.end()) return *static_cast<T*>(it->second);
    auto sys = std::make_unique<T>(*this);
    T* raw = sys.get();
    AddSystem(std::type_index(typeid(T)), std::move(sys));
    return *raw;
}

template <class T>
T* Scene::FindSystem() const {
    auto it = systemsByType_.find(std::type_index(typeid(T)));
    return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
}

}  // namespace engine
