// Placing a piece: where it may stand (the inside-shop rays by placing kind, special
// spaces, overlaps), how it follows the view, how it turns, and what placing gives back.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include <glm/geometric.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/save/DataSaver.h"
#include "game/scene/MaterialSaver.h"
#include "game/store/cooking/CookingMachine.h"
#include "game/store/furniture/FixedReferencedPosition.h"
#include "game/store/furniture/FurnitureReplaceHelper.h"
#include "game_furniture/FurnitureRoom.h"

using namespace game;

namespace {

// Rotates the forward vector and measures its heading on the floor plane, so 0 is +z and 90 is +x.
// The result lies between -180 and 180, which is why a piece turned to 270 reads as -90.
float Yaw(const engine::Quat& q) {
    const engine::Vec3 f = q * engine::math::Forward;
    return std::atan2(f.x, f.z) * 180.f / 3.14159265f;
}
float Yaw(const engine::Transform* t) { return Yaw(t->rotation()); }
// The same heading, whatever turn count it is written with.
float Heading(float degrees) { return std::remainder(degrees, 360.f); }

// Calls the check directly on a standing piece, with no placement mode and no held hint, so a
// failure points at the rays for that placing kind and not at the code that follows the view.
TEST_F(FurnitureRoom, TheInsideShopRaysFollowThePlacingKind) {
    struct Case {
        const char* model;
        engine::Vec3 at;
        float yaw;
        bool inside;
        const char* why;
    };
    // The heights and offsets follow from the room's boxes. The side walls' inner faces are at x
    // -5 and 5 (centre 5.1 less half of 0.2), the table top is at 0.78 + 0.02 = 0.80, and the
    // ceiling's underside is at 3.05 - 0.05 = 3.0. A vase at 0.8005 therefore stands 0.0005 above
    // the table.
    const Case cases[] = {
        {"Decorations/Plant", {0, 0.0005f, 3}, 0, true, "a floor piece with walls ahead, left and right"},
        {"Decorations/Plant", {0, 0.0005f, -3}, 0, false, "a floor piece with no wall to its sides"},
        {"Decorations/Poster", {-4.989f, 1.5f, 3}, 90, true, "a wall piece against the left wall"},
        {"Decorations/Poster", {4.989f, 1.5f, 3}, -90, true, "a wall piece against the right wall"},
        {"Decorations/Poster", {-4.7f, 1.5f, 3}, 90, false, "a wall piece 0.2 off the wall"},
        {"Decorations/Vase", {3, 0.8005f, 4}, 0, true, "a flat-surface piece on the table"},
        {"Decorations/Vase", {0, 0.0005f, 3}, 0, false, "a flat-surface piece on the floor"},
        {"Decorations/HangingLamp", {0, 2.99f, 3}, 0, true, "a ceiling piece under the ceiling"},
        {"Decorations/HangingLamp", {0, 2.99f, -3}, 0, false, "a ceiling piece outside, with no ceiling"},
    };
    for (const Case& c : cases) {
        Furniture* piece = Piece(c.model, c.at, c.yaw);
        ASSERT_TRUE(piece) << c.model;
        EXPECT_EQ(Furniture::CheckInsideShop(piece), c.inside) << c.why;
        // The piece has to be gone before the next case: the first plant and the second vase stand
        // at the same point.
        engine::Destroy(piece->gameObject());
        Frames(1);
    }
}

// Checks the flag, the action list and the warning sign together, since all three have to tell the
// player the same thing about one position.
TEST_F(FurnitureRoom, ThePlaceButtonIsOfferedOnlyWhereTheLastStepFoundNothingInTheWay) {
    Furniture* plant = Piece("Decorations/Plant", {0, 0, 3});
    Move(plant);
    ASSERT_TRUE(plant->grabbed);
    // Asks the piece for a fresh action list at each call, so the answer reflects the position
    // held at that moment.
    const auto offersPlace = [&] {
        for (const ActionData* a : plant->GetAvailableActions(Interaction()))
            if (a->actionType == ActionType::PLACE) return true;
        return false;
    };
    struct Case {
        engine::Vec3 at;
        bool canPlace;
        const char* why;
    };
    // Stays at x 2 through the whole loop. Only the case at x 2.2, 0.2 m from it, is meant to run
    // into it.
    Furniture* other = Piece("Decorations/Plant", {2, 0, 3});
    // The expected answers go back to true after two refusals, so a flag that stuck at false would
    // be caught. The mat's top is at 0.005 + 0.005 = 0.01, so a plant held at 0.0005 is almost a
    // centimetre deep in it. The player stands at z 1.5, only 0.1 m from the last case.
    const Case cases[] = {
        {{0, 0.0005f, 3}, true, "in the open"},
        {{-4.8f, 0.0005f, 3}, false, "its leaves in the left wall"},
        {{2.2f, 0.0005f, 3}, false, "overlapping another plant"},
        {{0, 0.0005f, 4.5f}, true, "sunk into a mat on the floor layer, which does not count"},
        {{0, 0.0005f, -3}, false, "outside the room"},
        {{0, 0.0005f, 1.6f}, false, "overlapping the player"},
    };
    for (const Case& c : cases) {
        HoldAt(c.at);
        // The new hint position has to pass through the follower and then the overlap check before
        // canPlace is up to date, so reading it straight after HoldAt would give the previous
        // case's answer.
        Frames(3);
        EXPECT_EQ(plant->canPlace, c.canPlace) << c.why;
        EXPECT_EQ(offersPlace(), c.canPlace) << c.why;
        // The sign says so while the piece cannot stand there.
        EXPECT_EQ(plant->placingAreaTip->activeSelf(), !c.canPlace) << c.why;
    }
    (void)other;
}

// The zone is 3 by 2.5 m around (-3, 4.5), so it covers x from -4.5 to -1.5 and z from 3.25 to
// 5.75. The fryer starts at its centre.
TEST_F(FurnitureRoom, AKitchenMachineStandsOnlyInAKitchenZone) {
    Furniture* fryer = Piece("Furniture/Fryer", {-3, 0, 4.5});
    ASSERT_TRUE(fryer);
    ASSERT_EQ(fryer->allowedSpaces, std::vector<SpecialSpaceTypes>{SpecialSpaceTypes::Kitchen});
    EXPECT_TRUE(Furniture::CheckInsideSpecialSpace(fryer));
    // No frame runs between this move and the checks below, so they must work from the transform's
    // current position and not from a result kept from the last step.
    fryer->transform()->SetPosition({1, 0, 3});
    EXPECT_TRUE(Furniture::CheckInsideShop(fryer)) << "inside the shop";
    EXPECT_FALSE(Furniture::CheckInsideSpecialSpace(fryer)) << "but not in the kitchen";
    // Any other allowed kind needs a zone of its own kind; none at all passes anywhere.
    fryer->allowedSpaces = {SpecialSpaceTypes::None};
    // None inside the list counts as a kind to be matched, and no zone here matches it. That
    // differs from the empty list below, which sets no condition.
    EXPECT_FALSE(Furniture::CheckInsideSpecialSpace(fryer));
    fryer->allowedSpaces.clear();
    EXPECT_TRUE(Furniture::CheckInsideSpecialSpace(fryer));

    // Placed in the zone, its trigger is no obstacle.
    fryer->allowedSpaces = {SpecialSpaceTypes::Restaurant, SpecialSpaceTypes::Kitchen};
    // One matching kind out of the list is enough: the room has no Restaurant zone, yet the piece
    // is accepted in the Kitchen one.
    Move(fryer);
    HoldAt({-3, 0.0005f, 4.5f});
    Frames(3);
    EXPECT_TRUE(fryer->canPlace);
    // This point is on the mat, 1.5 m beyond the zone's edge. The two flags below separate the
    // causes: the shop check passes, so the refusal comes from the special space.
    HoldAt({0, 0.0005f, 4.5f});
    Frames(3);
    EXPECT_FALSE(fryer->canPlace);
    EXPECT_TRUE(fryer->insideShop);
    EXPECT_FALSE(fryer->insideSpecialSpace);
}

TEST_F(FurnitureRoom, LookingDownBringsAFloorPieceNearerWhileACeilingPieceKeepsItsDistance) {
    struct Case {
        const char* model;
        float nearerBy;  // the drop of the view's vertical part, for a floor piece
    };
    const float pitch = 20.f;
    const float drop = std::sin(glm::radians(pitch));
    for (const Case c : {Case{"Decorations/Plant", drop}, Case{"Decorations/HangingLamp", 0.f}}) {
        // Levels the view again, because the previous case leaves it pitched by 20 degrees.
        Look(0);
        Furniture* piece = Piece(c.model, {0, 0, 3.5f});
        Move(piece);
        auto* follower = piece->GetComponent<FixedReferencedPosition>();
        ASSERT_TRUE(follower) << c.model;
        // Read before the view is pitched. The distance is the one from the player's body to the
        // piece when the move began, not from the camera, and the piece keeps it while it is
        // carried.
        const float distance = follower->forwardDistance;
        EXPECT_NEAR(distance, glm::distance(engine::Vec3{0, 0, 3.5f}, Body()->transform()->position()), 1e-3f);
        Look(pitch);
        Frames(1);
        const engine::Vec3 d = piece->transform()->position() - Head()->position();
        // Only x and z are compared, as the height comes from the surface the piece sticks to.
        EXPECT_NEAR(std::hypot(d.x, d.z), std::cos(glm::radians(pitch)) * (distance - c.nearerBy), 1e-3f) << c.model;
        // The interaction system has to let go before the piece is destroyed, or the next case
        // would start its move with the old piece still in hand.
        Interaction()->ResetGrabbed();
        engine::Destroy(piece->gameObject());
        Frames(1);
    }
}

TEST_F(FurnitureRoom, APieceSettlesOnItsSurfaceAndKeepsItsHeightOverNothing) {
    Furniture* plant = Piece("Decorations/Plant", {0, 0, 3});
    Move(plant);
    auto* follower = plant->GetComponent<FixedReferencedPosition>();
    EXPECT_NEAR(plant->transform()->position().y, 0.0005f, 1e-4f) << "on the floor";
    // Nothing of its placing layers below or above (x, 2, z), far out on the floor's end.
    plant->AllowedPlacing = Furniture::FlatSurfaceMask;
    // The mask now admits flat surfaces only, and the table spans x 2.4 to 3.6 and z 3.6 to 4.4.
    // At (0, 3) nothing is found, so the height passed in, 1.3, comes back unchanged.
    EXPECT_FLOAT_EQ(follower->StickToSomething({0, 1.3f, 3}).y, 1.3f);
    EXPECT_NEAR(follower->StickToSomething({3, 1.3f, 4}).y, 0.8005f, 1e-4f) << "on the table";
    // A ceiling piece hangs under the ceiling.
    Furniture* lamp = Piece("Decorations/HangingLamp", {1, 1, 3});
    Move(lamp);
    // The ceiling's underside is at 3.0, and the lamp's height is measured down from there using
    // its own bounds.
    EXPECT_NEAR(lamp->transform()->position().y, 3.0f - lamp->boundsInfo.max().y * 0.5f, 1e-3f);
}

TEST_F(FurnitureRoom, AWallPieceAimedAtAWallTurnsToFaceTheRoomAndHangsOnIt) {
    Body()->transform()->SetPosition({-2, 0.02f, 3});
    Body()->transform()->SetEulerAngles({0, -90, 0});  // facing the left wall, 3 m off
    Furniture* poster = Piece("Decorations/Poster", {-3.5f, 1.5f, 3});
    Move(poster);
    // Gives the turn towards the wall time to finish; Move alone runs just three frames.
    Frames(30);
    // Its back to the wall, its front (+z) along the wall's normal.
    EXPECT_NEAR(Heading(Yaw(poster->transform())), 90.f, 0.5f);
    // The lowest x of the piece's bounds, which is its back here because it faces +x. It should
    // touch the wall's inner face at -5.
    const float back = poster->transform()->position().x + poster->boundsInfo.center.x - poster->boundsInfo.extents.x;
    EXPECT_NEAR(back, -5.f, 0.01f);
    EXPECT_TRUE(poster->canPlace);
}

TEST_F(FurnitureRoom, QuickQuarterTurnsAddUpFromTheLastTarget) {
    Furniture* plant = Piece("Decorations/Plant", {0, 0, 3}, 0);
    Move(plant);
    // The targets run 90, 180, 270. Each press comes while the previous turn is still under way,
    // so adding 90 to the heading reached so far would end well short of 270.
    for (int i = 0; i < 3; ++i) {
        Interaction()->PerformAction(ActionType::ROTATE_RIGHT);
        Frames(2);  // far quicker than a turn's 0.3 s
    }
    Seconds(0.5f);
    // The target keeps its full count of 270, while the transform's heading below comes back as
    // -90.
    EXPECT_NEAR(*plant->newAngle, 270.f, 1e-3f);
    EXPECT_NEAR(Heading(Yaw(plant->transform())), -90.f, 0.01f);

    // Ends the first placement so that the bench can be taken up. It also puts the plant into the
    // save, which is why two decorations are expected later.
    Place();

    // A target of -1 degree is a target like any other, not "no turn yet".
    Furniture* bench = Piece("Decorations/Bench", {2, 0, 3}, 89);
    Move(bench);
    // From 89 the target becomes 89 - 90 = -1. The turn right that follows must start from that -1
    // and end at 89, not start from wherever the bench has got to after two frames.
    Interaction()->PerformAction(ActionType::ROTATE_LEFT);
    Frames(2);
    ASSERT_NEAR(*bench->newAngle, -1.f, 1e-3f);
    Interaction()->PerformAction(ActionType::ROTATE_RIGHT);
    Seconds(0.5f);
    EXPECT_NEAR(Heading(Yaw(bench->transform())), 89.f, 0.01f);
    // Placed mid-turn, the piece is saved where the turn ends.
    Interaction()->PerformAction(ActionType::ROTATE_RIGHT);
    // Two frames are only part of a turn, so the bench is still short of 89 + 90 = 179 when it is
    // placed.
    Frames(2);
    Place();
    EXPECT_NEAR(Heading(Yaw(bench->transform())), 179.f, 0.01f);
    // The plant was placed first, so the bench is the second entry.
    const auto saved = Saver()->DecorationsToLoad();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[1].FurnitureTypeId, 301);
    EXPECT_NEAR(Heading(Yaw(engine::math::Euler(saved[1].FurnitureRotation))), 179.f, 0.01f);
    EXPECT_NEAR(*bench->newAngle, 179.f, 1e-3f) << "kept after placing";
}

