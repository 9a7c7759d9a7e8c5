// The small components the scene and the templates put on objects: each built in a small
// tree of the content's form and driven by frames, as the game drives them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel3D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scene/ApplyRandomMaterial.h"
#include "game/scene/FollowingObject.h"
#include "game/scene/Info3dObject.h"
#include "game/scene/LookAtEditor.h"
#include "game/scene/LookAtPlayerPosition.h"
#include "game/scene/MaterialSaver.h"
#include "game/scene/MoveTween.h"
#include "game/scene/MovingObject.h"
#include "game/scene/ObjectSwitch.h"
#include "game/scene/RandomActiveObject.h"
#include "game/scene/RotatingObject.h"
#include "game/scene/ScaledObject.h"
#include "game/scene/ScreenRatioScaler.h"
#include "game/scene/SetColorImage.h"
#include "game/scene/SetColorText.h"
#include "game/scene/WaypointsFollower.h"
#include "support/GameSceneTest.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Length of one frame in seconds. The helper that runs for a time adds 0.5 before cutting to a
// whole number, so a quotient just under a whole number does not lose a frame: 0.25 s gives 15
// frames and 0.4 s gives 24.
constexpr float kStep = 1.f / 60.f;

// Base for both the plain tests and the table of edge cases. The rows of that table are free
// lambdas that hold a reference to the fixture, so whatever they call has to be public.
class SceneComponentsTest : public testing_support::GameSceneTest {
public:
    // Public, for the table of cases below.
    using GameSceneTest::Build;
    using GameSceneTest::Frame;
    using GameSceneTest::scene;

    // Frames until `seconds` of game time have passed.
    void Seconds(float seconds) { Frame(static_cast<int>(seconds / kStep + 0.5f)); }
    // Makes a bare object for tests that add components in code; Build is used where the
    // component's settings come from content text.
    GameObject* Object(const char* name, const Vec3& at = Vec3{0}) {
        GameObject* go = scene->CreateGameObject(name);
        go->transform()->SetPosition(at);
        return go;
    }
    // A body that walks through the trigger at the origin from one side to the other.
    void WalkThroughTrigger(const char* name) {
        GameObject* walker = Object(name, {-3, 0, 0});
        walker->AddComponent<engine::BoxCollider>()->size = Vec3{0.4f};
        // Kinematic, so the positions set below move the body and forces do not.
        walker->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        // Thirty steps of 0.2 lead from x = -3 to x = 3. A step is half the walker's width of 0.4,
        // so neighbouring positions overlap and it cannot jump across the zone. The walker stays
        // in the scene afterwards, at x = 3.
        for (int i = 1; i <= 30; ++i) {
            walker->transform()->SetPosition({-3 + 0.2f * static_cast<float>(i), 0, 0});
            Frame();
        }
    }
    // Compares axis by axis, so a failure shows which one is off; the tolerance holds for each
    // axis and is not a distance.
    static void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-3f) {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
        EXPECT_NEAR(actual.z, expected.z, tolerance);
    }
    // The forward axis of t points at p.
    static void ExpectFacing(const engine::Transform* t, const Vec3& p) {
        // The point must differ from the object's position, since a zero vector has no direction
        // and normalising it gives no usable number.
        ExpectNear(t->forward(), glm::normalize(p - t->position()));
    }
    // Lives as long as the fixture, so it gathers lines from the whole test. A test that wants to
    // count from a later moment has to clear it first.
    engine::LogCapture log;
};

// ---- the edges, one case a row -------------------------------------------------------------

struct EdgeCase {
    // Becomes the last part of the test's name, so it must be unique and made of characters that
    // GoogleTest accepts there, without spaces.
    const char* name;
    std::function<void(SceneComponentsTest&)> run;
};

// The fixture base is not parameterised, so the parameter comes in through WithParamInterface.
// Each row gets a fresh fixture, and with it its own scene and log.
class SceneComponentEdges : public SceneComponentsTest, public ::testing::WithParamInterface<EdgeCase> {};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of EdgeCase. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

TEST_P(SceneComponentEdges, Holds) { GetParam().run(*this); }

