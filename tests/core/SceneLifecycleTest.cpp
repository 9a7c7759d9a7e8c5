/*
 * Follows components from loading to destruction, and checks references, activation, survival
 * across loads and focus messages on the way. Probe writes its callbacks to the file-wide g_log as
 * label and callback name, so one comparison covers both which ones ran and in what order. Its
 * updates are only counted, which keeps the log the same however many frames pass. The fixture
 * empties the log and resets the time before each test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {
std::vector<std::string> g_log;

class Probe : public Component {
    ENGINE_COMPONENT(Probe)
public:
    std::string label = "probe";
    Ref<GameObject> other;
    int updates = 0;
    // Ties the JSON keys to the fields. The key "other" is written as a path such as B/Child and
    // arrives as a reference to that object.
    void Configure(Fields& f) override { f("label", label)("other", other); }

protected:
    void Awake() override { g_log.push_back(label + ".Awake"); }
    void OnEnable() override { g_log.push_back(label + ".OnEnable"); }
    void Start() override { g_log.push_back(label + ".Start"); }
    void Update() override { ++updates; }
    void OnDisable() override { g_log.push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(label + ".OnDestroy"); }
};
}  // namespace
// Makes the type known by its name, so that a scene's JSON can ask for a Probe.
ENGINE_REGISTER_COMPONENT(Probe)

class SceneLifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        Time::Reset();
    }
};

TEST_F(SceneLifecycle, LoadedSceneAwakesEverythingBeforeAnyStart) {
    Scene scene;
    // A refers to B/Child, which stands later in the text, so the reference can only be resolved
    // once the objects after it exist.
    scene.Load(nlohmann::json::parse(R"({"objects": [
        {"name": "A", "components": [{"type": "Probe", "label": "a", "other": "B/Child"}]},
        {"name": "B", "components": [{"type": "Probe", "label": "b"}],
         "children": [{"name": "Child"}]}]})"));
    scene.Tick(1.f / 60);
    // The log says "a.Awake" and not "probe.Awake", so the fields from the JSON are already set
    // when Awake runs.
    const std::vector<std::string> expected{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start"};
    EXPECT_EQ(g_log, expected);
    auto* a = scene.Find("A")->GetComponent<Probe>();
    ASSERT_TRUE(a->other);
    EXPECT_EQ(a->other->name(), "Child");
    EXPECT_EQ(scene.Find("B")->GetComponentByName("Probe"), scene.Find("B")->GetComponent<Probe>());
}

TEST_F(SceneLifecycle, DestroyTakesEffectAtEndOfFrameAndRefsGoFalse) {
    Scene scene;
    GameObject* go = scene.CreateGameObject("X");
    auto* p = go->AddComponent<Probe>();
    // The references can be asked after the destruction, when the raw pointers p and go must no
    // longer be used.
    Ref<Probe> ref(p);
    Ref<GameObject> goRef(go);
    scene.Tick(0.016f);
    Destroy(go);
    EXPECT_TRUE(ref);  // still there until the frame ends
    scene.Tick(0.016f);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(goRef);
    EXPECT_EQ(g_log.back(), "probe.OnDestroy");
}

TEST_F(SceneLifecycle, DisabledObjectsGetNoUpdate) {
    Scene scene;
    GameObject* parent = scene.CreateGameObject("P");
    GameObject* child = scene.CreateGameObject("C", parent->transform());
    auto* p = child->AddComponent<Probe>();
    scene.Tick(0.016f);
    EXPECT_EQ(p->updates, 1);
    // Only the parent is switched off, yet the child's component is disabled with it, and
    // OnDisable has run before SetActive returns.
    parent->SetActive(false);
    EXPECT_EQ(g_log.back(), "probe.OnDisable");
    scene.Tick(0.016f);
    EXPECT_EQ(p->updates, 1);
    EXPECT_EQ(parent->GetComponentInChildren<Probe>(), nullptr);
    // Passing true includes inactive objects, which the search leaves out by default.
    EXPECT_EQ(parent->GetComponentInChildren<Probe>(true), p);
    parent->SetActive(true);
    scene.Tick(0.016f);
    // One update from before and one from now: the frame spent inactive is not made up for.
    EXPECT_EQ(p->updates, 2);
}

TEST_F(SceneLifecycle, ObjectsMarkedToSurviveStayWhenAnotherSceneLoads) {
    Scene scene;
    GameObject* keep = scene.CreateGameObject("Keep");
    GameObject* child = scene.CreateGameObject("Child", keep->transform());
    keep->DontDestroyOnLoad();
    Ref<GameObject> gone(scene.CreateGameObject("Gone"));
    scene.Load(nlohmann::json::parse(R"({"objects": [{"name": "New"}]})"));
    // Gone as soon as Load returns, without waiting for a tick.
    EXPECT_FALSE(gone);
    // The same pointer comes back, so the object itself was kept and not rebuilt.
    EXPECT_EQ(scene.Find("Keep"), keep);
    // The child was not marked itself; it survives because its parent was.
    EXPECT_TRUE(child->IsPersistent());
    EXPECT_NE(scene.Find("New"), nullptr);
}

TEST_F(SceneLifecycle, FocusReachesActiveComponentsOnly) {
    // Made only from code through AddComponent, so it is not registered and gives its type name by
    // hand.
    struct FocusProbe : Component {
        const char* TypeName() const override { return "FocusProbe"; }
        std::vector<bool> seen;
        void OnApplicationFocus(bool f) override { seen.push_back(f); }
    };
    Scene scene;
    auto* on = scene.CreateGameObject("On")->AddComponent<FocusProbe>();
    GameObject* offObject = scene.CreateGameObject("Off");
    auto* off = offObject->AddComponent<FocusProbe>();
    offObject->SetActive(false);
    // No frame has run yet, so focus reaches a component even before its first tick.
    scene.SendApplicationFocus(false);
    scene.SendApplicationFocus(true);
    EXPECT_EQ(on->seen, (std::vector<bool>{false, true}));
    EXPECT_TRUE(off->seen.empty());
}