TEST_F(FurnitureRoom, PlacingGivesThePieceBackItsMaterialsCollidersAndLayersAndKeepsOneBody) {
    Furniture* plant = Piece("Decorations/Plant", {0, 0, 3});
    std::map<engine::GameObject*, int> layers;
    std::map<engine::MeshRenderer*, std::shared_ptr<engine::Material>> materials;
    // Records the state before the first move, inactive children included, since the placing hint
    // is hidden while the piece stands.
    for (auto* r : plant->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        layers[r->gameObject()] = r->gameObject()->layer();
        materials[r] = r->sharedMaterial();
    }
    engine::MeshRenderer* hint = plant->PlacingHintRenderers.at(0).get();
    ASSERT_TRUE(hint);
    ASSERT_EQ(layers[scene->Find("Plant/Model/Leaves")], 6);
    ASSERT_EQ(layers[hint->gameObject()], 0);
    // The second round starts from whatever the first left behind, so a material not restored or a
    // second body added on each move shows up here.
    for (int move = 0; move < 2; ++move) {
        SCOPED_TRACE(move == 0 ? "first move" : "second move");
        Move(plant);
        HoldAt({move * 1.f, 0.0005f, 3});
        Frames(2);
        EXPECT_TRUE(hint->gameObject()->activeSelf());
        for (const auto& [r, m] : materials) {
            if (r != hint && r->gameObject()->activeInHierarchy()) {
                EXPECT_EQ(r->sharedMaterial(), Env()->PlacingFurnitureMaterial) << r->gameObject()->name();
            }
        }
        EXPECT_EQ(hint->sharedMaterial(), materials[hint]) << "the hint keeps its own look";
        // As triggers the colliders still report overlaps but push nothing while the piece is
        // carried about.
        for (auto* c : plant->gameObject()->GetComponentsInChildren<engine::Collider>()) EXPECT_TRUE(c->isTrigger);
        Place();
        EXPECT_FALSE(hint->gameObject()->activeSelf());
        for (const auto& [r, m] : materials) EXPECT_EQ(r->sharedMaterial(), m) << r->gameObject()->name();
        for (const auto& [go, layer] : layers) EXPECT_EQ(go->layer(), layer) << go->name();
        EXPECT_TRUE(Interaction()->grabbedObjectChangedLayer.empty());
        for (auto* c : plant->gameObject()->GetComponentsInChildren<engine::Collider>()) EXPECT_FALSE(c->isTrigger);
        const auto bodies = plant->gameObject()->GetComponents<engine::Rigidbody>();
        ASSERT_EQ(bodies.size(), 1u);
        EXPECT_TRUE(bodies[0]->isKinematic());
    }
    // Counted after two moves: a saver added again on each move would make the numbers differ.
    EXPECT_EQ(plant->rends.size(), plant->gameObject()->GetComponentsInChildren<MaterialSaver>(true).size());
}

