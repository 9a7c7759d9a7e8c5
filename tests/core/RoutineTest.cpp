/*
 * Checks when routines started on a component run, wait, resume and stop, by ticking a scene in
 * fixed steps of 0.1 s. Runner's routines append a word at the points they reach, and the tests
 * compare that list between ticks. Time is global, so the fixture resets it before each test. Each
 * test ticks once before it starts a routine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {
class Runner : public Component {
    ENGINE_COMPONENT(Runner)
public:
    std::vector<std::string> steps;
    // Stays at -1 until WaitHalf has got past its wait.
    float resumedAt = -1;

    Routine WaitHalf() {
        steps.push_back("begin");
        co_await Wait{0.5f};
        resumedAt = Time::time();
        steps.push_back("after-wait");
    }
    Routine Inner() {
        steps.push_back("inner-begin");
        co_await NextFrame{};
        steps.push_back("inner-end");
    }
    Routine Outer() {
        steps.push_back("outer-begin");
        // Runs Inner up to its first wait at once, and goes on only when Inner has ended.
        co_await Inner();
        steps.push_back("outer-end");
    }
    // The flag is read through the pointer whenever the predicate is checked, so the bool must
    // live as long as the routine waits.
    Routine Until(bool* flag) {
        co_await WaitUntil{[flag] { return *flag; }};
        steps.push_back("flag");
    }
};
}  // namespace

class Routines : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
};

TEST_F(Routines, WaitResumesOnFirstFrameAtOrAfterItsTime) {
    Scene scene;
    auto* r = scene.CreateGameObject("R")->AddComponent<Runner>();
    scene.Tick(0.1f);
    r->StartCoroutine(r->WaitHalf());
    EXPECT_EQ(r->steps, std::vector<std::string>{"begin"});  // runs at once to its first wait
    // 0.1 s per frame: time reaches 0.6 (0.1 + 0.5) on the fifth frame after the start.
    for (int i = 0; i < 4; ++i) scene.Tick(0.1f);
    EXPECT_EQ(r->steps.size(), 1u);
    scene.Tick(0.1f);
    ASSERT_EQ(r->steps.size(), 2u);
    // The small margin allows for rounding, since adding up 0.1f need not give exactly 0.6f. The
    // upper limit catches a resume that comes one frame late.
    EXPECT_GE(r->resumedAt, 0.6f - 1e-5f);
    EXPECT_LT(r->resumedAt, 0.7f);
}

TEST_F(Routines, TimeScaleSlowsScaledWaits) {
    Scene scene;
    auto* r = scene.CreateGameObject("R")->AddComponent<Runner>();
    scene.Tick(0.1f);
    Time::SetTimeScale(0.5f);
    r->StartCoroutine(r->WaitHalf());
    // At half speed a tick of 0.1 s adds only 0.05 s, so the wait of 0.5 s takes ten frames: nine
    // are too few and the tenth ends it.
    for (int i = 0; i < 9; ++i) scene.Tick(0.1f);
    EXPECT_EQ(r->steps.size(), 1u);
    scene.Tick(0.1f);
    EXPECT_EQ(r->steps.size(), 2u);
}

TEST_F(Routines, NeverResumesAfterOwnerDestroyedOrDisabled) {
    Scene scene;
    auto* go = scene.CreateGameObject("R");
    auto* r = go->AddComponent<Runner>();
    scene.Tick(0.1f);
    r->StartCoroutine(r->WaitHalf());
    Destroy(go);
    for (int i = 0; i < 10; ++i) scene.Tick(0.1f);
    // Asks the scene and not r, because the component is gone by now and its steps can no longer
    // be read.
    EXPECT_EQ(scene.RunningRoutines(), 0u);

    auto* r2 = scene.CreateGameObject("R2")->AddComponent<Runner>();
    scene.Tick(0.1f);
    r2->StartCoroutine(r2->WaitHalf());
    // Disabling ends the routine for good; enabling again does not bring it back, even after ten
    // frames, twice the length of the wait.
    r2->SetEnabled(false);
    r2->SetEnabled(true);
    for (int i = 0; i < 10; ++i) scene.Tick(0.1f);
    EXPECT_EQ(r2->steps, std::vector<std::string>{"begin"});
}

TEST_F(Routines, NestedRoutineRunsInsideItsParent) {
    Scene scene;
    auto* r = scene.CreateGameObject("R")->AddComponent<Runner>();
    scene.Tick(0.1f);
    r->StartCoroutine(r->Outer());
    EXPECT_EQ(r->steps, (std::vector<std::string>{"outer-begin", "inner-begin"}));
    scene.Tick(0.1f);
    // Both ends come in the same tick: when Inner finishes, Outer carries on without waiting for
    // another frame.
    EXPECT_EQ(r->steps, (std::vector<std::string>{"outer-begin", "inner-begin", "inner-end", "outer-end"}));
}

TEST_F(Routines, WaitUntilPredicateAndStop) {
    Scene scene;
    auto* r = scene.CreateGameObject("R")->AddComponent<Runner>();
    scene.Tick(0.1f);
    bool flag = false, flag2 = false;
    r->StartCoroutine(r->Until(&flag));
    const auto h = r->StartCoroutine(r->Until(&flag2));
    scene.Tick(0.1f);
    EXPECT_TRUE(r->steps.empty());
    r->StopCoroutine(h);
    // Both flags turn true, so the single "flag" can only be missing its twin because the second
    // routine was stopped.
    flag = flag2 = true;
    scene.Tick(0.1f);
    EXPECT_EQ(r->steps, std::vector<std::string>{"flag"});
}
