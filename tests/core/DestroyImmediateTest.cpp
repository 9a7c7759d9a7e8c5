// Removing a component at once, in the middle of a frame, from the component itself or
// from another one, before or after its first frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {
std::vector<std::string> g_steps;

class Swapped : public Component {
    ENGINE_COMPONENT(Swapped)
public:
    std::string label = "swapped";
    bool replaceSelfOnUpdate = false;
    int updates = 0;

protected:
    void Start() override { g_steps.push_back(label + ".Start"); }
    void Update() override {
        ++updates;
        if (!replaceSelfOnUpdate) return;
        GameObject* owner = gameObject();
        DestroyImmediate(this);
        // Still safe to read ourselves: the memory stays until the end of the frame.
        g_steps.push_back(label + ".after " + std::to_string(updates));
        owner->AddComponent<Swapped>()->label = "new";
    }
    void OnDisable() override { g_steps.push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_steps.push_back(label + ".OnDestroy"); }
};
}  // namespace
ENGINE_REGISTER_COMPONENT(Swapped)

TEST(DestroyImmediate, AComponentReplacingItselfIsGoneBeforeItReturns) {
    g_steps.clear();
    Time::Reset();
    Scene scene;
    GameObject* go = scene.CreateGameObject("Label");
    auto* old = go->AddComponent<Swapped>();
    old->label = "old";
    const Ref<Swapped> ref(old);
    scene.Tick(1.f / 60);  // Start
    old->replaceSelfOnUpdate = true;
    scene.Tick(1.f / 60);
    scene.Tick(1.f / 60);  // the new one's Start
    EXPECT_FALSE(ref);
    ASSERT_EQ(go->GetComponents<Swapped>().size(), 1u);
    EXPECT_EQ(go->GetComponent<Swapped>()->label, "new");
    EXPECT_EQ(go->GetComponentByName("Swapped"), go->GetComponent<Swapped>());
    const std::vector<std::string> expected{"old.Start", "old.OnDisable", "old.OnDestroy", "old.after 2", "new.Start"};
    EXPECT_EQ(g_steps, expected);
}

TEST(DestroyImmediate, OneRemovedBeforeItsFirstFrameNeverStarts) {
    g_steps.clear();
    Time::Reset();
    Scene scene;
    GameObject* go = scene.CreateGameObject("Label");
    auto* fresh = go->AddComponent<Swapped>();
    auto* other = scene.CreateGameObject("Other")->AddComponent<Swapped>();
    other->label = "other";
    DestroyImmediate(fresh);
    DestroyImmediate(fresh);  // twice is nothing
    scene.Tick(1.f / 60);
    scene.Tick(1.f / 60);
    EXPECT_EQ(go->GetComponent<Swapped>(), nullptr);
    EXPECT_EQ(other->updates, 2);
    const std::vector<std::string> expected{"swapped.OnDisable", "swapped.OnDestroy", "other.Start"};
    EXPECT_EQ(g_steps, expected);
}