const EdgeCase kEdges[] = {
    {"FollowingWithNoneKeepsTheObjectInPlace",
     [](SceneComponentsTest& t) {
         // The arrow starts 2 above the leader and must keep that offset: with the leader at (4,
         // 0, 1) it belongs at (4, 2, 1).
         GameObject* leader = t.Object("Leader", {1, 0, 0});
         GameObject* arrow = t.Object("Arrow", {1, 2, 0});
         auto* follow = arrow->AddComponent<game::FollowingObject>();
         follow->SetFollowed(leader->transform());
         leader->transform()->SetPosition({4, 0, 1});
         t.Frame();
         t.ExpectNear(arrow->transform()->position(), {4, 2, 1});
         const engine::Quat turned = arrow->transform()->rotation();
         leader->transform()->SetEulerAngles({0, 90, 0});  // rotation is not followed
         follow->SetFollowed(nullptr);
         // Moved after the following has ended. An arrow that still followed would be at (9, 2, 9)
         // after these frames.
         leader->transform()->SetPosition({9, 0, 9});
         t.Frame(3);
         t.ExpectNear(arrow->transform()->position(), {4, 2, 1});
         EXPECT_EQ(arrow->transform()->rotation(), turned);
     }},
    {"ScalingStoppedMidGrowKeepsItsScaleAndGrowsOnFromThere",
     [](SceneComponentsTest& t) {
         GameObject* label = t.Object("Label");
         auto* pulse = label->AddComponent<game::ScaledObject>();
         pulse->SetScaling(true);
         // Half of a 0.4 s leg from 1 to 1.1, so the scale has to lie between the two. The bounds
         // are loose because the exact value depends on the easing.
         t.Seconds(0.2f);
         const float reached = label->transform()->localScale().x;
         EXPECT_GT(reached, 1.02f);
         EXPECT_LT(reached, 1.1f);
         pulse->SetScaling(false);
         t.Seconds(1.f);
         EXPECT_FLOAT_EQ(label->transform()->localScale().x, reached);
         pulse->SetScaling(true);
         // This frame and the 23 below make 24, or 0.4 s. The new leg takes its full time although
         // less than the whole growth is left.
         t.Frame();
         EXPECT_GT(label->transform()->localScale().x, reached);  // from where it was, not from 1
         t.Frame(23);                                             // a whole leg of 0.4 s
         EXPECT_NEAR(label->transform()->localScale().x, 1.1f, 1e-4f);
     }},
    {"AspectScalerFitsATallerScreenOnceAndNotAgain",
     [](SceneComponentsTest& t) {
         // The screen size is static, so it is set before the scaler is built and runs its first
         // frame.
         engine::Screen::SetSize(1080, 2340);
         GameObject* go = t.Build(R"({"name": "Sign", "components": [{"type": "ScreenAspectScaler",
             "referenceScreenSize": [1080, 1920], "referenceScale": [1, 1, 1], "scale": 1}]})");
         t.Frame();
         // The scale moves by the difference between the two height to width ratios: 1 + 1.7778 -
         // 2.1667 = 0.6111.
         t.ExpectNear(go->transform()->localScale(), Vec3{1.f + (1920.f / 1080.f - 2340.f / 1080.f)});
         EXPECT_NEAR(go->transform()->localScale().x, 0.6111f, 1e-4f);
         // A value that the scaler would not set for this screen, so a second fitting would show.
         go->transform()->SetLocalScale(Vec3{2});
         t.Frame(2);
         t.ExpectNear(go->transform()->localScale(), Vec3{2});  // the same screen sets nothing
         engine::Screen::SetSize(2340, 1080);                   // a wide screen grows it
         t.Frame();
         EXPECT_GT(go->transform()->localScale().x, 1.f);
     }},
    {"MoveTweenWithoutLoopEndsAtItsTargetAndRestartsFromItsStart",
     [](SceneComponentsTest& t) {
         GameObject* go = t.Build(R"({"name": "Door", "components": [{"type": "MoveTween", "localMove": true,
             "startPosition": [0, 0, 0], "targetPosition": [0, 2, 0], "duration": 0.5}]})");
         // Half of the duration. No ease is given in the content, so the check asks just for clear
         // progress.
         t.Seconds(0.25f);
         EXPECT_GT(go->transform()->localPosition().y, 0.1f);
         // 0.75 s in all, past the duration of 0.5, so this also shows that the object rests at
         // its target.
         t.Seconds(0.5f);
         t.ExpectNear(go->transform()->localPosition(), {0, 2, 0});
         auto* move = go->GetComponent<game::MoveTween>();
         // Switching off and on again puts the object back at its start. The check below runs
         // before any frame, so enabling itself must set the position.
         move->SetEnabled(false);
         move->SetEnabled(true);
         t.ExpectNear(go->transform()->localPosition(), {0, 0, 0});
         t.Seconds(0.6f);
         t.ExpectNear(go->transform()->localPosition(), {0, 2, 0});
     }},
    {"MoveTweenLoopGoesBackAndForthAndDisablingStopsItWhereItIs",
     [](SceneComponentsTest& t) {
         GameObject* go = t.Build(R"({"name": "Sign", "components": [{"type": "MoveTween", "loop": true,
             "startPosition": [1, 0, 0], "targetPosition": [3, 0, 0], "duration": 0.5, "ease": "Linear"}]})");
         // 0.5 s takes it from 1 to 3 and the remaining 0.25 s half way back, to 2. The ease is
         // Linear so that this can be worked out. At 4 units a second a frame covers about 0.067,
         // so the tolerance of 0.05 is less than one frame.
         t.Seconds(0.75f);  // half way back
         EXPECT_NEAR(go->transform()->position().x, 2.f, 0.05f);
         go->GetComponent<game::MoveTween>()->SetEnabled(false);
         const float x = go->transform()->position().x;
         t.Seconds(0.5f);
         EXPECT_FLOAT_EQ(go->transform()->position().x, x);
     }},
    {"RandomMaterialIsOneDrawnMaterialSharedByEveryRenderer",
     [](SceneComponentsTest& t) {
         // A fixed seed, set before anything can draw, gives the same material on each run.
         engine::Random::Seed(7);
         GameObject* go = t.Build(R"({"name": "Chairs", "components": [{"type": "ApplyRandomMaterial",
             "renderers": ["A", "B", "C"], "materialsOptions": [{"color": "#ff0000"}, {"color": "#00ff00"},
             {"color": "#0000ff"}]}], "children": [
             {"name": "A", "components": [{"type": "MeshRenderer"}]},
             {"name": "B", "components": [{"type": "MeshRenderer"}]},
             {"name": "C", "components": [{"type": "MeshRenderer"}]}]})");
         t.Frame();
         const auto* apply = go->GetComponent<game::ApplyRandomMaterial>();
         const auto drawn = apply->renderers[0]->sharedMaterial();
         // The material must be one of the options in the list. The loop below then demands the
         // same one on each renderer, which a separate draw for each would meet just by chance.
         EXPECT_NE(std::find(apply->materialsOptions.begin(), apply->materialsOptions.end(), drawn),
                   apply->materialsOptions.end());
         for (const auto& r : apply->renderers) EXPECT_EQ(r->sharedMaterial(), drawn);
     }},
    {"SwitchThatHidesHidesOnEveryEntryAndNeverShowsAgain",
     [](SceneComponentsTest& t) {
         // Kept at a height of 5, away from the path of the walkers, who cross the zone at the
         // origin.
         GameObject* sign = t.Object("Sign", {0, 5, 0});
         GameObject* zone = t.Object("Zone");
         zone->AddComponent<engine::BoxCollider>()->isTrigger = true;
         auto* sw = zone->AddComponent<game::ObjectSwitch>();
         sw->ObjectToSwitch = sign;
         // Picks the state that an entry gives the object: false hides it, true shows it.
         sw->TurnObject = false;
         t.WalkThroughTrigger("First");
         EXPECT_FALSE(sign->activeSelf());
         // Shown again by hand; otherwise the second walk would prove nothing, as the sign would
         // still be hidden from the first.
         sign->SetActive(true);
         t.WalkThroughTrigger("Second");
         EXPECT_FALSE(sign->activeSelf());
         t.Frame(10);  // everyone has left: still hidden
         EXPECT_FALSE(sign->activeSelf());
         // The same zone now shows the sign, so the flag is read at the time of entry and not
         // fixed at the start.
         sw->TurnObject = true;
         t.WalkThroughTrigger("Third");
         EXPECT_TRUE(sign->activeSelf());
     }},
};