TEST_F(FurnitureRoom, ALongPressOnTheHandleMovesAStandingPieceUnlessSomethingStopsIt) {
    Furniture* plant = Piece("Decorations/Plant", {0, 0, 3});
    auto* handle = scene->Find("Plant/Model")->GetComponent<FurnitureReplaceHelper>();
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->GetFurniture(), plant);
    EXPECT_TRUE(handle->CanBeInteracted(Interaction()));
    EXPECT_TRUE(handle->SupportsLongClick());

    // The three refusals and the final success use the same handle and plant, with one condition
    // changed at a time. No frame runs after a press, so grabbed has to change within the call
    // itself.
    plant->SetBlockMoving(true);
    handle->HandleLongClick();
    EXPECT_FALSE(plant->grabbed) << "blocked";
    plant->SetBlockMoving(false);
    Cardbox* box = GoodsBox(1, 2, {1, 0.3f, 2});
    box->Grab(true);
    EXPECT_FALSE(handle->CanBeInteracted(Interaction())) << "something is carried";
    handle->HandleLongClick();
    EXPECT_FALSE(plant->grabbed) << "something is carried";
    Interaction()->LeaveGrabbed(box);
    handle->HandleLongClick();
    EXPECT_TRUE(plant->grabbed);
    EXPECT_EQ(Interaction()->CurrentGrabbedObject.get(), plant);

    // A cooking machine at work shows no ring; past the tutorial's first steps the handle
    // names its action.
    Furniture* fryer = Piece("Furniture/Fryer", {-3, 0, 4.5f});
    auto* machineHandle = scene->Find("Fryer/MoveHandle")->GetComponent<FurnitureReplaceHelper>();
    // Sets the running state directly, with nothing actually cooking.
    dynamic_cast<CookingMachine*>(fryer)->isRunning = true;
    EXPECT_FALSE(machineHandle->SupportsLongClick());
    // Each step is checked before the count goes up, so the hint must stay hidden after 0 to 11
    // increases and appear after the twelfth.
    for (int step = 0; step < 12; ++step) {
        EXPECT_FALSE(machineHandle->ShouldDisplayLongClickInteractionHint()) << step;
        Saver()->IncreaseTutorialStep();
    }
    EXPECT_TRUE(machineHandle->ShouldDisplayLongClickInteractionHint());
}

}  // namespace
