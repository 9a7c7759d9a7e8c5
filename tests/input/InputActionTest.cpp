/*
 * Checks the way from raw device events to what the game reads: keys, sticks and fingers go in,
 * and action values, phase callbacks and finger states come out. Events put into InputQueue take
 * effect when Frame() runs, while gamepad values set through InputDevices can be read at once. The
 * InputActions fixture loads the bindings from Inputs.json and enables them; the remaining tests
 * cover refused descriptions, scripts that replay events by frame, and the tracking of several
 * fingers.
 */
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/Resources.h"
#include "support/GameSceneTest.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputScript.h"

using InputTest = testing_support::GameSceneTest;

using namespace engine;
using namespace engine::input;

namespace {
// Null both when the file cannot be read and when its text is refused; SetUp stops the test in
// either case.
std::unique_ptr<InputActionAsset> LoadInputs() {
    const auto text = ReadFileText(std::filesystem::path(STOREGAME_TEST_DIR) / "Inputs.json");
    return text ? InputActionAsset::FromJsonText(*text) : nullptr;
}
}  // namespace

class InputActions : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        asset = LoadInputs();
        ASSERT_TRUE(asset);
        // An action can be looked up with its map's name in front or by its bare name; both forms
        // are used here.
        move = asset->FindAction("Player/Move");
        rotate = asset->FindAction("Rotate");
        ASSERT_TRUE(move && rotate);
        // Called for its effect alone, so that the scene's input system is in place before the
        // actions are enabled.
        input();
        asset->Enable();
    }
    // The argument is the full set of held keys, not a change: all four are released first and
    // then the listed ones pressed, within one frame. A key held over two calls thus gets an up
    // and a down together, which must not show as a cancel.
    void Keys(const std::vector<std::string>& down) {
        for (const auto& k : {"w", "a", "s", "d"}) InputQueue::Key(k, false);
        for (const auto& k : down) InputQueue::Key(k, true);
        Frame();
    }
    // Owns the actions; move and rotate only point into it.
    std::unique_ptr<InputActionAsset> asset;
    InputAction* move = nullptr;
    InputAction* rotate = nullptr;
};

TEST_F(InputActions, DescriptionGivesThePlayerMapAndItsBindings) {
    const InputActionMap* player = asset->FindActionMap("Player");
    ASSERT_TRUE(player);
    EXPECT_EQ(asset->name(), "Inputs");
    EXPECT_EQ(move->type(), InputActionType::PassThrough);
    EXPECT_EQ(move->expectedControlType(), "Vector2");
    ASSERT_EQ(player->bindings().size(), 7u);
    EXPECT_EQ(move->bindings()[1].name, "WASD");
    EXPECT_TRUE(move->bindings()[1].isComposite);
    EXPECT_EQ(rotate->bindings()[0].path, "<Gamepad>/leftStick");
    EXPECT_TRUE(asset->enabled());
}

TEST_F(InputActions, KeyboardCompositeGivesMoveVectors) {
    // Diagonals are brought back to length 1: w and d add up to (1, 1), of length 1.414, so each
    // part becomes 0.7071. Opposite keys cancel out to zero.
    const float d = std::sqrt(0.5f);
    const struct {
        std::vector<std::string> keys;
        Vec2 expected;
    } cases[] = {
        {{"w"}, {0, 1}},      {{"a"}, {-1, 0}},      {{"s"}, {0, -1}},       {{"d"}, {1, 0}},
        {{"w", "d"}, {d, d}}, {{"w", "a"}, {-d, d}}, {{"s", "a"}, {-d, -d}}, {{"s", "d"}, {d, -d}},
        {{"w", "s"}, {0, 0}}, {{}, {0, 0}},
    };
    for (const auto& c : cases) {
        Keys(c.keys);
        const Vec2 v = move->ReadValue<Vec2>();
        EXPECT_NEAR(v.x, c.expected.x, 1e-5f) << c.keys.size();
        EXPECT_NEAR(v.y, c.expected.y, 1e-5f) << c.keys.size();
        EXPECT_EQ(rotate->ReadValue<Vec2>(), Vec2(0));
    }
}

