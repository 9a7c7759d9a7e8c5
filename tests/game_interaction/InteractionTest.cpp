/*
 * Drives the interaction system through a simulated room: queued fingers and a gamepad stick
 * supply the input, Frames steps the game, and the tests read back focus, carried object, layers,
 * outline, sounds and the action bar. The small component classes below count the hooks called on
 * them or flip a flag, so a test can tell which path an input took. Input only takes effect when
 * frames run, while direct calls such as PerformAction are checked straight after they return.
 * Frame counts assume 60 frames a second.
 */
#include <gtest/gtest.h>

#include "TestRoomFixture.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/ui/Button.h"
#include "game/core/Utils.h"
#include "engine/core/Log.h"
#include "game/interaction/ActionButton.h"
#include "game/interaction/IOpenable.h"
#include "game/interaction/Interactable.h"
#include "support/NoticeRecorder.h"

using namespace game;
using engine::Vec2;
using engine::Vec3;

namespace {
// A press-and-hold object, like a warehouse: a tap starts tracking the press.
class HoldTarget : public Interactable {
    ENGINE_COMPONENT(HoldTarget)
public:
    int responses = 0, longClicks = 0, earlyEnds = 0;
    void OnInteractionAction(InteractionSystem*) override {
        ++responses;
        // The response itself arms the hold check, so a press on this object first counts a
        // response and can then still end as a long click or an early end.
        StartLongClickCheck();
    }
    bool SupportsLongClick() override { return true; }
    void HandleLongClick() override { ++longClicks; }
    void LongClickEndBeforeFire(float) override { ++earlyEnds; }
};

// A piece of furniture as the long press starts moving it.
class MovablePiece : public GrabbedObject {
    ENGINE_COMPONENT(MovablePiece)
public:
    bool IsFurniture() const override { return true; }
    void OnInteractionAction(InteractionSystem*) override { ++moves; }
    int moves = 0;
};

// Counts what the outline and the press hand to an object.
class Probe : public Interactable {
    ENGINE_COMPONENT(Probe)
public:
    int responses = 0, longClicks = 0, earlyEnds = 0, outlineOns = 0, outlineOffs = 0;
    // Unlike HoldTarget this does not start the hold check, so a tracked press on a Probe comes
    // from interactionOnMouseUp and not from the response.
    void OnInteractionAction(InteractionSystem*) override { ++responses; }
    void HandleLongClick() override { ++longClicks; }
    void LongClickEndBeforeFire(float) override { ++earlyEnds; }
    void OnOutlineOn() override { ++outlineOns; }
    void OnOutlineOff() override { ++outlineOffs; }
};

// A carried box that opens and closes, like the store's delivery boxes.
class OpenableCrate : public GrabbedObject, public IOpenable {
    ENGINE_COMPONENT(OpenableCrate)
public:
    bool opened = false;
    // Only the flag changes here, so any sound or change of the carry seen around an open or close
    // comes from the interaction system.
    void Open() override { opened = true; }
    void Close() override { opened = false; }
    bool IsOpened() const override { return opened; }
};

// A furniture piece that is placed rather than thrown.
class PlaceablePiece : public GrabbedObject {
    ENGINE_COMPONENT(PlaceablePiece)
public:
    int placed = 0;
    bool IsFurniture() const override { return true; }
    // Counts the call and does nothing else; letting go of the piece is left to whoever calls it.
    void SetOnPlace() override { ++placed; }
};

// The two kinds that keep their layers while carried: a cupboard and a furniture box.
class LayerKeeper : public GrabbedObject {
    ENGINE_COMPONENT(LayerKeeper)
public:
    bool cardboxFurniture = false;
    bool IsCardboxFurniture() const override { return cardboxFurniture; }
    bool KeepsLayersWhileCarried() const override { return true; }
};

// A missing outline component and a disabled one both read as off, so callers need not know
// whether an outline has been created yet.
bool OutlineOn(const GrabbedObject* box) {
    const auto* o = box->gameObject()->GetComponent<engine::Outline>();
    return o && o->enabled();
}
}  // namespace