// The last argument names each case after its row, as in Edges/SceneComponentEdges.Holds/ and then
// the name; without it the cases would be numbered, and the numbers would shift when a row is put
// in between.
INSTANTIATE_TEST_SUITE_P(Edges, SceneComponentEdges, ::testing::ValuesIn(kEdges),
                         [](const ::testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

// ---- the timed components ----------------------------------------------------------------

TEST_F(SceneComponentsTest, InfoLabelGrowsFromNothingInAThirdOfASecondFacingWhatItTracks) {
    GameObject* player = Object("Player", {0, 1.7f, -4});
    GameObject* bubble = Build(R"({"name": "Bubble", "position": [2, 2, 0], "components": [
        {"type": "TextLabel3D"}, {"type": "Info3dObject", "label": "."}]})");
    auto* info = bubble->GetComponent<game::Info3dObject>();
    info->SetTracking(player->transform());
    ExpectFacing(bubble->transform(), player->transform()->position());  // at once
    info->SetLabel("Too dear!");
    EXPECT_EQ(bubble->GetComponent<engine::TextLabel3D>()->GetText(), "Too dear!");

    // After one frame the scale must still be near zero, which shows that the growth begins at
    // nothing.
    Frame();
    EXPECT_LT(bubble->transform()->localScale().x, 0.2f);
    // Ten frames have now passed, about 0.167 s and half of the growing time, so the scale must be
    // well under way but short of 1.
    Seconds(0.15f);
    EXPECT_GT(bubble->transform()->localScale().x, 0.3f);
    EXPECT_LT(bubble->transform()->localScale().x, 1.f);
    // Twelve more frames bring the total to 22, about 0.367 s. That is past a third of a second,
    // so the label must have its full size.
    Seconds(0.2f);
    ExpectNear(bubble->transform()->localScale(), Vec3{1});
    // Moved after the growth has ended: the label must go on turning toward what it tracks, not
    // just when tracking is set.
    player->transform()->SetPosition({5, 1.7f, 3});
    Frame();
    ExpectFacing(bubble->transform(), player->transform()->position());
}