TEST_F(InputActions, SticksAreBoundTheOtherWayRound) {
    InputDevices::SetGamepad("rightStick", {0.25f, 0.5f});
    InputDevices::SetGamepad("leftStick", {-0.5f, 0});
    EXPECT_EQ(move->ReadValue<Vec2>(), Vec2(0.25f, 0.5f));
    EXPECT_EQ(rotate->ReadValue<Vec2>(), Vec2(-0.5f, 0));
    // The key moved further wins over the half-pushed stick.
    Keys({"a"});
    // The stick at (0.25, 0.5) is pushed about 0.56 and the key counts as 1, so the key gives the
    // value; the two are not added.
    EXPECT_EQ(move->ReadValue<Vec2>(), Vec2(-1, 0));
}

TEST_F(InputActions, PhasesFollowTheValue) {
    std::vector<std::string> log;
    auto started = move->started.Subscribe([&](const CallbackContext&) { log.push_back("started"); });
    auto performed = move->performed.Subscribe(
        [&](const CallbackContext& c) { log.push_back("performed " + std::to_string(c.ReadValue<Vec2>().y)); });
    auto cancelled = move->cancelled.Subscribe([&](const CallbackContext&) { log.push_back("cancelled"); });
    Keys({"w"});
    Frame();  // no change: nothing
    Keys({"w", "d"});
    Keys({});
    // The first press gives started and performed, the unchanged frame nothing, the added key a
    // performed with no second started, and the release a cancelled: four entries.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0], "started");
    EXPECT_EQ(log[1], "performed 1.000000");
    // Only the word is compared, since the diagonal's 0.7071 depends on rounding.
    EXPECT_EQ(log[2].substr(0, 9), "performed");
    EXPECT_EQ(log[3], "cancelled");

    log.clear();
    Keys({"s"});
    // Disabling cancels a held action on the spot, with no frame needed. The log then has started,
    // performed and cancelled, and the later key press must leave it at three.
    asset->Disable();
    EXPECT_EQ(log.back(), "cancelled");
    EXPECT_EQ(move->ReadValue<Vec2>(), Vec2(0));
    EXPECT_FALSE(move->enabled());
    Keys({"d"});
    EXPECT_EQ(log.size(), 3u);  // disabled: no notices
}

// Three kinds of refusal: text that is not JSON, a description without maps, and an unknown action
// type. The last must also name the offending type in the log.
TEST(InputActionDescription, BrokenDescriptionsAreRefused) {
    LogCapture capture;
    EXPECT_FALSE(InputActionAsset::FromJsonText("not json"));
    EXPECT_FALSE(InputActionAsset::FromJsonText(R"({"name":"X"})"));
    EXPECT_FALSE(
        InputActionAsset::FromJsonText(R"({"maps":[{"name":"P","actions":[{"name":"Move","type":"Sideways"}]}]})"));
    EXPECT_TRUE(capture.Contains("Sideways"));
}

