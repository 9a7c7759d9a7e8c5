/*
 * Ticks scenes with a ClipAnimator in them and reads back clip weights, the current clip's index
 * and the transforms the animator poses. Time moves in fixed steps, mostly 0.05 s, so a frame
 * count stands for a known moment in a clip or a fade. The first fixture sets up its clips in code
 * with automatic play off, while the other tests load theirs from JSON. The last fixture keeps the
 * same person in two scenes, one posed as it ticks and one posed when a picture asks for it, and
 * compares the two.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ClipAnimator.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {
class ClipAnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Time is static state shared with other tests, so it is reset before anything here ticks.
        Time::Reset();
        go = scene.CreateGameObject("Model");
        anim = go->AddComponent<ClipAnimator>();
        // This has to be off before the first tick below, or a clip could already be playing when
        // a test makes its own first call.
        anim->playAutomatically = false;
        // The order matters: the tests also address clips by index, with Walk as 0, Idle as 1 and
        // Take as 2. Take is the one that does not loop, which the queued fade depends on.
        anim->clips = {{"Walk", ClipAnimator::Kind::Bob, 0.5f, true, 0.1f, {0, 1, 0}, 1.f},
                       {"Idle", ClipAnimator::Kind::Still, 1.f, true, 0.f, {0, 1, 0}, 1.f},
                       {"Take", ClipAnimator::Kind::Lean, 0.4f, false, 30.f, {1, 0, 0}, 1.f}};
        // A tick of zero length runs the scene once without adding any clip time, so the frame
        // counts in the tests start from zero.
        scene.Tick(0);
    }
    void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) scene.Tick(dt);
    }
    Scene scene;
    GameObject* go = nullptr;
    ClipAnimator* anim = nullptr;
};
}  // namespace

TEST_F(ClipAnimatorTest, CrossFadeMovesWeightOverTheFadeTime) {
    ASSERT_TRUE(anim->Play("Walk"));
    Frames(2);
    // Play gives the clip full weight with no fade, so the cross-fade below starts from exactly 1.
    EXPECT_FLOAT_EQ(anim->Weight("Walk"), 1.f);
    ASSERT_TRUE(anim->CrossFade(1, 0.2f));  // by index: Idle
    // The current clip is the fade's target from the moment of the call, while the old clip still
    // holds nearly all the weight.
    EXPECT_EQ(anim->currentClip(), 1);
    Frames(2);  // half the fade
    EXPECT_NEAR(anim->Weight("Walk"), 0.5f, 1e-4f);
    EXPECT_NEAR(anim->Weight("Idle"), 0.5f, 1e-4f);
    // Four frames of 0.05 s make up the whole 0.2 s fade. The old clip must then weigh exactly 0,
    // and it no longer counts as playing.
    Frames(2);
    EXPECT_NEAR(anim->Weight("Idle"), 1.f, 1e-4f);
    EXPECT_EQ(anim->Weight("Walk"), 0.f);
    EXPECT_TRUE(anim->IsPlaying("Idle"));
    EXPECT_FALSE(anim->IsPlaying("Walk"));
}

TEST_F(ClipAnimatorTest, UnknownClipsChangeNothing) {
    anim->Play("Walk");
    // There are three clips, so 7 is past the end and -1 is before the start. A refused call must
    // leave Walk current at full weight, not half begin a fade.
    EXPECT_FALSE(anim->CrossFade(7, 0.1f));
    EXPECT_FALSE(anim->CrossFade(-1, 0.1f));
    EXPECT_FALSE(anim->Play("Dance"));
    EXPECT_EQ(anim->currentClip(), 0);
    EXPECT_FLOAT_EQ(anim->Weight(0), 1.f);
}

TEST_F(ClipAnimatorTest, PoseAddsToWhateverElseMovesTheObjectAndStopFreezesIt) {
    anim->Play("Walk");
    Frames(3);
    // Other code moves the model meanwhile; the bob rides on top of it.
    go->transform()->SetLocalPosition(go->transform()->localPosition() + Vec3{2, 0, 0});
    // The fourth frame brings the walk to 0.2 s of its 0.5 s cycle, a point where the bob is above
    // zero, so the height check below cannot pass on an unposed model.
    Frames(1);
    const Vec3 p = go->transform()->localPosition();
    // The outside move of 2 on x survives because the animator adds its offset to the position it
    // finds. Writing an absolute pose would put x back to 0.
    EXPECT_NEAR(p.x, 2.f, 1e-5f);
    EXPECT_NEAR(p.y, anim->CurrentPose().offset.y, 1e-5f);
    EXPECT_GT(p.y, 0.f);
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
    Frames(3);
    // The comparison is exact: after Stop even a tiny drift from taking the offset off and adding
    // it again would fail.
    EXPECT_EQ(go->transform()->localPosition(), p);  // frozen in its last pose
}

TEST_F(ClipAnimatorTest, QueuedFadeWaitsForTheOneShotToFinish) {
    anim->Play("Take");
    // The return value says the clip is known and queued; the fade itself has not begun, so Take
    // stays current and Idle has no weight yet.
    ASSERT_TRUE(anim->CrossFadeQueued("Idle", 0.1f));
    Frames(4);  // 0.2 s of a 0.4 s clip
    EXPECT_EQ(anim->currentClip(), 2);
    EXPECT_EQ(anim->Weight("Idle"), 0.f);
    // Ten frames are 0.5 s in all, past the 0.4 s one-shot, so the queued 0.1 s fade has begun by
    // now.
    Frames(6);
    EXPECT_EQ(anim->currentClip(), 1);
    EXPECT_GT(anim->Weight("Idle"), 0.f);
    // The lean went out and back: the rest rotation is restored.
    Frames(5);
    EXPECT_NEAR(glm::angle(go->transform()->localRotation()), 0.f, 1e-3f);
}

TEST(ClipAnimatorContent, ClipsComeFromContentAndTheDefaultPlaysAtStart) {
    Scene scene;
    // The default clip is the second in the list, so an animator that merely played its first clip
    // would fail here.
    scene.Load(nlohmann::json::parse(R"({"objects": [{"name": "M", "components": [{"type": "ClipAnimator",
        "defaultClip": "Idle", "clips": [{"name": "Walk", "kind": "Bob"}, {"name": "Idle", "kind": "Idle", "length": 2}]}]}]})"));
    scene.Tick(0.02f);
    auto* anim = scene.Find("M")->GetComponent<ClipAnimator>();
    ASSERT_NE(anim, nullptr);
    ASSERT_EQ(anim->clipCount(), 2);
    EXPECT_EQ(anim->GetClipName(1), "Idle");
    EXPECT_EQ(anim->currentClip(), 1);
    EXPECT_TRUE(anim->IsPlaying("Idle"));
}

TEST(ClipAnimatorKeys, KeyedPartsFollowTheirKeysBlendInAFadeAndHoldWhenStopped) {
    Scene scene;
    scene.Load(nlohmann::json::parse(R"({"objects": [{"name": "Person", "children": [
        {"name": "Body", "children": [{"name": "ArmL"}, {"name": "LegL", "position": [0, 0.5, 0]}]}],
        "components": [{"type": "ClipAnimator", "playAutomatically": false, "clips": [
          {"name": "Walk", "kind": "Keys", "length": 1, "tracks": [
            {"path": "Body/LegL", "keys": [{"t": 0, "rot": [30, 0, 0]}, {"t": 0.5, "rot": [-30, 0, 0]},
                                           {"t": 1, "rot": [30, 0, 0]}]},
            {"path": "", "keys": [{"t": 0, "pos": [0, 0, 0]}, {"t": 0.5, "pos": [0, 0.1, 0]}, {"t": 1, "pos": [0, 0, 0]}]}]},
          {"name": "Give", "kind": "Keys", "length": 0.5, "loop": false, "tracks": [
            {"path": "Body/ArmL", "keys": [{"t": 0, "rot": [0, 0, 0]}, {"t": 0.5, "rot": [-80, 0, 0]}]}]}]}]}]})"));
    auto* anim = scene.Find("Person")->GetComponent<ClipAnimator>();
    Transform* leg = scene.Find("Person/Body/LegL")->transform();
    Transform* arm = scene.Find("Person/Body/ArmL")->transform();
    Transform* person = scene.Find("Person")->transform();
    ASSERT_TRUE(anim->Play("Walk"));
    // At 0.25 s the leg is midway between 30 at 0 s and -30 at 0.5 s, which gives 0 degrees. The
    // root is midway between heights 0 and 0.1, which gives 0.05.
    for (int i = 0; i < 5; ++i) scene.Tick(0.05f);  // a quarter of the cycle: halfway between the keys
    EXPECT_NEAR(math::EulerAngles(leg->localRotation()).x, 0.f, 0.5f);
    EXPECT_NEAR(leg->localPosition().y, 0.5f, 1e-5f) << "a keyed turn keeps the part's own place";
    EXPECT_NEAR(person->localPosition().y, 0.05f, 1e-4f) << "an empty path keys the animator's own target";
    for (int i = 0; i < 5; ++i) scene.Tick(0.05f);
    // The angle may be read back as 330 rather than -30. DeltaAngle takes the short way round, so
    // both forms give a difference of 0.
    EXPECT_NEAR(math::DeltaAngle(math::EulerAngles(leg->localRotation()).x, -30.f), 0.f, 0.5f);

    ASSERT_TRUE(anim->CrossFade("Give", 0.2f));
    for (int i = 0; i < 2; ++i) scene.Tick(0.05f);  // half the fade
    EXPECT_NEAR(anim->Weight("Give"), 0.5f, 1e-4f);
    EXPECT_GT(glm::angle(arm->localRotation()), 0.f);
    // With the two frames above this is 0.6 s since the cross-fade began, past both the 0.2 s fade
    // and the 0.5 s length of Give.
    for (int i = 0; i < 10; ++i) scene.Tick(0.05f);
    EXPECT_NEAR(glm::angle(leg->localRotation()), 0.f, 1e-3f) << "the walk faded out and gave the leg back";
    EXPECT_NEAR(glm::degrees(glm::angle(arm->localRotation())), 80.f, 0.5f) << "a one-shot holds its last key";
    const Quat held = arm->localRotation();
    anim->Stop();
    for (int i = 0; i < 5; ++i) scene.Tick(0.05f);
    // Two quaternions of opposite sign can be the same rotation, so the test measures the turn
    // left between them instead of comparing components.
    EXPECT_NEAR(glm::angle(held * glm::inverse(arm->localRotation())), 0.f, 1e-5f);
}

namespace {
// Two people walking the same clips, one of them in a scene whose poses wait for pictures.
struct PicturePosesTest : ::testing::Test {
    // The clip keys both a nested part and the root, so a pose that reaches only one of them shows
    // up in Apart.
    static constexpr const char* kPerson = R"({"objects": [{"name": "Person", "children": [
        {"name": "Body", "children": [{"name": "Arm"}]}],
        "components": [{"type": "ClipAnimator", "defaultClip": "Walk", "clips": [
          {"name": "Walk", "kind": "Keys", "length": 1, "tracks": [
            {"path": "Body/Arm", "keys": [{"t": 0, "rot": [30, 0, 0]}, {"t": 0.5, "rot": [-30, 0, 0]},
                                          {"t": 1, "rot": [30, 0, 0]}]},
            {"path": "", "keys": [{"t": 0, "pos": [0, 0, 0]}, {"t": 0.5, "pos": [0, 0.1, 0]}, {"t": 1, "pos": [0, 0, 0]}]}]}]}]}]})";
    void SetUp() override {
        Time::Reset();
        eager.Load(nlohmann::json::parse(kPerson));
        lazy.Load(nlohmann::json::parse(kPerson));
        // Only the lazy scene waits for pictures; the eager one is the reference for what the pose
        // should be at the same clip time.
        ClipAnimator::PoseOnlyForPictures(lazy, true);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            eager.Tick(0.05f);
            lazy.Tick(0.05f);
        }
    }
    static Transform* Arm(Scene& s) { return s.Find("Person/Body/Arm")->transform(); }
    static ClipAnimator* Animator(Scene& s) { return s.Find("Person")->GetComponent<ClipAnimator>(); }
    // Adds the angle between the arms, in radians, to the distance between the roots. Neither term
    // can be negative, so a sum near zero means both agree.
    static float Apart(Scene& a, Scene& b) {
        return glm::angle(Arm(a)->localRotation() * glm::inverse(Arm(b)->localRotation())) +
               glm::distance(a.Find("Person")->transform()->localPosition(),
                             b.Find("Person")->transform()->localPosition());
    }
    Scene eager, lazy;
};
}  // namespace

TEST_F(PicturePosesTest, APoseWaitsForThePictureAndIsThenTheOneOfThatMoment) {
    Frames(7);
    EXPECT_TRUE(Animator(lazy)->posePending());
    EXPECT_EQ(Arm(lazy)->localRotation(), Quat(1, 0, 0, 0)) << "no picture, no pose";
    EXPECT_NEAR(Animator(lazy)->Weight("Walk"), 1.f, 1e-6f) << "the clip's time goes on all the same";
    // The point is where the picture is taken from, about 3 units from the person, which is near
    // enough to be posed at once.
    ClipAnimator::PoseForPicture(lazy, {0, 1, 3});
    EXPECT_FALSE(Animator(lazy)->posePending());
    EXPECT_LT(Apart(eager, lazy), 1e-5f);
    Frames(3);
    ClipAnimator::PoseForPicture(lazy, {0, 1, 3});
    EXPECT_LT(Apart(eager, lazy), 1e-5f) << "taken back and put on again, as a frame would";

    // Far away, it is posed on one picture of a few.
    int posed = 0;
    // The loop covers one full round of far frames, so exactly one of its pictures must find the
    // pose applied, whichever frame of the round comes first.
    for (int i = 0; i < ClipAnimator::kFarPoseFrames; ++i) {
        Frames(1);
        ClipAnimator::PoseForPicture(lazy, {0, 1, ClipAnimator::kFarPoseDistance + 5});
        posed += Animator(lazy)->posePending() ? 0 : 1;
    }
    EXPECT_EQ(posed, 1);

    // Stopped while waiting, it freezes in the pose of that moment.
    Frames(2);
    Animator(eager)->Stop();
    Animator(lazy)->Stop();
    EXPECT_LT(Apart(eager, lazy), 1e-5f);
}

TEST_F(PicturePosesTest, WhatHangsWithAColliderUnderTheModelIsPosedOnEveryFrame) {
    // The cash held out: a ray must find it where the hand is, pictures or none.
    GameObject* cash = lazy.CreateGameObject("Cash", Arm(lazy));
    cash->transform()->SetLocalPosition({0, -0.6f, 0});
    cash->AddComponent<BoxCollider>();
    // The eager copy needs no collider, since that scene is posed on each tick anyway; it only
    // supplies the place where the cash should be.
    eager.CreateGameObject("Cash", Arm(eager))->transform()->SetLocalPosition({0, -0.6f, 0});
    Frames(5);
    // No picture has been asked for in this test, so the enabled collider under the arm is the
    // only reason the pose is already applied.
    EXPECT_FALSE(Animator(lazy)->posePending());
    EXPECT_LT(Apart(eager, lazy), 1e-5f);
    EXPECT_LT(glm::distance(lazy.Find("Person/Body/Arm/Cash")->transform()->position(),
                            eager.Find("Person/Body/Arm/Cash")->transform()->position()),
              1e-5f);
    // Once it is handed over, the model waits for pictures again.
    cash->transform()->SetParent(nullptr);
    // The animator takes in the changed hierarchy on a tick, so a frame has to pass before the
    // pose is seen waiting again.
    Frames(1);
    EXPECT_TRUE(Animator(lazy)->posePending());
    // A collider switched off under the model is nothing a ray finds.
    cash->transform()->SetParent(Arm(lazy));
    cash->GetComponent<BoxCollider>()->SetEnabled(false);
    Frames(1);
    EXPECT_TRUE(Animator(lazy)->posePending());
}