TEST_F(SceneComponentsTest, MovingObjectGoesOneDownInPointFourSecondsAndBackWithoutEnd) {
    GameObject* go = Build(R"({"name": "Arrow", "position": [0, 3, 0], "components": [{"type": "MovingObject"}]})");
    // One leg down and one back are each 0.4 s, or 24 frames, so the checks fall on the turning
    // points at y = 2 and y = 3.
    Seconds(0.4f);
    ExpectNear(go->transform()->localPosition(), {0, 2, 0}, 0.02f);
    Seconds(0.4f);
    ExpectNear(go->transform()->localPosition(), {0, 3, 0}, 0.02f);
    go->GetComponent<game::MovingObject>()->SetEnabled(false);  // disabling leaves it going
    Seconds(0.4f);
    // If disabling had stopped the motion, y would still be 3. MoveTween behaves the other way and
    // stops where it is.
    ExpectNear(go->transform()->localPosition(), {0, 2, 0}, 0.02f);
}

TEST_F(SceneComponentsTest, RotatorsAndLookersTurnEveryFrame) {
    // Made before the eye, whose content refers to it by its path from the scene's root.
    GameObject* target = Object("Target", {3, 0, 3});
    GameObject* fan =
        Build(R"({"name": "Fan", "components": [{"type": "RotatingObject", "rotateSpeed": [0, 90, 0]}]})");
    GameObject* eye = Build(R"({"name": "Eye", "components": [{"type": "LookAtEditor", "lookAt": "/Target"}]})");
    Seconds(1.f);
    // 90 degrees a second for one second. A frame turns the fan by 1.5 degrees, so the tolerance
    // of 0.5 would show a frame too many or too few.
    EXPECT_NEAR(fan->transform()->eulerAngles().y, 90.f, 0.5f);
    ExpectFacing(eye->transform(), target->transform()->position());
}

TEST_F(SceneComponentsTest, WaypointsFollowerLogsEachWaypointOnceAndASecondStartDrivesItOnce) {
    // The car starts at (9, 0, 9), off the route, so its jump to A can be seen. The route is two
    // legs of 2 units, 4 in all, driven in 1 s.
    Build(R"({"name": "Route", "components": [{"type": "WaypointsFollower", "follower": "Car",
        "waypoints": ["A", "B", "C"], "duration": 1, "pathType": "Linear", "pathMode": "TopDown2D"}],
        "children": [{"name": "Car", "position": [9, 0, 9]}, {"name": "A", "position": [0, 0, 0]},
        {"name": "B", "position": [2, 0, 0]}, {"name": "C", "position": [2, 0, 2]}]})");
    auto* route = Get<game::WaypointsFollower>("Route");
    GameObject* car = scene->Find("Route/Car");
    route->CreateWaypointsFollow();
    // No frame has run yet: the call itself must put the car on the first waypoint.
    ExpectNear(car->transform()->position(), {0, 0, 0});
    Seconds(0.25f);
    route->CreateWaypointsFollow();  // again, part way: starts over, alone
    // Drops what the first run logged. The second run has already been started, so its report of A
    // must come in a later frame for the count of 3 at the end to hold.
    log.Clear();
    Frame();
    // The expected x is 2 * 4 / 60, about 0.133. A further step of travel is 0.067, well outside
    // the tolerance, so a second path that also drove the car would show.
    EXPECT_NEAR(car->transform()->position().x, 2.f * kStep * 4, 0.01f);  // one path: 4 units in 1 s
    ExpectNear(car->transform()->forward(), {1, 0, 0});                   // faces along the way
    route->Pause();
    const Vec3 paused = car->transform()->position();
    Seconds(0.5f);
    ExpectNear(car->transform()->position(), paused);
    route->Resume();
    // Longer than what is left of the 1 s run, so the car must have stopped at C, still facing
    // along the last leg from B to C.
    Seconds(1.2f);
    ExpectNear(car->transform()->position(), {2, 0, 2});
    ExpectNear(car->transform()->forward(), {0, 0, 1});
    EXPECT_EQ(log.Count("OnWaypointChange"), 3);  // A, B and C of the second run only
}