TEST_F(TestRoom, FocusingABoxOutlinesItAndShowsItsTextUntilTheAimLeaves) {
    GrabbedObject* box = Box("BoxOnStand");
    EXPECT_EQ(Interaction()->toInteract.get(), box);
    EXPECT_TRUE(OutlineOn(box));
    EXPECT_TRUE(box->ReadyForInteraction);
    EXPECT_EQ(InfoText(), "Pick up");
    const auto* outline = box->gameObject()->GetComponent<engine::Outline>();
    EXPECT_EQ(outline->OutlineMode, engine::Outline::Mode::OutlineAll);
    EXPECT_EQ(outline->OutlineWidth, 5.f);
    // Turned away to the wall: the focus and its text go.
    engine::input::InputDevices::SetGamepad("leftStick", Vec2(1, 0));
    // The stick value stays in force until it is set again, so 45 frames turn the player for 0.75
    // s. It is centred afterwards, or the later frames would go on turning.
    Frames(45);
    engine::input::InputDevices::SetGamepad("leftStick", Vec2(0));
    Frames(1);
    EXPECT_EQ(Interaction()->toInteract.get(), nullptr);
    EXPECT_FALSE(OutlineOn(box));
    EXPECT_FALSE(box->ReadyForInteraction);
    EXPECT_EQ(InfoText(), "");
}

TEST_F(TestRoom, ABoxBehindADefaultLayerColliderIsNotFocused) {
    // Dropping the focus first means the null check below shows that the ray found nothing new,
    // and not merely that an old focus was kept.
    Interaction()->ClearToInteract();
    engine::GameObject* pane = scene->CreateGameObject("Pane");
    pane->transform()->SetPosition(Vec3(0, 1.6f, 0));
    pane->transform()->SetLocalScale(Vec3(2, 2, 0.05f));
    // The pane stays on the layer it was created with. The ray has to collide with that layer too,
    // otherwise it would pass through and find the box behind.
    pane->AddComponent<engine::BoxCollider>();
    Frames(2);
    EXPECT_EQ(Interaction()->toInteract.get(), nullptr);
    engine::Destroy(pane);
    Frames(2);
    // Focus coming back with nothing else moved proves that the pane was what blocked it.
    EXPECT_EQ(Interaction()->toInteract.get(), Box("BoxOnStand"));
}

