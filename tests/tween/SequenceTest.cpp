/*
 * Plays tween sequences by ticking a scene by hand, then compares what their callbacks logged, and
 * where the target ended up, with the expected timeline. The fixture's log is the shared record:
 * callbacks append to it while a frame or a Kill(true) runs, and the tests read it afterwards.
 * Steps are mostly 0.25 s, which floats hold exactly, so boundary times can be compared as text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TweenSystem.h"

using namespace engine;

namespace {

// Has no behaviour; it gives SetLink a component whose destruction can be observed.
class Holder : public Component {
    ENGINE_COMPONENT(Holder)
};

class SequenceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        // Tests that check a position partway through override this ease with Linear, since
        // OutQuad would not give values proportional to time.
        tween::SetDefaultEase(Ease::OutQuad);
        go = scene.CreateGameObject("Door");
        t = go->transform();
    }
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) scene.Tick(dt);
    }
    std::function<void()> Note(std::string s) {
        return [this, s] { log.push_back(s + "@" + std::to_string(Time::time())); };
    }

    Scene scene;
    // The scene owns the object, so go and t must not be used once a test has destroyed it.
    GameObject* go = nullptr;
    Transform* t = nullptr;
    std::vector<std::string> log;
};

}  // namespace
ENGINE_REGISTER_COMPONENT(Holder)

TEST_F(SequenceFixture, CallbacksRunInTimelineOrderFrameByFrameOrAllAtOnce) {
    // The same one-second timeline is crossed in four frames of 0.25 s, then in a single 5 s frame
    // that jumps past every part; the order must not change.
    for (const float dt : {0.25f, 5.f}) {
        log.clear();
        // Without this reset the second pass would start at the end position, and the position
        // checks would prove nothing.
        t->SetPosition({0, 0, 0});
        t->SetLocalScale({1, 1, 1});
        auto s = tween::NewSequence();
        s.Append(tween::DOMove(t, {1, 0, 0}, 0.5f).OnComplete(Note("move")))
            .Join(tween::DOScale(t, 2.f, 0.5f).OnComplete(Note("scale")))
            .AppendInterval(0.25f)
            .AppendCallback(Note("appended"))
            .InsertCallback(0.25f, Note("inserted"))
            // Reads its start where the first move ended, even when one frame passes both.
            .Append(tween::DOMove(t, {1, 3, 0}, 0.25f).SetEase(Ease::Linear).OnComplete(Note("second")))
            .OnComplete(Note("sequence"));
        EXPECT_FLOAT_EQ(s.Duration(), 1.f);
        Frames(dt < 1 ? 4 : 1, dt);
        std::vector<std::string> names;
        for (const auto& line : log) names.push_back(line.substr(0, line.find('@')));
        const std::vector<std::string> expected{"inserted", "move", "scale", "appended", "second", "sequence"};
        EXPECT_EQ(names, expected) << "step " << dt;
        // Times are compared only in the first pass, where the clock and the sequence both start
        // at 0.
        if (dt < 1) {
            // Each ran in the frame its time was reached.
            EXPECT_EQ(log[0], "inserted@" + std::to_string(0.25f));
            EXPECT_EQ(log[3], "appended@" + std::to_string(0.75f));
            EXPECT_EQ(log[5], "sequence@" + std::to_string(1.f));
        }
        EXPECT_FLOAT_EQ(t->position().x, 1);
        EXPECT_FLOAT_EQ(t->position().y, 3);
        EXPECT_FALSE(s.IsActive());
    }
}

TEST_F(SequenceFixture, TimedCallbacksOfAnUnlockShow) {
    auto s = tween::NewSequence();
    s.InsertCallback(4, Note("end")).InsertCallback(0, Note("start")).InsertCallback(0.5f, Note("open"));
    // Prepending moves the callbacks already inserted: 0 becomes 0.5, 0.5 becomes 1 and 4 becomes
    // 4.5. Twenty frames reach 5 s, past the last one.
    s.PrependInterval(0.5f);
    Frames(20, 0.25f);
    const std::vector<std::string> expected{"start@" + std::to_string(0.5f), "open@" + std::to_string(1.f),
                                            "end@" + std::to_string(4.5f)};
    EXPECT_EQ(log, expected);
}

TEST_F(SequenceFixture, EndlessBlinkRestartsEachSecondUntilKilled) {
    auto s = tween::NewSequence();
    s.AppendCallback(Note("on")).AppendInterval(0.5f).AppendCallback(Note("off")).AppendInterval(0.5f).SetLoops(-1);
    Frames(9, 0.25f);
    // The first "on" is due at 0 but runs in the first frame, whose time is already 0.25. Later
    // ones fall exactly on a frame, at 1 and 2 s.
    const std::vector<std::string> expected{"on@0.250000", "off@0.500000", "on@1.000000", "off@1.500000",
                                            "on@2.000000"};
    EXPECT_EQ(log, expected);
    s.Kill();
    // Two more seconds would add four entries if the loop were still alive.
    Frames(8, 0.25f);
    EXPECT_EQ(log.size(), expected.size());
}

TEST_F(SequenceFixture, RestartLoopRewindsItsTweensToTheirStart) {
    auto s = tween::NewSequence();
    s.Append(tween::DOMove(t, {4, 0, 0}, 1).SetEase(Ease::Linear))
        .Append(tween::DOMove(t, {4, 4, 0}, 1).SetEase(Ease::Linear));
    s.SetLoops(2, LoopType::Restart);
    Frames(9, 0.25f);  // 0.25 s into the second loop
    // One loop lasts 2 s, so nine frames end at 2.25 s. The first move is a quarter done, x = 4 *
    // 0.25 = 1, and y is back at 0 although the first loop left it at 4.
    EXPECT_NEAR(t->position().x, 1, 1e-4f);
    EXPECT_NEAR(t->position().y, 0, 1e-4f);
    Frames(7, 0.25f);
    EXPECT_NEAR(t->position().y, 4, 1e-4f);
    EXPECT_FALSE(s.IsActive());

    t->SetPosition({0, 0, 0});
    auto yoyo = tween::NewSequence();
    yoyo.Append(tween::DOMove(t, {4, 0, 0}, 1).SetEase(Ease::Linear)).SetLoops(2, LoopType::Yoyo);
    Frames(5, 0.25f);
    // At 1.25 s the yoyo is 0.25 s into its way back, so x = 4 - 1 = 3; at 2 s it is at the start
    // again.
    EXPECT_NEAR(t->position().x, 3, 1e-4f);
    Frames(3, 0.25f);
    EXPECT_NEAR(t->position().x, 0, 1e-4f);
}

TEST_F(SequenceFixture, KillStopsTheRestAndKillTrueRunsItInOrder) {
    auto s = tween::NewSequence();
    s.AppendCallback(Note("a"))
        .AppendInterval(1)
        .AppendCallback(Note("b"))
        .Append(tween::DOMove(t, {2, 0, 0}, 1))
        .AppendCallback(Note("c"))
        .OnComplete(Note("done"));
    Frames(1, 0.25f);
    s.Kill();
    Frames(12, 0.25f);
    EXPECT_EQ(log.size(), 1u);

    log.clear();
    auto s2 = tween::NewSequence();
    s2.AppendCallback(Note("a"))
        .AppendInterval(1)
        .AppendCallback(Note("b"))
        .Append(tween::DOMove(t, {2, 0, 0}, 1))
        .AppendCallback(Note("c"))
        .OnComplete(Note("done"));
    Frames(1, 0.25f);
    // Everything left runs inside this call, with no further frame: "a" is not repeated, the move
    // jumps to its end and OnComplete comes last.
    s2.Kill(true);
    std::vector<std::string> names;
    for (const auto& line : log) names.push_back(line.substr(0, line.find('@')));
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c", "done"}));
    EXPECT_FLOAT_EQ(t->position().x, 2);
}

TEST_F(SequenceFixture, ACallbackMayKillOrCompleteItsOwnSequence) {
    Sequence s = tween::NewSequence();
    s.AppendCallback([&] {
         log.push_back("first");
         s.Kill();
     }).AppendCallback(Note("never"));
    Frames(2, 0.25f);
    EXPECT_EQ(log, std::vector<std::string>{"first"});

    log.clear();
    Sequence c = tween::NewSequence();
    c.AppendCallback([&] {
         log.push_back("first");
         // Completing from inside the first callback must run the remaining ones once each, skip
         // the 3 s wait and not enter this callback again.
         c.Kill(true);
     })
        .AppendInterval(3)
        .AppendCallback([&] { log.push_back("last"); })
        .OnComplete([&] { log.push_back("done"); });
    Frames(1, 0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "last", "done"}));
    EXPECT_FALSE(c.IsActive());
}

TEST_F(SequenceFixture, DestroyedTargetsStopTheirPartOrTheLinkedSequence) {
    GameObject* owner = scene.CreateGameObject("Owner");
    auto* holder = owner->AddComponent<Holder>();
    // The part on the destroyed door stops; the sequence's callbacks go on.
    auto s = tween::NewSequence();
    int doorUpdates = 0;
    s.Append(tween::DOMove(t, {2, 0, 0}, 1).OnUpdate([&] { ++doorUpdates; })).AppendCallback(Note("after"));
    // A sequence linked to a component stops once the component is gone.
    auto linked = tween::NewSequence();
    linked.AppendInterval(1).AppendCallback(Note("linked")).SetLink(holder);
    Frames(1, 0.25f);
    Destroy(go);
    Destroy(owner);
    Frames(1, 0.25f);
    // Counted one frame after Destroy, so an update during that frame is tolerated; none may
    // follow it.
    const int updatesAtDestroy = doorUpdates;
    Frames(6, 0.25f);
    EXPECT_EQ(doorUpdates, updatesAtDestroy);
    // Eight frames make 2 s, and both callbacks were due at 1 s. A single entry therefore shows
    // that the linked one never ran.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].substr(0, 5), "after");
    EXPECT_FALSE(linked.IsActive());
    EXPECT_EQ(scene.System<TweenSystem>().ActiveCount(), 0u);
}

TEST_F(SequenceFixture, PartsAreRefusedOnceTheSequenceOrTheTweenHasStarted) {
    LogCapture capture;
    auto running = tween::DOMove(t, {1, 0, 0}, 1);
    auto s = tween::NewSequence();
    Frames(1, 0.25f);
    s.Append(tween::DOScale(t, 2.f, 1));
    // Even an empty sequence counts as started after one frame, so the refused part leaves its
    // length at 0.
    EXPECT_FLOAT_EQ(s.Duration(), 0);
    auto fresh = tween::NewSequence();
    fresh.Append(running);
    EXPECT_FLOAT_EQ(fresh.Duration(), 0);
    EXPECT_EQ(capture.Count("cannot join"), 1);
    EXPECT_EQ(capture.Count("only before it starts"), 1);
    // A refused tween is not stopped; it goes on playing by itself.
    EXPECT_TRUE(running.IsActive());
}

TEST_F(SequenceFixture, ASequenceMadeWhileAnotherSceneIsNewerPlaysInItsScene) {
    auto newer = std::make_unique<Scene>();
    tween::NewSequence(&scene).AppendCallback(Note("own"));
    tween::NewSequence().AppendCallback(Note("current"));  // outside a frame: the newer scene's
    // Only the fixture's scene is ticked, so a sequence that went to the newer scene logs nothing.
    Frames(1, 0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"own@0.100000"}));
    newer.reset();
    LogCapture capture;
    Scene* none = nullptr;
    // An explicit null scene logs an error, and the returned handle must still accept chained
    // calls.
    tween::NewSequence(none).AppendCallback(Note("nowhere"));
    EXPECT_TRUE(capture.Contains("No scene to play a tween in"));
}