TEST_F(SceneComponentsTest, WaypointsFollowerReportsEveryWaypointOfAWholeRun) {
    Build(R"({"name": "Route", "components": [{"type": "WaypointsFollower", "follower": "Car",
        "waypoints": ["A", "B", "C", "D"], "duration": 0.5, "pathType": "CatmullRom", "pathMode": "Ignore"}],
        "children": [{"name": "Car"}, {"name": "A", "position": [0, 0, 0]}, {"name": "B", "position": [1, 0, 0]},
        {"name": "C", "position": [1, 0, 1]}, {"name": "D", "position": [0, 0, 1]}]})");
    Get<game::WaypointsFollower>("Route")->CreateWaypointsFollow();
    Seconds(1.f);
    // The first and the last waypoint count too. The run lasts 0.5 s and the test waits 1 s, so a
    // waypoint reported twice at the end would also be caught.
    EXPECT_EQ(log.Count("OnWaypointChange"), 4);
    // With pathMode Ignore the car is moved but not turned, so it keeps the rotation it was built
    // with.
    EXPECT_EQ(scene->Find("Route/Car")->transform()->rotation(), engine::Quat(1, 0, 0, 0));
}

TEST_F(SceneComponentsTest, MaterialSaverSwapsEverySlotAndPutsTheOriginalsBack) {
    GameObject* sofa = Build(R"({"name": "Sofa", "components": [{"type": "MeshRenderer",
        "materials": [{"color": "#ff0000"}, {"color": "#00ff00"}]}, {"type": "MaterialSaver"}]})");
    auto* saver = sofa->GetComponent<game::MaterialSaver>();
    saver->SetNewMaterial(engine::Material::Make(engine::Color::Blue()));  // before Init: nothing to change
    auto* rend = sofa->GetComponent<engine::MeshRenderer>();
    // A plain auto makes a copy, so the list stays as it was while the slots are changed. The two
    // colours differ, so a restore that put one material in both slots would fail.
    const auto originals = rend->sharedMaterials();
    saver->Init(rend);
    const auto placing = engine::Material::Make(engine::Color::Green());
    saver->SetNewMaterial(placing);
    // The number of slots must not change with the swap. ASSERT guards the two lines that index
    // the list.
    ASSERT_EQ(rend->sharedMaterials().size(), 2u);
    EXPECT_EQ(rend->sharedMaterials()[0], placing);
    EXPECT_EQ(rend->sharedMaterials()[1], placing);
    saver->RestoreOriginal();
    EXPECT_EQ(rend->sharedMaterials(), originals);
}

// ---- faults ---------------------------------------------------------------------------------

TEST_F(SceneComponentsTest, AStartWhileScalingReplacesThePulseSoOneStopEndsIt) {
    GameObject* label = Object("Label");
    auto* pulse = label->AddComponent<game::ScaledObject>();
    pulse->SetScaling(true);
    Seconds(0.1f);
    // The first pulse is still running here. If the second were added beside it, the single stop
    // below would leave one of them going.
    pulse->SetScaling(true);  // the price editor opens again
    Seconds(0.5f);
    pulse->SetScaling(false);
    const Vec3 stopped = label->transform()->localScale();
    // Two seconds cover five legs of 0.4 s, so a pulse that was left running would have moved the
    // scale; the tolerance of 1e-6 lets no real movement pass.
    Seconds(2.f);
    ExpectNear(label->transform()->localScale(), stopped, 1e-6f);
}