TEST_F(TestRoom, ATappedBoxFollowsTheHandsAndAThrowGivesItAVelocity) {
    GrabbedObject* box = Box("BoxOnStand");
    // Both recorders are set up before the tap, so each list must hold exactly one entry for the
    // whole carry: one grab, one release.
    testing_support::NoticeRecorder grabbed(Interaction()->OnObjectGrabbed);
    testing_support::NoticeRecorder released(Interaction()->OnGrabbedThrowed);
    // A tap elsewhere (the camera ray misses the box) does nothing.
    Tap(Vec2(100, 650));
    EXPECT_FALSE(box->grabbed);
    Tap(kCentre);
    ASSERT_EQ(Interaction()->CurrentGrabbedObject.get(), box);
    EXPECT_EQ(grabbed.values(), std::vector<GrabbedObject*>{box});
    EXPECT_TRUE(box->grabbed);
    EXPECT_FALSE(box->CanInteract);
    // While carried, the box neither collides nor obeys physics, since its place is set from the
    // hand; a live collider could push against the player.
    EXPECT_FALSE(box->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_TRUE(box->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_EQ(box->gameObject()->layer(), engine::Layers::NameToLayer("Tool"));
    // The player's controller is wider during a carry, 0.4 against 0.25, and has to shrink back at
    // the release.
    EXPECT_FLOAT_EQ(Player()->_controller->radius, 0.4f);
    // 25 frames are about 0.42 s, which leaves some room after the end of the move.
    Frames(25);  // the move into the hand takes 0.3 s
    engine::Transform* hand = Find("Player/Head/Camera/GrabPosition")->transform();
    EXPECT_NEAR(glm::distance(box->transform()->position(), hand->position()), 0.f, 1e-3f);
    // Walking and turning carry it along.
    HoldKey("a", 20);
    engine::input::InputDevices::SetGamepad("leftStick", Vec2(1, 0));
    Frames(10);
    engine::input::InputDevices::SetGamepad("leftStick", Vec2(0));
    Frames(1);
    EXPECT_NEAR(glm::distance(box->transform()->position(), hand->position()), 0.f, 1e-3f);
    ASSERT_EQ(box->GetAvailableActions(Interaction()).size(), 1u);

    // The bar's first button carries the throw.
    auto* throwButton = Find("UI/Canvas/ActionsScreen/ActionContainer/ActionButton0")->GetComponent<ActionButton>();
    ASSERT_NE(throwButton->CurrentAction(), nullptr);
    EXPECT_EQ(throwButton->CurrentAction()->actionType, ActionType::THROW);
    EXPECT_EQ(throwButton->Label(), "Throw");
    testing_support::NoticeRecorder done(Interaction()->OnActionDone);
    EXPECT_TRUE(throwButton->GetComponent<engine::ui::Button>()->Press());
    // No frame runs between the press and these checks, so the carry must end inside the Press
    // call itself.
    EXPECT_EQ(Interaction()->CurrentGrabbedObject.get(), nullptr);
    EXPECT_EQ(released.values(), std::vector<GrabbedObject*>{box});
    EXPECT_EQ(box->transform()->parent(), nullptr);
    EXPECT_EQ(box->gameObject()->layer(), 6);
    // The player's collider is off right after the throw and is expected back only at the end of
    // the test, 62 frames later. It therefore returns with time and not with the release.
    EXPECT_FALSE(Player()->collid->enabled());
    EXPECT_FLOAT_EQ(Player()->_controller->radius, 0.25f);
    // Physics needs a step before the throw shows up as a velocity. The checks below are lower
    // bounds, as gravity is already at work by then.
    Frames(2);
    const Vec3 v = box->GetComponent<engine::Rigidbody>()->velocity();
    const Vec3 forward = CameraT()->forward();
    EXPECT_GT(v.y, 1.f);
    // The height is zeroed so that the upward part of the throw cannot pass for forward speed.
    EXPECT_GT(glm::dot(Vec3(v.x, 0, v.z), forward), 1.f);
    EXPECT_TRUE(box->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_TRUE(box->CanInteract);
    // A second throw finds nothing carried and only raises the notice.
    Interaction()->PerformAction(ActionType::THROW);
    EXPECT_EQ(done.values(), (std::vector<ActionType>{ActionType::THROW, ActionType::THROW}));
    Frames(60);
    EXPECT_TRUE(Player()->collid->enabled());
}

TEST_F(TestRoom, PlaceWithoutAShelfOnlyRaisesTheNotice) {
    Tap(kCentre);
    GrabbedObject* box = Box("BoxOnStand");
    ASSERT_TRUE(box->grabbed);
    testing_support::NoticeRecorder done(Interaction()->OnActionDone);
    Interaction()->PerformAction(ActionType::PLACE);
    // The notice is raised even though nothing was placed, so listeners cannot take it as proof
    // that the action had an effect.
    EXPECT_EQ(done.values(), std::vector<ActionType>{ActionType::PLACE});
    EXPECT_EQ(Interaction()->CurrentGrabbedObject.get(), box);
    // LEAVE while carrying goes to the carried object, not to a checkout.
    Interaction()->PerformAction(ActionType::LEAVE);
    EXPECT_EQ(Interaction()->CurrentGrabbedObject.get(), box);
}

TEST_F(TestRoom, ALongPressFillsTheRingAndFiresOnce) {
    // The box on the stand holds the focus at the start; it is dropped so that the crate, set in
    // front of it, can take over.
    Interaction()->ClearToInteract();
    engine::GameObject* go = scene->CreateGameObject("Crate");
    // Layer 6 is the one the room's boxes use. The position matches that of the pane above, which
    // stood in the line of aim.
    go->SetLayer(6);
    go->transform()->SetPosition(Vec3(0, 1.6f, 0));
    go->transform()->SetLocalScale(Vec3(0.3f));
    go->AddComponent<engine::BoxCollider>();
    auto* target = go->AddComponent<HoldTarget>();
    Frames(2);
    ASSERT_EQ(Interaction()->toInteract.get(), target);
    engine::input::InputQueue::FingerDown(0, kCentre);
    Frames(1);
    // The response comes at the press, long before the hold is complete.
    EXPECT_EQ(target->responses, 1);
    EXPECT_TRUE(RingShown());
    float last = 0;
    bool rising = true;
    // The hold lasts 90 frames, so 80 of them fill about 0.89 of the ring if it fills evenly, just
    // above the 0.85 asked for below.
    for (int i = 0; i < 80; ++i) {  // 1.33 s of the 1.5 s hold
        Frames(1);
        rising = rising && RingFill() > last;
        last = RingFill();
    }
    EXPECT_TRUE(rising);
    EXPECT_GT(last, 0.85f);
    EXPECT_EQ(target->longClicks, 0);
    // This brings the press to 101 frames, or 1.68 s, past the 1.5 s at which the long click
    // fires.
    Frames(20);
    EXPECT_EQ(target->longClicks, 1);
    EXPECT_FALSE(RingShown());
    Frames(60);  // held on: nothing fires again
    engine::input::InputQueue::FingerUp(0, kCentre);
    Frames(2);
    EXPECT_EQ(target->longClicks, 1);
    EXPECT_EQ(target->earlyEnds, 0);

    // A press that moves away further than the press scope ends early.
    Frames(2);
    ASSERT_EQ(Interaction()->toInteract.get(), target);
    engine::input::InputQueue::FingerDown(0, kCentre);
    Frames(5);
    // The distance is taken from PressScope, so the test still lands just outside the limit if
    // that constant changes.
    engine::input::InputQueue::FingerMove(0, kCentre + Vec2(InteractionSystem::PressScope + 5, 0));
    Frames(1);
    EXPECT_EQ(target->earlyEnds, 1);
    EXPECT_FALSE(target->checkingLongClick);
    EXPECT_FALSE(RingShown());
    engine::input::InputQueue::FingerUp(0, kCentre);
    Frames(1);
    // Still the one long click from the first hold: a press that ended early must not fire later.
    EXPECT_EQ(target->longClicks, 1);
}

TEST_F(TestRoom, AFullScreenBlocksInteractionThroughInputLocked) {
    GrabbedObject* box = Box("BoxOnStand");
    Interaction()->inputLocked = true;
    // The lock is set before the focus is dropped, so no frame in between can find the box again.
    Interaction()->ClearToInteract();
    Frames(2);
    EXPECT_EQ(Interaction()->toInteract.get(), nullptr);  // no focus ray
    Tap(kCentre);
    EXPECT_FALSE(box->grabbed);  // no tap
    Interaction()->inputLocked = false;
    // One free frame lets the ray find the box again before the tap needs a target.
    Frames(1);
    Tap(kCentre);
    EXPECT_TRUE(box->grabbed);
}

TEST_F(TestRoom, ATouchOnTheInterfaceDoesNotTap) {
    // The actions bar's buttons sit on an ordinary interface layer; the control areas
    // on layer 13 let taps through.
    GrabbedObject* box = Box("BoxOnStand");
    engine::GameObject* button = UI()->ActionsScreen->ActionButtons[0]->gameObject();
    EXPECT_FALSE(button->activeInHierarchy());  // hidden while nothing is carried
    engine::input::InputQueue::FingerDown(0, kCentre);
    Frames(1);
    EXPECT_FALSE(Utils::IsInputOverUI());
    engine::input::InputQueue::FingerUp(0, kCentre);
    Frames(1);
    EXPECT_TRUE(box->grabbed);
    ASSERT_TRUE(button->activeInHierarchy());
    // The position is read only now that the carry has made the button visible.
    const Vec2 onButton = ButtonCentre(button);
    engine::input::InputQueue::FingerDown(0, onButton);
    Frames(1);
    // Checked while the finger is still down, since the question is about a current touch.
    EXPECT_TRUE(Utils::IsInputOverUI());
    engine::input::InputQueue::FingerUp(0, onButton);
    Frames(1);
}

TEST_F(TestRoom, BoundsAreLocalRoundedAndKeepThePivot) {
    GrabbedObject* box = Box("BoxOnFloor");
    EXPECT_EQ(box->boundsInfo.center, Vec3(0));
    // Extents are half sizes: 0.25 by 0.2 describes a box 0.5 wide and 0.4 high.
    EXPECT_NEAR(box->boundsInfo.extents.x, 0.25f, 1e-6f);
    EXPECT_NEAR(box->boundsInfo.extents.y, 0.2f, 1e-6f);
    // A renderer away from the pivot: the box still reaches back to it.
    engine::GameObject* root = scene->CreateGameObject("Offset");
    root->transform()->SetPosition(Vec3(3, 0, 3));
    engine::GameObject* child = scene->CreateGameObject("Mesh", root->transform());
    child->transform()->SetLocalPosition(Vec3(2, 0, 0));
    child->AddComponent<engine::MeshRenderer>()->SetMesh(engine::PrimitiveType::Box);
    auto* g = root->AddComponent<GrabbedObject>();
    g->CalculateLocalBounds();
    // The unit box sits 2 along x, so it spans 1.5 to 2.5. Reaching back to the pivot at 0 gives a
    // span of 0 to 2.5, hence a centre and a half size of 1.25 each. The root's own x of 3 must
    // not appear, as the bounds are local.
    EXPECT_NEAR(g->boundsInfo.center.x, 1.25f, 1e-5f);
    EXPECT_NEAR(g->boundsInfo.extents.x, 1.25f, 1e-5f);
    // Calculating the bounds must leave the object where it stood.
    EXPECT_EQ(root->transform()->position(), Vec3(3, 0, 3));
}

TEST_F(TestRoom, AThrowWithZeroDirectionDropsInPlaceAndTheBaseListIsEmptyWhenFree) {
    GrabbedObject* box = Box("BoxOnFloor2");
    EXPECT_TRUE(box->GetAvailableActions(Interaction()).empty());
    box->Grab(true);
    EXPECT_EQ(Interaction()->CurrentGrabbedObject.get(), box);
    // LeaveGrabbed ends the carry without a push, yet must still give the body back to physics and
    // turn the collider on.
    Interaction()->LeaveGrabbed(box);
    EXPECT_EQ(Interaction()->CurrentGrabbedObject.get(), nullptr);
    EXPECT_FALSE(box->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_TRUE(box->GetComponent<engine::BoxCollider>()->enabled());
    const Vec3 dropped = box->transform()->position();
    Frames(1);
    EXPECT_NEAR(box->GetComponent<engine::Rigidbody>()->velocity().x, 0.f, 1e-3f);
    // Height is left out of the comparison, because the freed box starts to fall at once.
    EXPECT_NEAR(box->transform()->position().z, dropped.z, 0.05f);
}

TEST_F(TestRoom, EveryCarryStepPlaysItsPlayerSound) {
    AddGameSound();
    // Gives an empty string when nothing has played, so a missing sound fails the comparison
    // instead of calling back() on an empty list.
    auto lastClip = [&] { return PlayedClips().empty() ? std::string() : PlayedClips().back(); };
    Tap(kCentre);
    ASSERT_TRUE(Box("BoxOnStand")->grabbed);
    EXPECT_EQ(lastClip(), "Sounds/Player/PickUp");
    Interaction()->PerformAction(ActionType::THROW);
    EXPECT_EQ(lastClip(), "Sounds/Player/Throw");

    auto* crate = scene->CreateGameObject("Crate")->AddComponent<OpenableCrate>();
    crate->Grab(true);
    // Forgets the sounds so far, the crate's grab among them, so the list below holds just those
    // of opening and closing.
    recorder->ClearRecord();
    Interaction()->PerformAction(ActionType::OPEN);
    EXPECT_TRUE(crate->opened);
    Interaction()->PerformAction(ActionType::CLOSE);
    EXPECT_FALSE(crate->opened);
    // Closing plays the same clip as opening, which is why the name appears twice.
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"Sounds/Player/Open", "Sounds/Player/Open"}));
    EXPECT_EQ(Interaction()->CurrentGrabbedObject.get(), crate);
    // Frees the hands before the next object is taken.
    Interaction()->PerformAction(ActionType::THROW);

    auto* piece = scene->CreateGameObject("Piece")->AddComponent<PlaceablePiece>();
    testing_support::NoticeRecorder released(Interaction()->OnGrabbedThrowed);
    Interaction()->GrabObject(piece, false, false);
    // The plain box in the test above stays in the hand on PLACE. This piece counts as furniture,
    // so it is placed through SetOnPlace and released without a shelf.
    Interaction()->PerformAction(ActionType::PLACE);
    EXPECT_EQ(piece->placed, 1);
    EXPECT_EQ(released.values(), std::vector<GrabbedObject*>{piece});
    EXPECT_EQ(Interaction()->CurrentGrabbedObject.get(), nullptr);
    EXPECT_EQ(lastClip(), "Sounds/Player/Drop");
}

TEST_F(TestRoom, AGrabLogsItsKindAndLayerKeepersKeepTheirLayers) {
    struct Case {
        bool cardboxFurniture;
        const char* logged;
    };
    for (const Case c : {Case{false, "obj is cardboxFurniture false"}, Case{true, "obj is cardboxFurniture true"}}) {
        engine::GameObject* go = scene->CreateGameObject("Keeper");
        engine::GameObject* mesh = scene->CreateGameObject("Mesh", go->transform());
        // The renderer sits on a child because a carry can change layers below the root too; the
        // child's layer 0 has to survive both the grab and the throw.
        mesh->AddComponent<engine::MeshRenderer>();
        auto* keeper = go->AddComponent<LayerKeeper>();
        keeper->cardboxFurniture = c.cardboxFurniture;
        // A new capture in each pass keeps the first pass's lines from satisfying the second.
        engine::LogCapture log;
        keeper->Grab(true);
        EXPECT_TRUE(log.Contains("grab object ")) << c.logged;
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
        EXPECT_EQ(mesh->layer(), 0) << c.logged;
        // The value -1 stands for no remembered layer, so there is nothing for the release to put
        // back.
        EXPECT_EQ(Interaction()->lastGrabbedObjectLayer, -1) << c.logged;
        // Besides checking the release, this empties the hands for the next pass.
        Interaction()->PerformAction(ActionType::THROW);
        EXPECT_EQ(mesh->layer(), 0) << c.logged;
    }
}

TEST_F(TestRoom, OutlineVariantsSwitchDrawAndHooksAsSet) {
    struct Case {
        const char* name;
        bool needOutline, destroyEachTime, toOutline;
    };
    for (const Case c : {Case{"plain", true, false, true}, Case{"no outline wanted", false, false, true},
                         Case{"destroyed each time", true, true, true}, Case{"no mesh set", true, false, false}}) {
        engine::GameObject* go = scene->CreateGameObject(c.name);
        auto* probe = go->AddComponent<Probe>();
        probe->needOutline = c.needOutline;
        probe->DestroyOutlineEachTime = c.destroyEachTime;
        // Without a renderer ToOutline stays unset, which is the case where an outline is wanted
        // but there is nothing to draw it on.
        if (c.toOutline) probe->ToOutline = go->AddComponent<engine::MeshRenderer>();
        probe->ShowOutline(true);
        // Readiness follows the ShowOutline call alone, even in the cases where no outline is
        // drawn.
        EXPECT_TRUE(probe->ReadyForInteraction) << c.name;
        const auto* drawn = go->GetComponent<engine::Outline>();
        EXPECT_EQ(drawn != nullptr && drawn->enabled(), c.needOutline && c.toOutline) << c.name;
        // Only the plain case counts an "on" call. An outline destroyed each time is drawn as well
        // but skips this hook, while its "off" hook below is still called.
        EXPECT_EQ(probe->outlineOns, c.needOutline && c.toOutline && !c.destroyEachTime ? 1 : 0) << c.name;
        probe->ShowOutline(false);
        EXPECT_FALSE(probe->ReadyForInteraction) << c.name;
        EXPECT_EQ(probe->outlineOffs, c.needOutline && c.toOutline ? 1 : 0) << c.name;
        Frames(1);
        // Fetched again because the frame may have destroyed the component, which would leave the
        // earlier pointer dangling.
        drawn = go->GetComponent<engine::Outline>();
        EXPECT_FALSE(drawn && drawn->enabled()) << c.name;
        if (c.destroyEachTime) { EXPECT_EQ(drawn, nullptr) << c.name; }
        engine::Destroy(go);
        Frames(1);
    }
}

TEST_F(TestRoom, AResponseOnReleaseFiresOnlyForAShortStillPress) {
    Interaction()->ClearToInteract();
    engine::GameObject* go = scene->CreateGameObject("Bell");
    go->SetLayer(6);
    go->transform()->SetPosition(Vec3(0, 1.6f, 0));
    go->transform()->SetLocalScale(Vec3(0.3f));
    go->AddComponent<engine::BoxCollider>();
    auto* bell = go->AddComponent<Probe>();
    // Moves the response from the press to the release; the hold is still tracked in between.
    bell->interactionOnMouseUp = true;
    int done = 0;
    auto counting = bell->OnInteractionDone.Subscribe([&] { ++done; });
    // Plays one whole press: heldFrames of holding, then an optional move, then the release at the
    // moved point. A failed ASSERT in here leaves only this lambda, and the checks after the call
    // still run.
    auto press = [&](int heldFrames, Vec2 moveBy) {
        Frames(2);
        ASSERT_EQ(Interaction()->toInteract.get(), bell);
        // Adding both counters lets one comparison catch either of them changing too soon.
        const int before = bell->responses + done;
        engine::input::InputQueue::FingerDown(0, kCentre);
        Frames(1);
        EXPECT_EQ(bell->responses + done, before);  // nothing at the press
        EXPECT_TRUE(bell->checkingLongClick);
        Frames(heldFrames);
        if (moveBy != Vec2(0)) {
            engine::input::InputQueue::FingerMove(0, kCentre + moveBy);
            Frames(1);
        }
        engine::input::InputQueue::FingerUp(0, kCentre + moveBy);
        Frames(1);
        EXPECT_FALSE(bell->checkingLongClick);
    };
    // About 11 frames, or 0.18 s, far short of the 1.5 s hold, so the release counts as a tap.
    press(10, Vec2(0));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(bell->responses, 1);
    // Held to the end: the long press instead, and the release does nothing.
    press(100, Vec2(0));
    EXPECT_EQ(bell->longClicks, 1);
    EXPECT_EQ(bell->responses, 1);
    // Moved away before the release: cancelled.
    press(5, Vec2(InteractionSystem::PressScope + 5, 0));
    // A total of one also shows that neither the tap nor the completed hold was counted as an
    // early end.
    EXPECT_EQ(bell->earlyEnds, 1);
    EXPECT_EQ(bell->responses, 1);
    EXPECT_EQ(done, 1);
}

TEST_F(TestRoom, APostedMessageOutlastsMissesForFiveSecondsUnlessTheRayHitsMeanwhile) {
    engine::input::InputDevices::SetGamepad("leftStick", Vec2(1, 0));
    Frames(45);  // facing the bare east wall
    engine::input::InputDevices::SetGamepad("leftStick", Vec2(0));
    Frames(1);
    ASSERT_EQ(Interaction()->toInteract.get(), nullptr);
    UI()->ShowInteractionInfo("Doors open", "", false);
    Interaction()->ResetForNewMessage();
    // 240 frames are 4 s, inside the five seconds; the 70 after them make 310, or about 5.17 s,
    // just past the end.
    Frames(60 * 4);
    EXPECT_EQ(InfoText(), "Doors open");
    Frames(70);
    EXPECT_EQ(InfoText(), "");

    UI()->ShowInteractionInfo("Doors open", "", false);
    Interaction()->ResetForNewMessage();
    engine::input::InputDevices::SetGamepad("leftStick", Vec2(-1, 0));
    Frames(45);  // back on the box for a moment
    engine::input::InputDevices::SetGamepad("leftStick", Vec2(0));
    Frames(1);
    // Without a real hit here the last check would prove nothing, as the hit is what ends the
    // message's protection.
    ASSERT_TRUE(Interaction()->foundInteracted);
    engine::input::InputDevices::SetGamepad("leftStick", Vec2(1, 0));
    Frames(45);
    engine::input::InputDevices::SetGamepad("leftStick", Vec2(0));
    // The text is put back without ResetForNewMessage, so no new wait starts. Only 92 frames,
    // about 1.5 s, have passed since the post by the last check, so the text goes because of the
    // hit and not because time ran out.
    UI()->ShowInteractionInfo("Doors open", "", false);
    Frames(1);
    EXPECT_EQ(InfoText(), "");
}

TEST_F(TestRoom, ATouchFingerNumberedFromOneTapsAndASecondFingerOnTheStickChangesNothing) {
    GrabbedObject* box = Box("BoxOnStand");
    ASSERT_EQ(Interaction()->toInteract.get(), box);
    // The tap finger comes down first; a second finger lands on the move stick during the
    // tap and moves there: the tap ray still goes through the first finger.
    engine::input::InputQueue::FingerDown(1, kCentre);
    engine::input::InputQueue::FingerDown(2, Vec2(200, 150));
    Frames(1);
    engine::input::InputQueue::FingerMove(2, Vec2(260, 220));
    Frames(1);
    EXPECT_TRUE(box->grabbed);
    engine::input::InputQueue::FingerUp(1, kCentre);
    engine::input::InputQueue::FingerUp(2, Vec2(260, 220));
    Frames(1);
    Interaction()->PerformAction(ActionType::THROW);
    // Gives the thrown box 1.5 s to get away and the player time to recover from the throw before
    // the next target is set up.
    Frames(90);

    // A long press by finger 1 is not cancelled by the stick finger's travel.
    Interaction()->ClearToInteract();
    engine::GameObject* go = scene->CreateGameObject("Crate");
    go->SetLayer(6);
    go->transform()->SetPosition(Vec3(0, 1.6f, 0));
    go->transform()->SetLocalScale(Vec3(0.3f));
    go->AddComponent<engine::BoxCollider>();
    auto* target = go->AddComponent<HoldTarget>();
    // Waits up to ten frames for the focus to move to the crate; the assertion after it reports
    // the case where it never does.
    for (int i = 0; i < 10 && Interaction()->toInteract.get() != target; ++i) Frames(1);
    ASSERT_EQ(Interaction()->toInteract.get(), target);
    engine::input::InputQueue::FingerDown(1, kCentre);
    Frames(1);
    engine::input::InputQueue::FingerDown(2, Vec2(200, 150));
    for (int i = 0; i < 100; ++i) {
        // Finger 2 travels 3 units a frame, from 200 to 497 in x, while finger 1 stays still. If
        // the distance were measured from the wrong finger, the hold could end early.
        engine::input::InputQueue::FingerMove(2, Vec2(200.f + static_cast<float>(i) * 3.f, 150));
        Frames(1);
    }
    EXPECT_EQ(target->earlyEnds, 0);
    EXPECT_EQ(target->longClicks, 1);
    engine::input::InputQueue::FingerUp(2, Vec2(500, 150));
    engine::input::InputQueue::FingerUp(1, kCentre);
    Frames(1);
}

TEST_F(TestRoom, EndingACarryWithoutAThrowRestoresEverythingTheCarryChanged) {
    // The two ways of ending a carry run on different boxes, so the second pass does not depend on
    // where the first box came to rest.
    for (bool leave : {false, true}) {
        SCOPED_TRACE(leave ? "LeaveGrabbed" : "ResetGrabbed");
        GrabbedObject* box = Box(leave ? "BoxOnStandLeft" : "BoxOnStand");
        // Read before the grab, since the carry itself changes the layer.
        const int layerBefore = box->gameObject()->layer();
        box->Grab(true);
        Frames(1);
        ASSERT_EQ(Interaction()->CurrentGrabbedObject.get(), box);
        ASSERT_TRUE(UI()->ActionsScreen->ActionButtons[0]->gameObject()->activeInHierarchy());
        ASSERT_FLOAT_EQ(Player()->_controller->radius, 0.4f);
        if (leave) Interaction()->LeaveGrabbed(box);
        else Interaction()->ResetGrabbed();
        EXPECT_EQ(Interaction()->CurrentGrabbedObject.get(), nullptr);
        EXPECT_FALSE(UI()->ActionsScreen->ActionButtons[0]->gameObject()->activeInHierarchy());  // no Throw left
        EXPECT_EQ(box->gameObject()->layer(), layerBefore);
        // The list of changed layers has to be emptied too, or entries from this carry would still
        // be there in the next one.
        EXPECT_TRUE(Interaction()->grabbedObjectChangedLayer.empty());
        EXPECT_FLOAT_EQ(Player()->_controller->radius, 0.25f);
        // ResetGrabbed ends the carry on the system's side, so the box is let go here by hand; a
        // zero direction gives it no push.
        if (!leave) box->ThrowAway(Vec3(0));
        Frames(5);
    }
}

TEST_F(TestRoom, CarryingPastAnotherObjectBuildsTheBarOnceAndALongPressDropsItsOutline) {
    Tap(kCentre);
    ASSERT_TRUE(Box("BoxOnStand")->grabbed);
    Frames(20);
    // Opened after the pick-up has settled, so the bar filled by the grab is not counted.
    engine::LogCapture log;
    // The aim rests on the other box on the stand's left, which cannot be taken now.
    engine::input::InputDevices::SetGamepad("leftStick", Vec2(-1, 0));
    Frames(12);
    engine::input::InputDevices::SetGamepad("leftStick", Vec2(0));
    Frames(30);
    // The aim moves and rests for 42 frames. A bar rebuilt on every frame would log dozens of
    // lines, while one rebuild is allowed.
    EXPECT_LE(log.Count("Showing action info"), 1);

    // A piece moved by a long press leaves the focus, and with it its outline.
    Interaction()->PerformAction(ActionType::THROW);
    Frames(90);
    Interaction()->ClearToInteract();
    engine::GameObject* go = scene->CreateGameObject("Piece");
    go->SetLayer(6);
    go->AddComponent<engine::BoxCollider>();
    auto* piece = go->AddComponent<MovablePiece>();
    // The piece was never placed in the line of aim, so the focus and the outline are set by hand,
    // and the long click is called directly instead of being held out.
    Interaction()->toInteract = piece;
    piece->ShowOutline(true);
    Interaction()->HandleLongClicked(piece);
    EXPECT_EQ(piece->moves, 1);
    EXPECT_EQ(Interaction()->toInteract.get(), nullptr);
    EXPECT_FALSE(piece->ReadyForInteraction);
}

TEST_F(TestRoom, TheBarLeavesOutMissingActionsAndAButtonActsOnTheActionOfItsPress) {
    ActionsScreen* bar = UI()->ActionsScreen.get();
    // Points at the THROW action, so that is what the first button carries from here on.
    const ActionData* open = Interaction()->GetAction(ActionType::THROW);
    engine::LogCapture log;
    const std::vector<const ActionData*> withGap{nullptr, open};
    bar->ShowActions(&withGap);
    EXPECT_TRUE(log.Contains("missing from the content"));
    // The null entry takes up no button: the action in second place lands on button 0 and button 1
    // stays hidden.
    EXPECT_TRUE(bar->ActionButtons[0]->gameObject()->activeInHierarchy());
    EXPECT_EQ(bar->ActionButtons[0]->CurrentAction(), open);
    EXPECT_FALSE(bar->ActionButtons[1]->gameObject()->activeInHierarchy());

    // The press lands on THROW; before its click the bar is filled anew with another action.
    const ActionData other(ActionType::OPEN, "Open");
    testing_support::NoticeRecorder done(Interaction()->OnActionDone);
    const Vec2 at = ButtonCentre(bar->ActionButtons[0]->gameObject());
    engine::input::InputQueue::FingerDown(1, at);
    Frames(1);
    const std::vector<const ActionData*> changed{&other};
    // The button under the finger now carries OPEN, but the click still to come must act on THROW,
    // the action it had when the press began.
    bar->ShowActions(&changed);
    engine::input::InputQueue::FingerUp(1, at);
    // Leaves time for the click to be handled before the notices are read.
    Frames(20);
    done.Stop();
    EXPECT_EQ(done.values(), std::vector<ActionType>{ActionType::THROW});
    // Buttons keep a pointer to their action, and "other" is a local, so the bar is emptied before
    // that local goes out of scope.
    bar->ShowActions(nullptr);
}