TEST_F(InputTest, ScriptPlaysEventsOnTheirFrames) {
    // One JSON object per line; lines starting with # and empty lines are passed over. Two events
    // may share a frame, as the move and the key do on frame 2.
    auto script = InputScript::Parse(
        "# a tap and a key\n"
        "{\"frame\": 1, \"event\": \"down\", \"finger\": 0, \"x\": 10, \"y\": 20}\n"
        "\n"
        "{\"frame\": 2, \"event\": \"move\", \"finger\": 0, \"x\": 30, \"y\": 20}\n"
        "{\"frame\": 2, \"event\": \"key\", \"key\": \"w\", \"down\": true}\n"
        "{\"frame\": 3, \"event\": \"up\", \"finger\": 0, \"x\": 30, \"y\": 25}\n");
    ASSERT_TRUE(script);
    std::vector<std::string> log;
    auto down = input().onFingerDown.Subscribe([&](const Finger& f) {
        log.push_back("down " + std::to_string(Time::frameCount()) + " " +
                      std::to_string(static_cast<int>(f.screenPosition.x)));
    });
    auto moved = input().onFingerMove.Subscribe(
        [&](const Finger& f) { log.push_back("move " + std::to_string(static_cast<int>(f.delta.x))); });
    auto up =
        input().onFingerUp.Subscribe([&](const Finger&) { log.push_back("up " + std::to_string(Time::frameCount())); });
    input().SetScript(std::move(*script));
    // The first frame plays script frame 0, which has no events. Script frame 1 is therefore seen
    // when Time::frameCount() is 2, and the up of script frame 3 when it is 4.
    Frame();
    EXPECT_TRUE(log.empty());
    Frame();
    EXPECT_EQ(log, std::vector<std::string>{"down 2 10"});
    Frame();
    EXPECT_TRUE(InputDevices::IsKeyDown("w"));
    ASSERT_EQ(log.size(), 2u);
    // The move's delta is 30 - 10 = 20, counted from where the finger came down.
    EXPECT_EQ(log[1], "move 20");
    Frame();
    EXPECT_EQ(log.back(), "up 4");
    EXPECT_TRUE(input().script()->finished());
    EXPECT_TRUE(input().activeFingers().empty());
}

TEST(InputScriptFile, BadLinesAreReportedWithTheirNumber) {
    LogCapture capture;
    EXPECT_FALSE(InputScript::Parse(
        "{\"frame\": 1, \"event\": \"down\", \"x\": 1, \"y\": 2}\n{\"frame\": 2, \"event\": \"fly\"}\n"));
    EXPECT_TRUE(capture.Contains("line 2"));
    EXPECT_FALSE(InputScript::Parse("{\"frame\": -1, \"event\": \"key\", \"key\": \"w\"}\n"));
    EXPECT_FALSE(InputScript::LoadFile("/nonexistent/script.jsonl"));
}

TEST_F(InputTest, FingersKeepTheirOwnIdsAndMovesWithoutDownAreDropped) {
    input();
    InputQueue::FingerMove(3, {5, 5});  // never came down
    InputQueue::FingerDown(0, {100, 100});
    InputQueue::FingerDown(1, {500, 100});
    InputQueue::FingerMove(1, {520, 110});
    Frame();
    ASSERT_EQ(input().activeFingers().size(), 2u);
    EXPECT_EQ(input().FindFinger(0)->screenPosition, Vec2(100, 100));
    // Down and move arrive in the same frame, yet the delta is still taken from the down position:
    // (520 - 500, 110 - 100).
    EXPECT_EQ(input().FindFinger(1)->delta, Vec2(20, 10));
    EXPECT_FALSE(input().FindFinger(3));
    // The pointer is the first finger down: the second one moving does not move it.
    EXPECT_EQ(input().primaryFinger(), 0);
    EXPECT_EQ(input().pointerPosition(), Vec2(100, 100));
    InputQueue::FingerUp(0, {100, 100});
    Frame();
    ASSERT_EQ(input().activeFingers().size(), 1u);
    // A finger's place in the list can change but its index does not: finger 1 is now the first
    // entry.
    EXPECT_EQ(input().activeFingers()[0].index, 1);
    // With the first finger up no finger is primary until the next one comes down.
    EXPECT_EQ(input().primaryFinger(), -1);
    // Finger 1 is still down but does not take over as the pointer; only a newly pressed finger
    // does.
    InputQueue::FingerDown(4, {300, 300});
    Frame();
    EXPECT_EQ(input().primaryFinger(), 4);
    EXPECT_EQ(input().pointerPosition(), Vec2(300, 300));
}
