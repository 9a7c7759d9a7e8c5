/*
 * Touches the on-screen stick and drag area with queued fingers and reads the result as gamepad
 * sticks from InputDevices. Both controls are built from JSON on a canvas of the screen's size, so
 * finger coordinates and canvas units agree.
 */
#include <nlohmann/json.hpp>

#include "support/GameSceneTest.h"
#include "engine/input/OnScreenDrag.h"
#include "engine/input/OnScreenStick.h"
#include "engine/ui/PointerSystem.h"

using InputTest = testing_support::GameSceneTest;

using namespace engine;
using namespace engine::input;

namespace {
// A 1920x1080 canvas (scale 1 on a 1920x1080 screen) with a stick at (300, 300) and a
// drag area over the right half.
const char* kControls = R"({
  "name": "Canvas",
  "components": [ { "type": "Canvas", "referenceResolution": [1920, 1080] } ],
  "children": [
    { "name": "Stick",
      "components": [
        { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [100, 100],
          "anchoredPosition": [300, 300] },
        { "type": "OnScreenStick", "controlPath": "<Gamepad>/leftStick", "movementRange": 50 } ] },
    { "name": "Look",
      "components": [
        { "type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
        { "type": "OnScreenDrag", "controlPath": "<Gamepad>/rightStick", "inputScale": [1, 0.5] } ] }
  ]
})";
}  // namespace

class OnScreenControls : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        scene->InstantiateJson(nlohmann::json::parse(kControls));
        // One frame before the first touch, so the controls are laid out when a finger lands on
        // them.
        Frame();
    }
};

TEST_F(OnScreenControls, StickDraggedRightPushesItsGamepadStickRight) {
    InputQueue::FingerDown(0, {300, 300});
    Frame();
    InputQueue::FingerMove(0, {320, 300});
    Frame();
    const Vec2 partly = InputDevices::Gamepad("leftStick");
    EXPECT_GT(partly.x, 0.f);
    EXPECT_NEAR(partly.y, 0.f, 1e-6f);
    InputQueue::FingerMove(0, {500, 300});  // far past the range: held at full
    Frame();
    // The finger is 200 units from the start, but the range is 50: the value stops at 1 and the
    // handle at 300 + 50 = 350.
    EXPECT_FLOAT_EQ(InputDevices::Gamepad("leftStick").x, 1.f);
    auto* stick = scene->Find("Canvas/Stick")->GetComponent<OnScreenStick>();
    EXPECT_EQ(stick->GetComponent<ui::RectTransform>()->anchoredPosition, Vec2(350, 300));
    InputQueue::FingerUp(0, {500, 300});
    Frame();
    EXPECT_EQ(InputDevices::Gamepad("leftStick"), Vec2(0));
    EXPECT_EQ(stick->GetComponent<ui::RectTransform>()->anchoredPosition, Vec2(300, 300));
}

TEST_F(OnScreenControls, DragAreaHoldsEachDeltaForItsFrameOnly) {
    InputQueue::FingerDown(2, {1400, 500});
    InputQueue::FingerMove(2, {1420, 500});  // past the drag threshold: the drag begins
    Frame();
    InputQueue::FingerMove(2, {1450, 540});
    Frame();
    // The step of (1450 - 1420, 540 - 500) = (30, 40) times the input scale (1, 0.5) gives (30,
    // 20). The value is a movement and not a position, so a resting finger gives zero.
    EXPECT_EQ(InputDevices::Gamepad("rightStick"), Vec2(30, 20));
    Frame();  // the finger rests
    EXPECT_EQ(InputDevices::Gamepad("rightStick"), Vec2(0));
    InputQueue::FingerMove(2, {1440, 540});
    Frame();
    EXPECT_EQ(InputDevices::Gamepad("rightStick"), Vec2(-10, 0));
    scene->Find("Canvas/Look")->SetActive(false);  // going away leaves nothing pushed
    // Read without a frame in between: deactivating the area must clear the stick by itself.
    EXPECT_EQ(InputDevices::Gamepad("rightStick"), Vec2(0));
}
