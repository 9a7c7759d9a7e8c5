/*
 * Drives the player with queued keys, finger events and virtual gamepad sticks, steps the room by
 * frames, and checks the resulting body position, view angles, sounds and input values. Queued
 * events are followed by a Frames call before the result is read, so the order is queue, step,
 * read. Expected distances and angles rest on 60 frames a second: 30 frames are half a second.
 * Keys and fingers stay down across frames until a matching release, which is why tests let go of
 * them explicitly. Some rules are also checked by calling the component directly, with no input
 * events.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/InputAction.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerSystem.h"
#include "game/core/Utils.h"
#include "game/player/ControllerRotationAreaUI.h"
#include "game/player/OnScreenAllowedArea.h"
#include "game/player/OnScreenDragArea.h"
#include "game_interaction/TestRoomFixture.h"
#include "support/NoticeRecorder.h"

using namespace game;
using engine::Vec2;
using engine::Vec3;

namespace {
float Yaw(const engine::Transform* t) { return Utils::GetEuler360Rotation(t->eulerAngles().y); }
// The checks below expect signed degrees: looking up by 40 reads -40, not 320, so the two pitch
// limits are compared as -80 and 80.
float Pitch(const engine::Transform* t) { return Utils::GetEuler360Rotation(t->eulerAngles().x); }
}  // namespace

TEST(InputsDescription, HoldsThePlayerMapWithItsSevenBindingsInOrder) {
    Inputs inputs;
    ASSERT_NE(inputs.m_Player, nullptr);
    EXPECT_EQ(inputs.asset->name(), "Inputs");
    EXPECT_EQ(inputs.m_Player_Move->type(), engine::input::InputActionType::PassThrough);
    EXPECT_EQ(inputs.m_Player_Rotate->expectedControlType(), "Vector2");
    // A composite takes an entry of its own ahead of its key parts. With the composite at 1, its
    // down key sits at 3 and the next plain binding at 6, so inserting or reordering a binding
    // shifts these indices.
    const auto b = inputs.bindings();
    ASSERT_EQ(b.size(), 7u);
    EXPECT_EQ(b[0].path, "<Gamepad>/rightStick");
    EXPECT_EQ(b[0].action, "Move");
    EXPECT_TRUE(b[1].isComposite);
    EXPECT_EQ(b[1].name, "WASD");
    EXPECT_EQ(b[3].name, "down");
    EXPECT_EQ(b[3].path, "<Keyboard>/s");
    EXPECT_EQ(b[6].path, "<Gamepad>/leftStick");
    EXPECT_EQ(b[6].action, "Rotate");
}

TEST_F(TestRoom, KeysGiveTheMoveValuesOfTheComposite) {
    struct Case {
        const char* keys;
        Vec2 want;
    };
    // Two keys held together give a vector of length one, not (1, 1): each axis is the square root
    // of 0.5, about 0.707, so a diagonal is no faster than a straight walk.
    const float d = std::sqrt(0.5f);
    for (const Case& c : {Case{"w", {0, 1}}, Case{"a", {-1, 0}}, Case{"s", {0, -1}}, Case{"d", {1, 0}},
                          Case{"wd", {d, d}}, Case{"sa", {-d, -d}}}) {
        // Each character is a key of its own, and all of them are queued before the single frame,
        // so "wd" arrives as one combined press.
        for (const char* k = c.keys; *k; ++k) engine::input::InputQueue::Key(std::string(1, *k), true);
        Player()->LockControls();  // only the values are asked here
        Frames(1);
        const Vec2 v = Input()->GetPlayerMovementInput();
        EXPECT_NEAR(v.x, c.want.x, 1e-4f) << c.keys;
        EXPECT_NEAR(v.y, c.want.y, 1e-4f) << c.keys;
        // Releasing before the next case matters: an "a" still held would cancel the "d" of a
        // later one.
        for (const char* k = c.keys; *k; ++k) engine::input::InputQueue::Key(std::string(1, *k), false);
        Frames(1);
        EXPECT_EQ(Input()->GetPlayerMovementInput(), Vec2(0)) << c.keys;
    }
}

TEST_F(TestRoom, WWalksForwardAtItsSpeedUntilTheStandStopsIt) {
    engine::Transform* body = Find("Player")->transform();
    const Vec3 start = body->position();
    HoldKey("w", 30);  // half a second at 3 m/s
    EXPECT_NEAR(body->position().z - start.z, 1.5f, 0.1f);
    EXPECT_NEAR(body->position().x, start.x, 1e-3f);
    // The stand's near face is at z 1.6: the body (radius 0.25) stops in front of it.
    HoldKey("w", 180);
    const float stopped = body->position().z;
    // 1.6 less the radius 0.25 is 1.35, with 0.01 allowed for contact. The lower bound of 1.0
    // shows that the stand stopped the body, and not something earlier on the way.
    EXPECT_LT(stopped, 1.6f - 0.25f + 0.01f);
    EXPECT_GT(stopped, 1.0f);
    // Twenty more frames would be a full metre of free walking, so any creeping into the stand
    // would show here.
    HoldKey("w", 20);
    EXPECT_NEAR(body->position().z, stopped, 1e-3f);
}

TEST_F(TestRoom, ZeroInputNeitherWalksNorBobs) {
    AddGameSound();
    engine::Transform* body = Find("Player")->transform();
    const Vec3 start = body->position();
    Frames(30);
    EXPECT_NEAR(glm::distance(body->position(), start), 0.f, 1e-3f);
    EXPECT_FALSE(engine::tween::IsTweening(Find("Player/Head")->transform()));
    EXPECT_TRUE(PlayedClips().empty());
    // The counterpart to the checks above: two frames of walking are enough to start the bob, so
    // the same query on the same head now answers true.
    HoldKey("w", 2);
    EXPECT_TRUE(engine::tween::IsTweening(Find("Player/Head")->transform()));
}

TEST_F(TestRoom, EveryHeadBobStartsWithTheNextFootstep) {
    AddGameSound();
    // One bob lasts half of this value. The hold rounds that up to whole frames, doubles it and
    // adds three; a value of 0.5 s would give 15 * 2 + 3 = 33 frames. The spare frames may already
    // start a third bob, hence two or three clips.
    const float bob = Player()->_headBobDurationTime;
    // Two bobs and a little: each waits for the one before to end.
    HoldKey("w", static_cast<int>(std::ceil(bob / 2.f / kDt)) * 2 + 3);
    const auto clips = PlayedClips();
    ASSERT_GE(clips.size(), 2u);
    EXPECT_LE(clips.size(), 3u);
    EXPECT_EQ(clips[0], "Sounds/Walk/Footstep0");
    EXPECT_EQ(clips[1], "Sounds/Walk/Footstep1");
}

TEST_F(TestRoom, TheLookStickOfTheVirtualGamepadTurnsTheViewAndPitchStopsAtTheLimit) {
    // The sticks are bound the other way round: the left one looks.
    engine::input::InputDevices::SetGamepad("leftStick", Vec2(1, 0));
    Frames(30);  // 120 degrees per second at the default sensitivity
    EXPECT_NEAR(Yaw(Find("Player")->transform()), 60.f, 1.5f);
    // Setting the stick replaces both axes, so the yaw stops while the pitch starts. Twenty frames
    // at 2 degrees each make the 40 expected below.
    engine::input::InputDevices::SetGamepad("leftStick", Vec2(0, 1));
    Frames(20);
    EXPECT_NEAR(Pitch(CameraT()), -40.f, 1.5f);  // pushing up looks up
    // Unlimited, 60 more frames would add 120 degrees and end at -160; the pitch holds at -80
    // instead.
    Frames(60);
    EXPECT_NEAR(Pitch(CameraT()), -80.f, 1e-3f);
    engine::input::InputDevices::SetGamepad("leftStick", Vec2(0, -1));
    // From -80 to 80 takes 80 frames at full push; 200 leave plenty to run into the lower limit.
    Frames(200);
    EXPECT_NEAR(Pitch(CameraT()), 80.f, 1e-3f);
    engine::input::InputDevices::SetGamepad("leftStick", Vec2(0));
    Input()->ChangeRotationSensitivity(2.f);
    // The factor scales the base of 120 degrees per second: 2 * 120 = 240.
    EXPECT_FLOAT_EQ(Input()->RotationInputSensitivity(), 240.f);
}

TEST_F(TestRoom, AFingerOnTheMoveJoystickWalksThePlayer) {
    engine::Transform* body = Find("Player")->transform();
    const Vec3 start = body->position();
    // The move area is the lower left; pushing the floating stick up walks forward.
    engine::input::InputQueue::FingerDown(0, Vec2(200, 150));
    Frames(1);
    engine::input::InputQueue::FingerMove(0, Vec2(200, 175));
    Frames(1);
    engine::input::InputQueue::FingerMove(0, Vec2(200, 260));
    Frames(30);
    EXPECT_GT(Input()->GetPlayerMovementInput().y, 0.9f);
    // Full speed would cover 1.5 m in these 30 frames; the looser bound leaves room for the
    // stick's build-up.
    EXPECT_GT(body->position().z - start.z, 1.f);
    engine::input::InputQueue::FingerUp(0, Vec2(200, 260));
    Frames(1);
    EXPECT_EQ(Input()->GetPlayerMovementInput(), Vec2(0));
}

TEST_F(TestRoom, TheAlternativeLayoutReadsTheDragAreaAndAFrameWithoutDragReadsZero) {
    testing_support::NoticeRecorder notices(PlayerInputSystem::e_OnControllerTypeChanged);
    Input()->ChangeControllerType(true);
    Input()->ChangeControllerType(true);  // the notice comes even without a change
    notices.Stop();
    EXPECT_EQ(notices.count(), 2);
    EXPECT_TRUE(Find("Canvas/OnScreenControls/Alternative") != nullptr);
    EXPECT_EQ(Find("Canvas/OnScreenControls/Standard"), nullptr);

    engine::Transform* body = Find("Player")->transform();
    engine::input::InputQueue::FingerDown(0, Vec2(1000, 360));
    Frames(1);
    engine::input::InputQueue::FingerMove(0, Vec2(1030, 360));  // past the drag threshold
    Frames(1);
    // Taken after the threshold has been passed, so the difference counts only the next move of 24
    // pixels.
    float before = Yaw(body);
    engine::input::InputQueue::FingerMove(0, Vec2(1054, 360));
    Frames(1);
    // The drag of this frame turns the body in this frame.
    const float turned = Yaw(body) - before;
    EXPECT_GT(turned, 1.f);
    before = Yaw(body);
    Frames(1);
    EXPECT_NEAR(Yaw(body), before, 1e-4f);  // a frame without drag reads zero look
    engine::input::InputQueue::FingerUp(0, Vec2(1054, 360));
    Frames(1);

    // The rule itself: halfway towards the scaled drag, consumed by the next read.
    Input()->customPlayerRotation = Vec2(0);
    // The drag is scaled by 1.3, and the stored value moves half the way there: from 0 towards 13
    // gives 6.5, and from 0 towards -5.2 gives -2.6.
    Input()->OnPlayerRotationControllerDrag(Vec2(10, -4));
    const Vec2 look = Input()->GetPlayerRotationInput();
    EXPECT_NEAR(look.x, 6.5f, 1e-4f);
    EXPECT_NEAR(look.y, -2.6f, 1e-4f);
    EXPECT_EQ(Input()->GetPlayerRotationInput(), Vec2(0));

    // In the two-stick layout drags gather but are neither read nor reset.
    Input()->ChangeControllerType(false);
    // The 6.5 expected below also relies on the earlier read having emptied the stored value.
    // Starting from a leftover 6.5, the same drag would end halfway to 13, at 9.75.
    Input()->OnPlayerRotationControllerDrag(Vec2(10, 0));
    EXPECT_EQ(Input()->GetPlayerRotationInput(), Vec2(0));
    EXPECT_NEAR(Input()->customPlayerRotation.x, 6.5f, 1e-4f);
    EXPECT_TRUE(Find("Canvas/OnScreenControls/Standard") != nullptr);
}

TEST_F(TestRoom, RotationAreaScalesDragsByTheScreenHeight) {
    auto* area = scene->Find("Canvas")
                     ->transform()
                     ->Find("OnScreenControls/Alternative/RotationArea")
                     ->gameObject()
                     ->GetComponent<ControllerRotationAreaUI>();
    ASSERT_NE(area, nullptr);
    testing_support::NoticeRecorder drags(ControllerRotationAreaUI::e_OnPlayerRotationControllerDrag);
    engine::ui::PointerEventData e;
    e.delta = Vec2(72, -36);
    // Both axes are divided by the height, which keeps a diagonal drag's direction. 72 / 720 is a
    // tenth and comes out as 30, so a drag of the full height counts 300; -36 gives -15 in the
    // same way.
    area->RectHeight = 720;
    area->OnDrag(e);
    ASSERT_EQ(drags.count(), 1);
    EXPECT_NEAR(drags.last().x, 30.f, 1e-4f);
    EXPECT_NEAR(drags.last().y, -15.f, 1e-4f);
}

TEST(OnScreenAllowedAreas, TheMiddleLineBelongsToNoSide) {
    engine::Screen::SetSize(1280, 720);
    using A = OnScreenAllowedArea;
    struct Case {
        A area;
        float x;
        bool want;
    };
    // At a width of 1280 the middle is 640. Both side tests are strict, so 640 passes only for the
    // whole screen, while 639 and 641 each have a side. The cast 7 is no known area and is
    // refused, not treated as the whole screen.
    for (const Case& c : {Case{A::WholeScreen, 640, true}, Case{A::LeftSide, 640, false},
                          Case{A::RightSide, 640, false}, Case{A::LeftSide, 639, true}, Case{A::RightSide, 641, true},
                          Case{A::LeftSide, 900, false}, Case{static_cast<A>(7), 100, false}})
        EXPECT_EQ(OnScreenAllowedAreaUtility::IsScreenPointInAllowedArea(c.area, Vec2(c.x, 300)), c.want)
            << static_cast<int>(c.area) << " at " << c.x;
}

TEST_F(TestRoom, DragAreaSendsTheRawDeltaForOneFrameAndIgnoresASecondFinger) {
    engine::GameObject* go = scene->CreateGameObject("DragArea");
    auto* drag = go->AddComponent<OnScreenDragArea>();
    // The control serves just as a channel here: the area writes its two-axis value to the path it
    // is given, and the test reads the same path back.
    drag->controlPath = "<Gamepad>/buttonSouth";
    drag->_startDragAllowedArea = OnScreenAllowedArea::RightSide;
    const auto value = [] { return engine::input::InputDevices::ReadControl("<Gamepad>/buttonSouth"); };
    engine::input::InputQueue::FingerDown(1, Vec2(300, 300));  // left side: not taken
    engine::input::InputQueue::FingerDown(2, Vec2(900, 300));
    Frames(1);
    EXPECT_EQ(drag->_currentFinger, 2);
    engine::input::InputQueue::FingerMove(2, Vec2(907, 303));
    // Finger 1 moves 50 pixels in the same frame, yet the value is (7, 3), the unscaled step of
    // finger 2 alone: 907 - 900 and 303 - 300.
    engine::input::InputQueue::FingerMove(1, Vec2(350, 300));
    Frames(1);
    EXPECT_EQ(value(), Vec2(7, 3));
    Frames(1);
    EXPECT_EQ(value(), Vec2(0));                                // a resting finger sends zero from the next frame on
    engine::input::InputQueue::FingerDown(3, Vec2(1000, 300));  // a second finger is ignored
    // The order of these two events counts: finger 3 lands while finger 2 still holds the area.
    // Were finger 2 lifted first, finger 3 would land on a free area on the allowed side and be
    // taken.
    engine::input::InputQueue::FingerUp(2, Vec2(907, 303));
    Frames(1);
    EXPECT_EQ(drag->_currentFinger, -1);
    engine::input::InputQueue::FingerMove(3, Vec2(1010, 300));  // and not picked up later
    Frames(1);
    EXPECT_EQ(value(), Vec2(0));
    engine::input::InputQueue::FingerUp(1, Vec2(350, 300));
    engine::input::InputQueue::FingerUp(3, Vec2(1010, 300));
    Frames(1);
}

TEST_F(TestRoom, ThrowSwitchesTheBodysColliderOffForOneSecondFromTheLastThrow) {
    engine::Collider* collider = Player()->collid.get();
    ASSERT_NE(collider, nullptr);
    Player()->HandleThrow();
    Frames(30);
    // Half a second into the first throw, the wait starts over. The check after 31 frames falls 61
    // frames after the first throw, when its timer would have run out, but only 31 after the
    // second.
    Player()->HandleThrow();
    EXPECT_FALSE(collider->enabled());
    Frames(31);
    // The first throw's timer is gone: the second object is still leaving the body.
    EXPECT_FALSE(collider->enabled());
    Frames(31);
    // 62 frames after the second throw, just past its full second of 60.
    EXPECT_TRUE(collider->enabled());
}

TEST_F(TestRoom, MoveToTakesTheLongerOfTravelAndTurn) {
    engine::GameObject* spot = scene->CreateGameObject("Spot");
    spot->transform()->SetPosition(Find("Player")->transform()->position());
    spot->transform()->SetEulerAngles(Vec3(0, 90, 0));
    // Same place, so only the turn counts: 90 degrees in 0.5 s is 180 degrees per second. Further
    // down, 3 m without a turn take 1 s, and an identical pose takes none.
    EXPECT_NEAR(Player()->MoveDuration(spot->transform()), 0.5f, 1e-4f);
    spot->transform()->SetEulerAngles(Vec3(0));
    EXPECT_NEAR(Player()->MoveDuration(spot->transform()), 0.f, 1e-4f);
    spot->transform()->SetPosition(spot->transform()->position() + Vec3(0, 0, 3));
    EXPECT_NEAR(Player()->MoveDuration(spot->transform()), 1.f, 1e-4f);
    Player()->MoveTo(spot->transform());
    // 70 frames outlast the one-second move by ten.
    Frames(70);
    EXPECT_NEAR(glm::distance(Find("Player")->transform()->position(), spot->transform()->position()), 0.f, 0.05f);
}

TEST_F(TestRoom, ALeashUndoesAStepPastItsDistance) {
    engine::GameObject* post = scene->CreateGameObject("Post");
    post->transform()->SetPosition(Find("Player")->transform()->position());
    Player()->SetRequiredPointDistance(post, 0.5f);
    // Unleashed, a second of walking would cover 3 m. A step is 0.05 m and one that would pass the
    // limit is taken back, so the body ends within about a step of 0.5. The lower bound of 0.4
    // shows that it could walk freely up to there.
    HoldKey("w", 60);
    const float dz = Find("Player")->transform()->position().z - post->transform()->position().z;
    EXPECT_LT(dz, 0.5f);
    EXPECT_GT(dz, 0.4f);
}
