/*
 * Keeps the objects and components of a scene, switches components on and off, and drives the
 * frame through Tick. A component is attached, woken, made live and then started, and only while
 * live and started is it listed for the per-frame steps. Activate and Deactivate are the shared
 * gates for changes of the enabled flag, of active objects and of finished builds. Destroy marks
 * and queues, and FlushDestroyed later does the removal. Handlers may call back into the scene, so
 * state flags are set before a handler runs and work queues are moved out before they are walked.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
// Scenes that exist, oldest first, and the one whose frame is running.
std::vector<Scene*>& LiveScenes() {
    // Built on first use, so a scene created during static initialization finds the list ready.
    static std::vector<Scene*> scenes;
    return scenes;
}
Scene*& RunningScene() {
    static Scene* running = nullptr;
    return running;
}
// Makes a scene the current one while it runs its components' steps.
class Running {
public:
    // The scene that was running before is put back on exit, even after an exception, so a Clear
    // inside a Tick leaves Current() as it was.
    explicit Running(Scene* s) : previous_(std::exchange(RunningScene(), s)) {}
    ~Running() { RunningScene() = previous_; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    Scene* previous_;
};
constexpr int kMaxFixedStepsPerFrame = 10;
}  // namespace

// Stopping a routine only sets its flag; CollectRoutines erases the entry later. While running is
// set it leaves the entry alone, because a routine may stop itself or remove its owner from inside
// Resume.
struct Scene::RunningRoutine {
    RoutineHandle id;
    Component* owner;
    Routine routine;
    bool stopped = false;
    bool running = false;
};

Scene::Scene() { LiveScenes().push_back(this); }

// The objects go first, while the systems still exist to hear OnComponentRemoved. The systems are
// then freed with this scene still current.
Scene::~Scene() {
    Clear();
    {
        Running running(this);
        systems_.clear();
    }
    std::erase(LiveScenes(), this);
    if (RunningScene() == this) RunningScene() = nullptr;
}

Scene* Scene::Current() {
    if (Scene* s = RunningScene()) return s;
    const auto& live = LiveScenes();
    return live.empty() ? nullptr : live.back();
}

GameObject* Scene::CreateGameObject(std::string name, Transform* parent) {
    auto go = std::make_unique<GameObject>(this, std::move(name));
    GameObject* raw = go.get();
    objects_.Insert(raw->CreationOrder(), std::move(go));
    // Listed as a root even when a parent is given; OnRootChanged takes it off the list once it is
    // told of the new parent.
    AddRoot(raw);
    if (parent) raw->transform()->SetParent(parent, false);
    return raw;
}

void Scene::AddRoot(GameObject* go) {
    // A fresh key each time, so an object that becomes a root again goes behind the present roots
    // and not back to its old place.
    go->rootKey_ = ++nextRootKey_;
    roots_.Insert(go->rootKey_, go);
}

// Expects the new parent to be set already, with the earlier state passed in. A move from one
// parent to another takes neither branch.
void Scene::OnRootChanged(GameObject* go, bool wasRoot) {
    const bool isRoot = go->transform()->parent() == nullptr;
    if (wasRoot && !isRoot) roots_.Erase(go->rootKey_);
    if (!wasRoot && isRoot) AddRoot(go);
}

int Scene::RootIndex(const GameObject* go) const {
    return go->transform()->parent() ? -1 : roots_.IndexOf(go->rootKey_);
}

// ---- lifecycle ---------------------------------------------------------------------

void Scene::BeginBuild() { ++buildDepth_; }

void Scene::EndBuild() {
    // Builds nest: only the call that brings the depth back to 0 wakes the components, so a tree
    // built inside another waits for the outer one.
    if (--buildDepth_ > 0) return;
    // Moved out first, since an Awake may build another tree and fill buildPending_ again.
    auto pending = std::move(buildPending_);
    buildPending_.clear();
    for (Component* c : pending)
        if (c->IsAlive() && !c->destroying_ && c->gameObject()->activeInHierarchy()) Activate(c);
}

void Scene::OnComponentAttached(Component* c) {
    // Kept from here on, so Delist erases from the same lists that Enlist inserted into.
    c->phases_ = c->UsedPhases();
    components_.Insert(c->CreationOrder(), c);
    if (buildDepth_ > 0) {
        buildPending_.push_back(c);
        return;
    }
    if (c->gameObject()->activeInHierarchy()) Activate(c);
}

void Scene::Activate(Component* c) {
    // Awake runs once in a component's life. The flag is set before the call, so an Awake that
    // leads back here does not run a second time.
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
        // Awake may have destroyed or disabled it, or deactivated its object.
        if (!c->IsAlive()) return;
    }
    // The enabled flag counts only from here on: a disabled component on an active object has
    // still had its Awake.
    if (c->destroying_ || !c->enabled_ || c->live_ || !c->gameObject()->activeInHierarchy()) return;
    c->live_ = true;
    c->OnEnable();
    // The first time, the component waits in the queue for its Start. One that was started before
    // goes straight back to its per-frame lists.
    if (!c->started_) startQueue_.push_back(c);
    else Enlist(c);
}

void Scene::Deactivate(Component* c) {
    if (!c->live_) return;
    // Cleared before OnDisable, so a handler that disables the component again returns at once,
    // and StartRoutine refuses new routines for it.
    c->live_ = false;
    Delist(c);
    StopRoutines(c);
    c->OnDisable();
}

void Scene::Enlist(Component* c) {
    if (!c->started_ || !c->live_ || c->destroying_) return;
    // The key is the creation order, so a component switched off and on again returns to its old
    // place among the others.
    const auto key = c->CreationOrder();
    if (c->phases_ & Component::FixedUpdatePhase) fixedUpdates_.Insert(key, c);
    if (c->phases_ & Component::UpdatePhase) updates_.Insert(key, c);
    if (c->phases_ & Component::LateUpdatePhase) lateUpdates_.Insert(key, c);
}

void Scene::Delist(Component* c) {
    const auto key = c->CreationOrder();
    if (c->phases_ & Component::FixedUpdatePhase) fixedUpdates_.Erase(key);
    if (c->phases_ & Component::UpdatePhase) updates_.Erase(key);
    if (c->phases_ & Component::LateUpdatePhase) lateUpdates_.Erase(key);
}

void Scene::OnEnabledChanged(Component* c) {
    if (!c->gameObject()) return;
    if (c->enabled_) {
        // Activating it now would run its Awake before the tree is complete.
        if (buildDepth_ > 0 && !c->awoken_) return;
        if (c->gameObject()->activeInHierarchy()) Activate(c);
    } else {
        Deactivate(c);
    }
}

void Scene::OnActiveChanged(GameObject* go, bool wasActiveInHierarchy) {
    const bool now = go->activeInHierarchy();
    // Under an inactive parent an object's own flag can change without any effect here.
    if (now == wasActiveInHierarchy) return;
    // Collect the subtree first: handlers may reshape the hierarchy.
    std::vector<Component*> comps;
    // Walks parents before children. Children are pushed in reverse, so that with children A and
    // B, A is popped first.
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        // When switching on, a child that is itself inactive keeps its whole subtree off. When
        // switching off, such subtrees are walked too, and Deactivate passes over what is not
        // live.
        if (now && !g->activeSelf()) continue;
        for (auto& c : g->components_) comps.push_back(c.get());
        const auto& ch = g->transform()->children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    for (Component* c : comps) {
        if (!c->IsAlive()) continue;
        if (now) {
            if (buildDepth_ > 0 && !c->awoken_) continue;
            // Asked again for each component, since an earlier handler may have switched off part
            // of the subtree.
            if (c->gameObject()->activeInHierarchy()) Activate(c);
        } else {
            Deactivate(c);
        }
    }
}

void Scene::RunStarts() {
    // Repeats until the queue stays empty, so components made by a Start get their own Start in
    // the same call.
    while (!startQueue_.empty()) {
        auto batch = std::move(startQueue_);
        startQueue_.clear();
        for (Component* c : batch) {
            // A component switched off and on before its Start is queued twice; the started_ test
            // skips the second entry. One that is off now is dropped, and Activate queues it again
            // later.
            if (!c->IsAlive() || c->destroying_ || !c->live_ || c->started_) continue;
            // Set before Start runs: Enlist requires it, and a Start that switches the component
            // off and on must not queue it again.
            c->started_ = true;
            Enlist(c);
            c->Start();
        }
    }
}

// ---- frame ---------------------------------------------------------------------------

template <class F>
void Scene::ForSystems(F&& f) {
    // Walked by index because a system's step may add another system, which can reallocate the
    // vector.
    for (size_t i = 0; i < systems_.size(); ++i) f(*systems_[i]);
}

void Scene::AddSystem(std::type_index type, std::unique_ptr<SceneSystem> system) {
    systemsByType_[type] = system.get();
    systems_.push_back(std::move(system));
    // Systems of equal order keep the order they were added in. Only the owning pointers move, so
    // the addresses in systemsByType_ stay valid.
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
}

void Scene::RunPhase(OrderedList<Component*>& list, void (Component::*step)()) {
    list.ForEach([step](Component* c) {
        // Tested just before each call, since an earlier component's step may have disabled or
        // destroyed this one.
        if (c->live_ && c->started_ && !c->destroying_) (c->*step)();
    });
}

void Scene::Tick(float unscaledDelta) {
    Running running(this);
    // Results handed over by other threads belong to the new frame: its clock first.
    Time::Advance(unscaledDelta);
    MainThread::Drain();
    Debug::Expire();

    ForSystems([&](SceneSystem& s) { s.OnInput(*this); });

    fixedAccumulator_ += Time::deltaTime();
    const float fixed = Time::fixedDeltaTime();
    int steps = 0;
    // Whole steps are taken from the saved-up time and the rest is carried over: with a step of
    // 0.02 and 0.05 saved, two steps run and 0.01 stays for the next frame.
    while (fixedAccumulator_ >= fixed && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= fixed;
        ++steps;
        // Run before each step, so a component made in one fixed step has had its Start before its
        // first FixedUpdate in the next.
        RunStarts();
        RunPhase(fixedUpdates_, &Component::FixedUpdate);
        ForSystems([&](SceneSystem& s) { s.OnFixedStep(*this, fixed); });
    }
    // After a long frame the backlog is cut to one step, so the frames after it need not catch up
    // too. With 0.5 saved and a step of 0.02, ten steps leave 0.3, which becomes 0.02.
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = std::min(fixedAccumulator_, fixed);

    RunStarts();
    ForSystems([&](SceneSystem& s) { s.OnBeforeUpdate(*this); });
    RunPhase(updates_, &Component::Update);
    RunRoutines();
    ForSystems([&](SceneSystem& s) { s.OnAfterRoutines(*this, Time::deltaTime()); });
    RunPhase(lateUpdates_, &Component::LateUpdate);
    ForSystems([&](SceneSystem& s) { s.OnAfterLateUpdate(*this); });
    ForSystems([&](SceneSystem& s) { s.OnRender(*this); });

    const float now = Time::time();
    // Destroy without a delay only queues, so delayed_ does not change during this walk. The flush
    // below removes these objects in the same frame.
    for (auto& d : delayed_)
        if (d.object && now >= d.at) Destroy(d.object.get());
    std::erase_if(delayed_, [now](const DelayedDestroy& d) { return !d.object || now >= d.at; });
    FlushDestroyed();
}

void Scene::SendApplicationFocus(bool hasFocus) {
    Running running(this);
    hasFocus_ = hasFocus;
    // Components made by the handlers have not heard of the old focus: they are left out.
    const uint64_t last = components_.LastKey();
    components_.ForEach([&](Component* c) {
        // Tests awoken_ and not live_, so disabled components on active objects are told as well.
        if (c->CreationOrder() <= last && c->awoken_ && !c->destroying_ && c->gameObject()->activeInHierarchy())
            c->OnApplicationFocus(hasFocus);
    });
}

// ---- routines ----------------------------------------------------------------------------

RoutineHandle Scene::StartRoutine(Component* owner, Routine routine) {
    if (!owner || !owner->live_) {
        Log::Warning("routine not started: {} is not active", owner ? owner->TypeName() : "nothing");
        // Handles count up from 1, so 0 stands for no routine.
        return 0;
    }
    auto r = std::make_unique<RunningRoutine>();
    r->id = nextRoutine_++;
    r->owner = owner;
    r->routine = std::move(routine);
    // The first Resume may start other routines and make the vector grow; the entry itself stays
    // where it is on the heap.
    RunningRoutine* raw = r.get();
    routines_.push_back(std::move(r));
    // Like the engine the game was made for: a routine runs at once up to its first wait.
    raw->running = true;
    const bool done = raw->routine.Resume();
    raw->running = false;
    // A routine that finishes at once stays listed as stopped until the next CollectRoutines, and
    // its handle is still returned.
    if (done) raw->stopped = true;
    return raw->id;
}

void Scene::StopRoutine(RoutineHandle handle) {
    for (auto& r : routines_)
        if (r->id == handle) r->stopped = true;
}

void Scene::StopRoutines(Component* owner) {
    for (auto& r : routines_)
        if (r->owner == owner) r->stopped = true;
}

size_t Scene::RunningRoutines() const {
    return static_cast<size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& r) { return !r->stopped; }));
}

void Scene::RunRoutines() {
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RunningRoutine* r = routines_[i].get();
        if (r->stopped) continue;
        if (!r->owner->IsAlive() || !r->owner->live_) {
            r->stopped = true;
            continue;
        }
        r->running = true;
        const bool done = r->routine.Resume();
        r->running = false;
        if (done) r->stopped = true;
    }
    CollectRoutines(false);
}

void Scene::CollectRoutines(bool all) {
    // A routine's frame is freed only when it is not the one running now.
    std::erase_if(routines_,
                  [all](const std::unique_ptr<RunningRoutine>& r) { return (r->stopped || all) && !r->running; });
}

// ---- destruction -------------------------------------------------------------------------

void Scene::Destroy(GameObject* object, float delaySeconds) {
    if (!Alive(object)) return;
    if (delaySeconds > 0) {
        // The object is not marked yet, so it goes on as usual and can be destroyed sooner by
        // another call. The Ref lets Tick see that it has gone.
        delayed_.push_back({Ref<GameObject>(object), Time::time() + delaySeconds});
        return;
    }
    if (object->destroying_) return;
    // Marked so that further calls do not queue it twice. Its components are not marked here and
    // keep their steps until the flush, while the tag lookups already skip it.
    object->destroying_ = true;
    destroyObjects_.push_back(object);
}

void Scene::Destroy(Component* component) {
    if (!Alive(component) || component->destroying_) return;
    // From here RunPhase passes over the component, though its OnDisable and OnDestroy wait for
    // the flush.
    component->destroying_ = true;
    destroyComponents_.push_back(component);
}

void Scene::DestroyImmediate(Component* component) {
    if (!Alive(component)) return;
    // Its object is being taken apart right now, which removes the component anyway.
    if (component->destroying_ && component->gameObject()->destroying_) return;
    Running running(this);
    RemoveComponentNow(component);
}

// Each round takes both queues whole, components before objects. After 64 rounds it stops and
// leaves what is still queued to the next call, so handlers that keep making and destroying things
// cannot hold the frame for ever.
void Scene::FlushDestroyed() {
    // OnDestroy may destroy more; keep going until nothing is left.
    for (int guard = 0; guard < 64 && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++guard) {
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (Component* c : comps)
            if (c->IsAlive()) RemoveComponentNow(c);
        auto objs = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (GameObject* g : objs)
            if (g->IsAlive()) RemoveObjectNow(g);
    }
    if (!clearing_) CollectRoutines(false);
    removedComponents_.clear();
}

void Scene::RemoveComponentNow(Component* c) {
    // Set first, so that an OnDisable which enables the component again is turned away by
    // Activate.
    c->destroying_ = true;
    Deactivate(c);
    c->EndSubscriptions();
    // OnDestroy is the counterpart of Awake: a component whose object was never active gets
    // neither.
    if (c->awoken_) c->OnDestroy();
    StopRoutines(c);
    for (auto& s : systems_) s->OnComponentRemoved(c);
    CollectRoutines(false);
    c->MarkDead();
    components_.Erase(c->CreationOrder());
    // Neither queue may keep the address, or a later RunStarts or EndBuild would read it after the
    // memory is freed.
    startQueue_.erase(std::remove(startQueue_.begin(), startQueue_.end(), c), startQueue_.end());
    buildPending_.erase(std::remove(buildPending_.begin(), buildPending_.end(), c), buildPending_.end());
    c->gameObject()->transform()->TreeChanged();
    auto& owned = c->gameObject()->components_;
    auto it = std::find_if(owned.begin(), owned.end(), [c](const auto& p) { return p.get() == c; });
    if (it != owned.end()) {
        // Kept to the end of the frame: a list being walked may still hold its address.
        removedComponents_.push_back(std::move(*it));
        owned.erase(it);
    }
}

void Scene::RemoveObjectNow(GameObject* go) {
    // Children first, then the object itself, so a child never outlives its parent.
    std::vector<GameObject*> order;
    // Each object goes back on the stack, marked as expanded, beneath its children, so it comes up
    // again after them. A root R with child A, which has child B, gives the order B, A, R.
    std::vector<std::pair<GameObject*, bool>> stack{{go, false}};
    while (!stack.empty()) {
        auto [g, expanded] = stack.back();
        stack.pop_back();
        if (expanded) {
            order.push_back(g);
            continue;
        }
        stack.push_back({g, true});
        for (Transform* c : g->transform()->children()) stack.push_back({c->gameObject(), false});
    }
    // The whole subtree is marked before any handler runs, so a handler's Destroy on a part of it
    // returns at once.
    for (GameObject* g : order) {
        g->destroying_ = true;
        for (auto& c : g->components_) c->destroying_ = true;
    }
    // The OnDisable pass covers the whole subtree before the first OnDestroy, so those handlers
    // meet no neighbour that has already had its OnDestroy.
    for (GameObject* g : order) {
        const auto comps = g->components_.size();
        for (size_t i = 0; i < comps && i < g->components_.size(); ++i) Deactivate(g->components_[i].get());
    }
    for (GameObject* g : order) {
        // The size is read afresh each time, so a component that an OnDestroy adds to the same
        // object is also taken through these steps.
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            c->EndSubscriptions();
            if (c->awoken_) c->OnDestroy();
            StopRoutines(c);
            for (auto& s : systems_) s->OnComponentRemoved(c);
        }
    }
    // Done while the components still exist, since freeing a routine's frame destroys its locals,
    // which may refer to them.
    CollectRoutines(clearing_);
    for (GameObject* g : order) {
        for (auto& c : g->components_) {
            c->MarkDead();
            Component* raw = c.get();
            components_.Erase(raw->CreationOrder());
            startQueue_.erase(std::remove(startQueue_.begin(), startQueue_.end(), raw), startQueue_.end());
            buildPending_.erase(std::remove(buildPending_.begin(), buildPending_.end(), raw), buildPending_.end());
        }
    }
    // Unlink from the hierarchy without moving anything; then free, children first.
    if (Transform* p = go->transform()->parent()) {
        p->TreeChanged();
        auto& siblings = p->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), go->transform()), siblings.end());
        go->transform()->parent_ = nullptr;
    } else {
        roots_.Erase(go->rootKey_);
    }
    for (GameObject* g : order) {
        g->MarkDead();
        objects_.Erase(g->CreationOrder());  // frees it
    }
}

void Scene::Clear() {
    Running running(this);
    // While set, RemoveObjectNow drops every routine that is not running, and FlushDestroyed
    // leaves the rest to the clear below.
    clearing_ = true;
    for (auto& r : routines_) r->stopped = true;
    auto roots = roots_;
    for (GameObject* g : roots)
        if (g->IsAlive()) Destroy(g);
    FlushDestroyed();
    routines_.clear();
    delayed_.clear();
    clearing_ = false;
}

// ---- queries -------------------------------------------------------------------------------

GameObject* Scene::Find(std::string_view nameOrPath) const {
    if (nameOrPath.empty()) return nullptr;
    // The slash makes no difference: "/Room/Box" and "Room/Box" both start at the roots, and
    // "/Box", like "Box", is looked up by name among all objects.
    if (nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    const auto slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        const auto first = nameOrPath.substr(0, slash);
        // Several roots may share the name, so the search goes on when the rest of the path is not
        // found, or is inactive, under one of them.
        for (GameObject* r : roots_) {
            if (r->name() != first || !r->activeInHierarchy()) continue;
            if (Transform* t = r->transform()->Find(nameOrPath.substr(slash + 1));
                t && t->gameObject()->activeInHierarchy())
                return t->gameObject();
        }
        return nullptr;
    }
    // Walks in creation order, so the oldest of several matches is returned.
    for (GameObject* g : objects_)
        if (g->name() == nameOrPath && g->activeInHierarchy() && !g->destroying_) return g;
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (GameObject* g : objects_)
        if (g->tag() == tag && g->activeInHierarchy() && !g->destroying_) out.push_back(g);
    return out;
}

// Applies the same tests as FindGameObjectsWithTag and returns the object that would come first in
// its list.
GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (GameObject* g : objects_)
        if (g->tag() == tag && g->activeInHierarchy() && !g->destroying_) return g;
    return nullptr;
}

}  // namespace engine
