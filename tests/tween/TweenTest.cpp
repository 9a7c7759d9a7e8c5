/*
 * Checks easing curves and tweens by stepping a real scene through frames of fixed length and
 * comparing transforms, callback counts and handle states with values worked out by hand. Tweens
 * made through the tween functions advance only when the scene ticks, so a test creates one, runs
 * some frames, then looks. Most steps are 0.25 s, which floats hold exactly, so the sums of
 * elapsed time carry no rounding. The clock and the default ease are static state shared between
 * tests and are set again before each fixture test. Many callbacks capture locals by reference, so
 * those tweens must be finished, killed or dropped before the locals go.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TweenSystem.h"

using namespace engine;

namespace {

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock and default ease outlive a single test. Tests that don't call SetEase count on
        // OutQuad here, such as the move that expects 6 of 8 units at half time.
        Time::Reset();
        tween::SetDefaultEase(Ease::OutQuad);
        go = scene.CreateGameObject("Mover");
        t = go->transform();
    }
    // One test sets the time scale to 0; without this a later test could run against a stopped
    // clock.
    void TearDown() override { Time::SetTimeScale(1); }
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) scene.Tick(dt);
    }

    Scene scene;
    GameObject* go = nullptr;
    Transform* t = nullptr;
};

// Compares each axis on its own. A tolerance of 0 demands the exact value, which the tests use for
// end positions: a finished tween must land on its target, not merely near it.
void ExpectVec(const Vec3& actual, const Vec3& expected, float tol = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

}  // namespace

TEST(Ease, KnownValuesAndExactEnds) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The values follow from the usual curve formulas. InOutQuad at 0.25 is 2 * 0.25 * 0.25 =
    // 0.125, and OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75. InBack and OutBack leave the 0 to 1 range
    // on purpose, so results must not be clamped, only the input.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},         {Ease::InSine, 0.5f, 0.2928932f},   {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},       {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},    {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::OutElastic, 0.5f, 1.015625f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
    // Walks the enumerators by number from 0 up to InOutBounce; an ease numbered after that one
    // would not be covered. The ends are compared exactly because a tween's final value rests on
    // them.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_EQ(EaseValue(static_cast<Ease>(e), 0.f), 0.f) << e;
        EXPECT_EQ(EaseValue(static_cast<Ease>(e), 1.f), 1.f) << e;
        EXPECT_EQ(EaseValue(static_cast<Ease>(e), 2.f), 1.f) << e;  // clamped
        EXPECT_EQ(EaseValue(static_cast<Ease>(e), -1.f), 0.f) << e;
    }
}

TEST_F(TweenFixture, MoveFollowsItsEaseAndCompletesInTheFrameItEnds) {
    int completed = 0;
    auto tw = tween::DOMove(t, {8, 0, 0}, 1.f).OnComplete([&] { ++completed; });  // default ease: OutQuad
    EXPECT_TRUE(tw.IsPlaying());
    Frames(2, 0.25f);
    ExpectVec(t->position(), {6, 0, 0});  // 8 * OutQuad(0.5)
    Frames(1, 0.25f);
    EXPECT_EQ(completed, 0);
    Frames(1, 0.25f);
    EXPECT_EQ(completed, 1);
    ExpectVec(t->position(), {8, 0, 0}, 0);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_FALSE(tw.IsPlaying());
    // Further frames after the end must neither move the object nor call the callback again.
    Frames(3, 0.25f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenFixture, HalfSecondTweenEndsOnTheThirtiethFrameAtSixtyHertz) {
    int endFrame = -1;
    tween::DOScale(t, 2.f, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        endFrame = static_cast<int>(Time::frameCount());
    });
    // Read before the first tick, so the thirtieth tick is frame start + 30. Thirty float steps of
    // 1/60 need not add up to exactly 0.5, and a tween that ended late through rounding would
    // report start + 31.
    const long start = Time::frameCount();
    Frames(29, 1.f / 60);
    EXPECT_EQ(endFrame, -1);
    EXPECT_LT(t->localScale().x, 2.f);
    Frames(1, 1.f / 60);
    EXPECT_EQ(endFrame, start + 30);
    ExpectVec(t->localScale(), {2, 2, 2}, 0);
}

TEST_F(TweenFixture, EveryTransformTweenReachesItsHalfwayValue) {
    GameObject* parent = scene.CreateGameObject("Parent");
    // The raised and, further down, turned parent makes local and world values differ, so a local
    // tween that wrote world values would miss its expected halfway point.
    parent->transform()->SetPosition({0, 10, 0});
    t->SetParent(parent->transform());
    t->SetLocalPosition({0, 0, 0});
    GameObject* spinner = scene.CreateGameObject("Spinner");
    GameObject* local = scene.CreateGameObject("LocalSpinner", parent->transform());
    parent->transform()->SetRotation(math::Euler(0, 30, 0));
    local->transform()->SetLocalRotation(Quat(1, 0, 0, 0));

    tween::DOLocalMove(t, {4, 0, 0}, 1).SetEase(Ease::Linear);
    tween::DORotate(spinner->transform(), {0, 90, 0}, 1).SetEase(Ease::Linear);
    tween::DOLocalRotateQuaternion(local->transform(), math::Euler(0, 0, 60), 1).SetEase(Ease::Linear);
    // Scaling the parent from 1 to 3 along x while its child moves must leave the child's local
    // position alone: that still reads 2 at half time.
    tween::DOScale(parent->transform(), Vec3{3, 1, 1}, 1).SetEase(Ease::Linear);
    Frames(2, 0.25f);
    ExpectVec(t->localPosition(), {2, 0, 0});
    EXPECT_NEAR(math::Angle(spinner->transform()->rotation(), math::Euler(0, 45, 0)), 0, 0.05f);
    EXPECT_NEAR(math::Angle(local->transform()->localRotation(), math::Euler(0, 0, 30)), 0, 0.05f);
    ExpectVec(parent->transform()->localScale(), {2, 1, 1});
    Frames(2, 0.25f);
    EXPECT_NEAR(math::Angle(spinner->transform()->rotation(), math::Euler(0, 90, 0)), 0, 0.05f);
    ExpectVec(t->localPosition(), {4, 0, 0});
}

// From 350 to 10 degrees is 20 degrees through zero, so halfway is 0. Blending the angles as plain
// numbers would give 180 instead.
TEST_F(TweenFixture, RotationTakesTheShortWay) {
    t->SetEulerAngles({0, 350, 0});
    tween::DORotate(t, {0, 10, 0}, 1).SetEase(Ease::Linear);
    Frames(2, 0.25f);
    EXPECT_NEAR(math::Angle(t->rotation(), math::Euler(0, 0, 0)), 0, 0.05f);
}

TEST_F(TweenFixture, FloatAndColourTweensWithDelayForAFade) {
    float alpha = 1;
    Color colour = Color::Black();
    // The fade waits 1 s and then takes 0.3 s, while the colour tween starts at once, so the first
    // three frames change only the colour.
    tween::To<float>([&] { return alpha; }, [&](float a) { alpha = a; }, 0.f, 0.3f).SetDelay(1).SetEase(Ease::Linear);
    tween::To<Color>([&] { return colour; }, [&](Color c) { colour = c; }, Color::White(), 1.f).SetEase(Ease::Linear);
    Frames(3, 0.25f);
    EXPECT_FLOAT_EQ(alpha, 1);
    EXPECT_FLOAT_EQ(colour.r, 0.75f);
    alpha = 0.8f;  // start values are read when the delay is over
    // This frame brings the clock to 1 s, the very end of the delay: the fade has used no time yet
    // and alpha keeps the 0.8 just written. Half of the 0.3 s later it is at 0.4, which shows that
    // it started from 0.8 and not from 1.
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(colour.r, 1);
    EXPECT_FLOAT_EQ(alpha, 0.8f);
    Frames(1, 0.15f);
    EXPECT_NEAR(alpha, 0.4f, 1e-4f);
    Frames(1, 0.15f);
    EXPECT_FLOAT_EQ(alpha, 0);
}

TEST_F(TweenFixture, LoopsRestartAndYoyo) {
    struct Case {
        int loops;
        LoopType type;
        float at;
        float expectedX;
        bool activeAfter;
        int steps;
    };
    // Each loop lasts 1 s over 10 units. Yoyo runs every second loop backwards: at 1.25 s it is a
    // quarter of the way back, at 7.5. At 11.25 s eleven loops are done and the twelfth runs
    // backwards, again at 7.5. An even number of yoyo loops ends at the start, an odd one at the
    // target.
    const Case cases[] = {
        {2, LoopType::Restart, 1.5f, 5, true, 1},     {2, LoopType::Restart, 2.f, 10, false, 2},
        {2, LoopType::Yoyo, 1.5f, 5, true, 1},        {2, LoopType::Yoyo, 1.25f, 7.5f, true, 1},
        {2, LoopType::Yoyo, 2.f, 0, false, 2},        {3, LoopType::Yoyo, 3.f, 10, false, 3},
        {-1, LoopType::Yoyo, 11.25f, 7.5f, true, 11}, {-1, LoopType::Restart, 10.25f, 2.5f, true, 10},
    };
    for (const Case& c : cases) {
        t->SetPosition({0, 0, 0});
        int steps = 0;
        auto tw = tween::DOMove(t, {10, 0, 0}, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] {
            ++steps;
        });
        // Every time in the table is a whole number of quarter seconds, so the cast drops nothing:
        // 11.25 gives 45 frames.
        Frames(static_cast<int>(c.at / 0.25f), 0.25f);
        EXPECT_NEAR(t->position().x, c.expectedX, 1e-4f) << c.loops << " loops to " << c.at;
        EXPECT_EQ(tw.IsActive(), c.activeAfter) << c.loops << " loops to " << c.at;
        EXPECT_EQ(steps, c.steps) << c.loops << " loops to " << c.at;
        // Cases that are still looping must be stopped here: they would go on moving the same
        // transform in the next case, and their callback refers to a step counter that ends with
        // this loop body.
        tw.Kill();
        scene.Tick(0);
    }
}

TEST_F(TweenFixture, JumpArcsAndEndsAtTheTarget) {
    t->SetPosition({0, 1, 0});
    float highest = 0;
    // The two twos are the hop height and the number of hops. Each hop takes 0.5 s, so
    // quarter-second frames fall on the top of a hop (1 + 2 = 3) and on the landing between hops.
    tween::DOJump(t, {4, 1, 2}, 2, 2, 1).SetEase(Ease::Linear).OnUpdate([&] {
        highest = std::max(highest, t->position().y);
    });
    Frames(1, 0.25f);
    ExpectVec(t->position(), {1, 3, 0.5f});  // top of the first hop
    Frames(1, 0.25f);
    ExpectVec(t->position(), {2, 1, 1});  // between hops
    Frames(2, 0.25f);
    ExpectVec(t->position(), {4, 1, 2}, 0);
    EXPECT_NEAR(highest, 3, 1e-4f);
}

TEST_F(TweenFixture, PunchSwingsAroundTheStartAndReturnsToIt) {
    struct Case {
        float elasticity;
        bool passesStart;
    };
    // With elasticity 1 the swing must go below the starting scale; with 0 it may only go out and
    // come back, so the minimum stays at 1.
    for (const Case c : {Case{1, true}, Case{0, false}}) {
        t->SetLocalScale({1, 1, 1});
        t->SetLocalPosition({5, 0, 0});
        t->SetLocalRotation(math::Euler(0, 20, 0));
        float maxScale = 1, minScale = 1;
        tween::DOPunchScale(t, {0.15f, 0.15f, 0.15f}, 0.5f, 10, c.elasticity).OnUpdate([&] {
            maxScale = std::max(maxScale, t->localScale().x);
            minScale = std::min(minScale, t->localScale().x);
        });
        tween::DOPunchPosition(t, {0, 1, 0}, 0.5f, 5, c.elasticity);
        tween::DOPunchRotation(t, {0, 0, 30}, 0.5f, 5, c.elasticity);
        // Thirty frames of 1/60 s cover the 0.5 s of all three punches. They work on scale,
        // position and rotation separately, so each can be checked against its own start.
        Frames(30, 1.f / 60);
        EXPECT_GT(maxScale, 1.05f);
        EXPECT_EQ(minScale < 0.999f, c.passesStart) << c.elasticity;
        ExpectVec(t->localScale(), {1, 1, 1}, 1e-6f);
        ExpectVec(t->localPosition(), {5, 0, 0}, 1e-6f);
        EXPECT_NEAR(math::Angle(t->localRotation(), math::Euler(0, 20, 0)), 0, 0.05f);
        // Finished tweens must have left the system, not just stopped moving; the next pass then
        // starts with none, and no callback is left holding this pass's locals.
        EXPECT_EQ(scene.System<TweenSystem>().ActiveCount(), 0u);
    }
}

TEST_F(TweenFixture, KillStopsWithoutCompletingAndKillTrueCompletes) {
    int completes = 0;
    auto a = tween::DOMove(t, {8, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    Frames(2, 0.25f);
    a.Kill();
    Frames(4, 0.25f);
    // Killed after half of a linear move over 8 units, the object stays at 4 through the later
    // frames.
    ExpectVec(t->position(), {4, 0, 0});
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(a.IsActive());

    auto b = tween::DOMove(t, {0, 0, 0}, 1).SetDelay(5).OnComplete([&] { ++completes; });
    Frames(1, 0.25f);
    b.Kill(true);  // still in its delay: jumps to the end all the same
    EXPECT_EQ(completes, 1);
    ExpectVec(t->position(), {0, 0, 0}, 0);
    // The tween has already ended, so a second Kill(true) must not call OnComplete again.
    b.Kill(true);
    Frames(2, 0.25f);
    EXPECT_EQ(completes, 1);

    // Endless loops end the loop they are in.
    auto c = tween::DOMove(t, {2, 0, 0}, 1).SetLoops(-1, LoopType::Restart).OnComplete([&] { ++completes; });
    // Five frames make 1.25 s, so the tween is in its second loop. The count going from 1 to 2
    // shows that OnComplete ran once for the kill and not at the end of the first loop.
    Frames(5, 0.25f);
    c.Kill(true);
    EXPECT_EQ(completes, 2);
    ExpectVec(t->position(), {2, 0, 0}, 0);

    Tween empty;
    empty.Kill(true);  // an empty handle is "no tween"
    EXPECT_FALSE(empty);
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenFixture, PerTargetKillStopsOnlyThatTargetsTweens) {
    GameObject* other = scene.CreateGameObject("Other");
    int completes = 0;
    tween::DOMove(t, {8, 0, 0}, 1).OnComplete([&] { ++completes; });
    tween::DOScale(t, 2.f, 1).OnComplete([&] { ++completes; });
    auto keep = tween::DOMove(other->transform(), {8, 0, 0}, 1);
    float value = 0;
    // A value tween is made from a getter and a setter, so it is given its target by hand. The
    // target here is the object, not its transform.
    auto byObject = tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.f, 1).SetTarget(go);
    Frames(1, 0.25f);
    EXPECT_TRUE(tween::IsTweening(t));
    // Targets are matched by the pointer given: killing by transform stops the move and the scale
    // but leaves the tween filed under the object that owns that transform. The later kill by
    // object finds exactly that one and, with true, takes the value to 1.
    EXPECT_EQ(tween::Kill(t), 2);
    EXPECT_FALSE(tween::IsTweening(t));
    EXPECT_TRUE(tween::IsTweening(other->transform()));
    EXPECT_EQ(tween::Kill(go, true), 1);
    EXPECT_FLOAT_EQ(value, 1);
    const Vec3 stopped = t->position();
    Frames(4, 0.25f);
    EXPECT_EQ(completes, 0);
    ExpectVec(t->position(), stopped, 0);
    ExpectVec(other->transform()->position(), {8, 0, 0}, 0);
    EXPECT_FALSE(keep.IsActive());
}

TEST_F(TweenFixture, TweenOnADestroyedObjectStopsSilently) {
    int updates = 0, completes = 0;
    auto tw = tween::DOMove(t, {8, 0, 0}, 1).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completes; });
    Frames(1, 0.25f);
    Destroy(go);
    Frames(1, 0.25f);  // still there during the frame of its destroy
    const int before = updates;
    // Two updates: one before the destroy and one in the frame that still holds the object. From
    // then on the count must stand still.
    EXPECT_EQ(before, 2);
    Frames(4, 0.25f);
    EXPECT_EQ(updates, before);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(tw.IsActive());
    tw.Kill(true);  // a handle to it stays harmless
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(scene.System<TweenSystem>().ActiveCount(), 0u);
}

TEST_F(TweenFixture, TweenMadeInACallbackStartsNextFrame) {
    Tween second;
    tween::DOMove(t, {1, 0, 0}, 0.5f).OnComplete([&] {
        second = tween::DOMove(t, {2, 0, 0}, 0.5f).SetEase(Ease::Linear);
    });
    // The second frame ends the first tween, whose callback makes the next one on the same
    // transform. That one must not use up time from the frame it was born in, so its elapsed time
    // is 0 and the object rests exactly at 1.
    Frames(2, 0.25f);
    ASSERT_TRUE(second);
    EXPECT_FLOAT_EQ(second.Elapsed(), 0);
    ExpectVec(t->position(), {1, 0, 0}, 0);
    Frames(1, 0.25f);
    ExpectVec(t->position(), {1.5f, 0, 0});
    // A tween made during the frame's updates (here: between frames) steps in that frame.
    auto third = tween::DOScale(t, 3.f, 1);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(third.Elapsed(), 0.25f);
}

TEST_F(TweenFixture, UnscaledTweensRunWhileTheClockIsPausedAndPausedTweensWait) {
    Time::SetTimeScale(0);
    GameObject* other = scene.CreateGameObject("Other");
    // SetUpdate(true) makes this tween count real frame time instead of scaled time, so it covers
    // half its way while the other one stands still.
    tween::DOMove(t, {4, 0, 0}, 1).SetEase(Ease::Linear).SetUpdate(true);
    tween::DOMove(other->transform(), {4, 0, 0}, 1).SetEase(Ease::Linear);
    Frames(2, 0.25f);
    ExpectVec(t->position(), {2, 0, 0});
    ExpectVec(other->transform()->position(), {0, 0, 0}, 0);

    Time::SetTimeScale(1);
    auto paused = tween::DOScale(other->transform(), 2.f, 1).SetEase(Ease::Linear);
    Frames(1, 0.25f);
    // A paused tween stays active but is not playing. Two frames pass without any change, then it
    // goes on from 1.25 to 1.5 instead of catching up on the time it missed.
    paused.Pause();
    EXPECT_TRUE(paused.IsActive());
    EXPECT_FALSE(paused.IsPlaying());
    Frames(2, 0.25f);
    EXPECT_NEAR(other->transform()->localScale().x, 1.25f, 1e-5f);
    paused.Play();
    Frames(1, 0.25f);
    EXPECT_NEAR(other->transform()->localScale().x, 1.5f, 1e-5f);
}

TEST(TweenHandle, OutlivesItsSceneHarmlessly) {
    Time::Reset();
    Tween kept;
    int completes = 0;
    {
        Scene scene;
        Transform* t = scene.CreateGameObject("Gone")->transform();
        kept = tween::DOMove(t, {1, 0, 0}, 1).OnComplete([&] { ++completes; });
        scene.Tick(0.25f);
    }
    // The scene and its tweens are gone, yet the handle can still be asked and killed. Kill(true)
    // has nothing left to finish, so the completion callback must not run.
    EXPECT_FALSE(kept.IsPlaying());
    kept.Kill(true);
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenFixture, PathRunsThroughItsPointsAtEvenSpeedAndReportsEachOne) {
    for (const tween::PathType type : {tween::PathType::Linear, tween::PathType::CatmullRom}) {
        t->SetPosition({0, 0, 0});
        std::vector<int> passed;
        tween::DOPath(t, {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}}, 1, type, 10, [&](int i) {
            passed.push_back(i);
        }).SetEase(Ease::Linear);
        // The path is 4 units long, its first point being the start itself, so a quarter of the
        // time covers 1 unit and half the time reaches the corner. For the curve, the halfway
        // point is only held to within 0.2 of it.
        Frames(1, 0.25f);
        if (type == tween::PathType::Linear) ExpectVec(t->position(), {1, 0, 0});
        Frames(1, 0.25f);
        EXPECT_NEAR(glm::length(t->position() - Vec3{2, 0, 0}), 0, type == tween::PathType::Linear ? 1e-4f : 0.2f);
        Frames(2, 0.25f);
        ExpectVec(t->position(), {2, 0, 2}, 0);
        EXPECT_EQ(passed, (std::vector<int>{0, 1, 2})) << static_cast<int>(type);
    }
    // From where the transform stands, straight to the first point first.
    t->SetPosition({-2, 0, 0});
    // The leg from -2 to the first point counts towards the length: 2 + 2 units, so half the time
    // ends at 0. Without that leg the object would be at 1.
    tween::DOPath(t, {{0, 0, 0}, {2, 0, 0}}, 1).SetEase(Ease::Linear);
    Frames(2, 0.25f);
    ExpectVec(t->position(), {0, 0, 0});
}

TEST_F(TweenFixture, PathModesTurnTheObjectAlongTheWayOrLeaveIt) {
    // A rising leg along +x then one along +z: how each mode faces on the second leg.
    struct Case {
        tween::PathMode mode;
        Vec3 forward;  // the forward axis on the second leg
        Vec3 right;    // and the right axis
    };
    const float s = std::sqrt(0.5f);
    // The second leg goes from (2, 0, 0) to (2, 2, 2), so its direction is (0, s, s). Full3D faces
    // along it, TopDown2D uses only its x-z part, which is +z, and Sidescroller2D turns the right
    // axis instead of the forward one.
    const Case cases[] = {
        {tween::PathMode::Ignore, {0, 0, 1}, {1, 0, 0}},
        {tween::PathMode::Full3D, {0, s, s}, {1, 0, 0}},
        {tween::PathMode::TopDown2D, {0, 0, 1}, {1, 0, 0}},
        {tween::PathMode::Sidescroller2D, {0, 0, 1}, {0, 1, 0}},  // only the x-y part: straight up
    };
    for (const Case& c : cases) {
        t->SetPositionAndRotation({0, 0, 0}, Quat(1, 0, 0, 0));
        tween::DOPath(t, {{0, 0, 0}, {2, 0, 0}, {2, 2, 2}}, 1, tween::PathType::Linear, 10, nullptr, c.mode)
            .SetEase(Ease::Linear);
        // The legs are 2 and about 2.83 long; three quarters of the total is about 3.62, well into
        // the second leg.
        Frames(3, 0.25f);
        ExpectVec(t->forward(), c.forward, 1e-4f);
        ExpectVec(t->right(), c.right, 1e-4f);
        // Runs past the end of the path, so no tween is left to turn the object during the next
        // case.
        Frames(2, 0.25f);
    }
}
