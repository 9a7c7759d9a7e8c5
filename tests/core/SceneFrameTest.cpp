/*
 * Checks in what order a scene steps its components and what happens when they are switched, moved
 * or destroyed, even from inside a step. Components append a letter to the file-wide g_steps, so a
 * whole frame reads as one string such as ABCDL. The fixture's Frame empties that string, runs one
 * tick and returns it. The last test looks instead at which scene counts as current while several
 * exist.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {
std::string g_steps;

class Stepper : public Component {
    ENGINE_COMPONENT(Stepper)
public:
    std::string label;
    // Runs inside Update after the label is written, so a test can change the scene while the step
    // is still going through its components.
    std::function<void()> during;

protected:
    void Update() override {
        g_steps += label;
        if (during) during();
    }
};

class LateOnly : public Component {
    ENGINE_COMPONENT(LateOnly)
protected:
    void LateUpdate() override { g_steps += "L"; }
};

class Idle : public Component {
    ENGINE_COMPONENT(Idle)
public:
    int id = 0;
};

// Declares no type of its own: it must still get every step.
class Undeclared : public Idle {
protected:
    // Idle has no phases of its own, so if this class were judged by Idle's phases alone, its
    // Update would not be called.
    void Update() override { g_steps += "U"; }
};

// The phases follow from the step methods a type overrides and are known at compile time; a type
// that overrides none has 0.
static_assert(Component::PhasesOf<Idle>() == 0);
static_assert(Component::PhasesOf<Stepper>() == Component::UpdatePhase);
static_assert(Component::PhasesOf<LateOnly>() == Component::LateUpdatePhase);

class SceneFrame : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        g_steps.clear();
    }
    std::string Frame() {
        g_steps.clear();
        scene.Tick(1.f / 60);
        return g_steps;
    }
    Stepper* Make(const char* label) {
        auto* s = scene.CreateGameObject(label)->AddComponent<Stepper>();
        s->label = label;
        // Puts a component without steps between the steppers, so the order is also tested across
        // gaps.
        scene.CreateGameObject("idle")->AddComponent<Idle>();  // never stepped, never in the way
        return s;
    }
    Scene scene;
};
}  // namespace

TEST_F(SceneFrame, StepsRunInCreationOrderAndChangesMidStepAreSafe) {
    Stepper* a = Make("A");
    Stepper* b = Make("B");
    Stepper* c = Make("C");
    Stepper* d = Make("D");
    scene.CreateGameObject("late")->AddComponent<LateOnly>();
    EXPECT_EQ(Frame(), "ABCDL");

    b->SetEnabled(false);
    b->SetEnabled(true);
    EXPECT_EQ(Frame(), "ABCDL") << "enabled again, it keeps its place";

    // Ahead of the running step: one disabled is skipped, one enabled is reached.
    d->SetEnabled(false);
    a->during = [&] {
        c->SetEnabled(false);
        d->SetEnabled(true);
    };
    // D was off when the frame began, but A runs first and switches C off and D on. Both are still
    // ahead, so C is skipped and D is reached.
    EXPECT_EQ(Frame(), "ABDL");

    // Behind it: one enabled waits for the next frame; one destroyed ahead is skipped.
    a->during = nullptr;
    c->SetEnabled(true);
    a->SetEnabled(false);
    c->during = [&] {
        a->SetEnabled(true);
        Destroy(d);
    };
    // A is off when the frame begins, so B and C run. C then enables A, whose place has already
    // passed, and destroys D, which is skipped at once although it is only removed when the frame
    // ends.
    EXPECT_EQ(Frame(), "BCL");
    c->during = nullptr;
    EXPECT_EQ(Frame(), "ABCL");

    a->gameObject()->SetActive(false);
    EXPECT_EQ(Frame(), "BCL");
    a->gameObject()->SetActive(true);
    EXPECT_EQ(Frame(), "ABCL");
}

TEST_F(SceneFrame, ASubclassThatDeclaresNoTypeStillGetsItsSteps) {
    scene.CreateGameObject("u")->AddComponent<Undeclared>();
    EXPECT_EQ(Frame(), "U");
}

TEST_F(SceneFrame, RemovalKeepsTheOrderOfWhatStays) {
    std::vector<GameObject*> objects;
    for (int i = 0; i < 10; ++i) {
        objects.push_back(scene.CreateGameObject("O" + std::to_string(i)));
        objects.back()->AddComponent<Idle>()->id = i;
    }
    for (int i : {2, 5, 7}) Destroy(objects[static_cast<size_t>(i)]);
    // Removes the component alone, so O8 drops out of the ids below but still counts as an object
    // and as a root.
    Destroy(objects[8]->GetComponent<Idle>());
    scene.Tick(1.f / 60);

    std::vector<int> ids;
    for (Idle* c : scene.FindObjectsOfType<Idle>()) ids.push_back(c->id);
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 3, 4, 6, 9}));
    // Ten objects less the three destroyed whole. The pointers at 2, 5 and 7 are dead from here on
    // and must not be used.
    EXPECT_EQ(scene.ObjectCount(), 7u);
    EXPECT_EQ(scene.Find("O6"), objects[6]);
    EXPECT_EQ(scene.Find("O5"), nullptr);

    // A root that goes under another and comes back is the last root.
    objects[0]->transform()->SetParent(objects[9]->transform());
    objects[0]->transform()->SetParent(nullptr);
    std::vector<std::string> roots;
    for (GameObject* r : scene.roots()) roots.push_back(r->name());
    EXPECT_EQ(roots, (std::vector<std::string>{"O1", "O3", "O4", "O6", "O8", "O9", "O0"}));
    // The index counts the roots that are left: O1, O3 and O4 come before O6, so it is 3 and not
    // 6.
    EXPECT_EQ(objects[6]->transform()->GetSiblingIndex(), 3);
    EXPECT_EQ(objects[0]->transform()->GetSiblingIndex(), 6);
}

TEST(SceneCurrent, IsTheSceneWhoseFrameRunsElseTheNewest) {
    // Holds only if no earlier test has left a scene alive.
    EXPECT_EQ(Scene::Current(), nullptr);
    Scene* seenInFrame = nullptr;
    {
        Scene first;
        EXPECT_EQ(Scene::Current(), &first);
        auto second = std::make_unique<Scene>();
        EXPECT_EQ(Scene::Current(), second.get());
        auto* probe = first.CreateGameObject("p")->AddComponent<Stepper>();
        probe->during = [&] { seenInFrame = Scene::Current(); };
        first.Tick(1.f / 60);
        // The second scene is newer, but the first one's frame is running, and that takes
        // precedence until the tick returns.
        EXPECT_EQ(seenInFrame, &first);
        EXPECT_EQ(Scene::Current(), second.get());
        second.reset();
        // With the newest scene gone, the one before it becomes current again.
        EXPECT_EQ(Scene::Current(), &first);
    }
    EXPECT_EQ(Scene::Current(), nullptr);
}