TEST_F(SceneComponentsTest, ContentGapsAreLoggedAndChangeNothing) {
    // Wider than it is tall, and so unlike the reference of the Fit object: if its fitting went
    // ahead, the scale would not stay at 1.
    engine::Screen::SetSize(1280, 720);
    GameObject* shown = Object("Shown");
    // One path leads to an existing object and the other to none. The whole pick must be dropped,
    // so Shown stays active.
    Build(R"({"name": "Pick", "components": [{"type": "RandomActiveObject", "objects": ["/Shown", "/Gone"]}]})");
    Build(R"({"name": "Tint", "components": [{"type": "ApplyRandomMaterial", "renderers": [],
        "materialsOptions": [{"color": "#ff0000"}]}]})");
    Build(R"({"name": "Route", "components": [{"type": "WaypointsFollower", "waypoints": []}]})");
    // The width is zero, and the fitting divides the height by it.
    Build(R"({"name": "Fit", "components": [{"type": "ScreenAspectScaler", "referenceScreenSize": [0, 1920]}]})");
    GameObject* face = Build(R"({"name": "Face", "components": [{"type": "LookAtPlayerPosition"}]})");
    GameObject* zone = Object("Zone");
    zone->AddComponent<engine::BoxCollider>()->isTrigger = true;
    // ObjectToSwitch is left unset on purpose; the walk through the zone below is what brings out
    // the error.
    zone->AddComponent<game::ObjectSwitch>();
    // The image starts white and has a single colour to choose, so 0 is the one valid index.
    GameObject* badge = Build(R"({"name": "Badge", "components": [{"type": "Image", "color": [1, 1, 1, 1]},
        {"type": "SetColorImage", "colors": [[1, 0, 0, 1]]}]})");
    GameObject* caption =
        Build(R"({"name": "Caption", "components": [{"type": "SetColorText", "colors": [[1, 0, 0, 1]]}]})");

    // Several frames, so that a component which logs in each frame instead of once would go over
    // its count; the walk below adds 30 more.
    Frame(3);
    Get<game::WaypointsFollower>("Route")->CreateWaypointsFollow();
    WalkThroughTrigger("Walker");
    // One past the end and one below zero: both must be refused, each with its own line, and leave
    // the image white.
    badge->GetComponent<game::SetColorImage>()->SetColor(1);
    badge->GetComponent<game::SetColorImage>()->SetColor(-1);
    // The index is valid here, so the missing Text is the sole reason for the error.
    caption->GetComponent<game::SetColorText>()->SetColor(0);

    struct Expected {
        // Part of the logged text, starting with the object's name, so that similar errors from
        // two objects are not mixed up.
        const char* line;
        int count;
    };
    const Expected expected[] = {
        {"Pick: RandomActiveObject has a missing object", 1},
        {"Tint: ApplyRandomMaterial has no renderers", 1},
        {"Route: WaypointsFollower has no follower", 1},
        {"Fit: ScreenAspectScaler has a reference screen size", 1},
        {"Face: LookAtPlayerPosition finds no player camera", 1},  // once, not every frame
        {"Zone: ObjectSwitch has no ObjectToSwitch", 1},
        {"Badge: SetColorImage has no colour 1 (it has 1)", 1},
        {"Badge: SetColorImage has no colour -1", 1},
        {"Caption: SetColorText finds no Text", 1},
    };
    // Counts lines of level Error that contain the text; a warning with the same words would not
    // do. The count must match exactly, so silence and repetition both fail.
    for (const auto& e : expected) {
        int errors = 0;
        for (const auto& l : log.Lines())
            if (l.level == engine::LogLevel::Error && l.text.find(e.line) != std::string::npos) ++errors;
        EXPECT_EQ(errors, e.count) << e.line;
    }
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_EQ(face->transform()->rotation(), engine::Quat(1, 0, 0, 0));
    ExpectNear(scene->Find("Fit")->transform()->localScale(), Vec3{1});
    const engine::Color white = engine::Color::White();
    EXPECT_EQ(badge->GetComponent<engine::ui::Image>()->color.r, white.r);
    EXPECT_EQ(badge->GetComponent<engine::ui::Image>()->color.g, white.g);
    // A valid index must still work after the refused ones. Green is the channel to watch, since
    // red is 1 in white and in the new colour alike.
    badge->GetComponent<game::SetColorImage>()->SetColor(0);
    EXPECT_EQ(badge->GetComponent<engine::ui::Image>()->color.g, 0.f);
}

}  // namespace
