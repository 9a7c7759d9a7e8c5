// Parts for the workshop's jobs: which job a box serves, the mechanic and the parts door
// taking a box in once and handing back what the job does not take, the mechanic's
// answers to taps, and the lifts with their vehicles.
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/expansion/jobs/JobVehicle.h"
#include "game/expansion/jobs/SprayTool.h"
#include "game/expansion/jobs/WrenchTool.h"
#include "game_jobs/WorkshopFixture.h"
#include "support/NoticeRecorder.h"

using namespace game;

namespace {
constexpr int kCereal = 1, kCrunchos = 2, kPasta = 3;

class WorkshopPartsRun : public WorkshopGame {
protected:
    void SetUp() override {
        WorkshopGame::SetUp();
        Launch(true);
        OpenWorkshop();
        Frames(2);
    }
    // A box dropped from a little above into the parts door's opening.
    void DropIntoDoor(Cardbox* box) {
        box->transform()->SetPosition(PartsDoor()->transform()->position() + engine::Vec3{0, 0.9f, 0});
        Seconds(1.5f);
    }
    std::string DoorText() {
        const engine::TextLabel3D* text = PartsDoor()->infoText.get();
        return text && text->gameObject()->activeInHierarchy() ? text->text : "";
    }
};

}  // namespace

TEST_F(WorkshopPartsRun, ABoxServesTheFirstJobWaitingForItsPartOneUnitABox) {
    const auto first = Jobs()->AddNewJob(kCereal, 10, 0);
    const auto second = Jobs()->AddNewJob(kCereal, 10, 1);
    const auto other = Jobs()->AddNewJob(kCrunchos, 10, 2);
    const struct {
        int product, units;
        bool taken;
        int remain;
        const ActiveJobDatabox* served;
    } boxes[] = {
        {kCereal, 12, true, 11, first.get()},  // the job accepted first
        {kCereal, 1, true, 0, second.get()},   // then the next one
        {kCereal, 12, false, 12, nullptr},     // both are being repaired now
        {kPasta, 12, false, 12, nullptr},      // no job wants it
        {kCrunchos, 0, false, 0, nullptr},     // nothing in it
    };
    for (const auto& b : boxes) {
        Cardbox* box = DeliverBox(b.product, b.units);
        const int before = b.served ? b.served->OwnedProductCount : 0;
        int remain = -1;
        EXPECT_EQ(Jobs()->TryAddPartsFromCardbox(box, remain), b.taken) << b.product << " x" << b.units;
        EXPECT_EQ(remain, b.remain) << b.product << " x" << b.units;
        if (b.served) { EXPECT_EQ(b.served->OwnedProductCount, before + 1); }
    }
    EXPECT_EQ(other->OwnedProductCount, 0);
    EXPECT_EQ(Jobs()->FindFirstFreeId(), 3);
}

TEST_F(WorkshopPartsRun, AJobTakesTheLowestNumberNoHeldJobHas) {
    EXPECT_EQ(Jobs()->FindFirstFreeId(), 0);
    for (int id : {0, 1, 3})
        Jobs()->AddJob(std::make_shared<ActiveJobDatabox>(id, JobDifficulty::Easy, JobStatus::IncompleteProducts,
                                                          kCereal, 1, 0, 0.f, 10.f, 0, -1, -1, -1));
    EXPECT_EQ(Jobs()->FindFirstFreeId(), 2);
    EXPECT_EQ(Jobs()->AddNewJob(kCereal, 10, 0)->Id, 2);
    EXPECT_EQ(Jobs()->FindFirstFreeId(), 4);
}

TEST_F(WorkshopPartsRun, JobsTakeAFreeLiftAndGiveItBackWhenPaid) {
    const auto a = Jobs()->AddNewJob(kCereal, 10, 0);
    const auto b = Jobs()->AddNewJob(kCereal, 10, 0);
    const auto c = Jobs()->AddNewJob(kCereal, 10, 0);
    EXPECT_EQ(std::vector<int>({a->Id, b->Id, c->Id}), std::vector<int>({0, 1, 2}));
    std::set<int> lifts{a->JobVehiclePointIndex, b->JobVehiclePointIndex, c->JobVehiclePointIndex};
    EXPECT_EQ(lifts, (std::set<int>{0, 1, 2})) << "one vehicle a lift";
    // Each vehicle wears its own paint: painting one changes no other.
    a->JobVehicleData->Vehicle->SetBodyColor(engine::Color{0, 1, 0, 1});
    EXPECT_NE(a->JobVehicleData->Vehicle->bodyRenderer->sharedMaterial(),
              b->JobVehicleData->Vehicle->bodyRenderer->sharedMaterial());
    int none = 0;
    EXPECT_EQ(Workshop()->FindFreePoint(none), nullptr);
    EXPECT_EQ(none, -1);

    b->RegisterTimePassed(0);  // no change while it waits for parts
    b->IncreaseOwnedProductCount(1);
    Jobs()->SpeedUpActiveJob(b.get());
    const engine::Ref<engine::GameObject> vehicle(b->JobVehicleData->Vehicle->gameObject());
    Jobs()->RegisterCompletedAndClaimedJob(b.get(), false);
    Frames(1);
    EXPECT_FALSE(vehicle);
    EXPECT_EQ(Workshop()->FindFreePoint(none), b->JobVehicleData->Point.get()) << "its lift is free again";
    EXPECT_EQ(Jobs()->FindFirstFreeId(), 1);
    Jobs()->RegisterCompletedAndClaimedJob(b.get(), false);
    EXPECT_EQ(Jobs()->ActiveJobs().size(), 2u) << "a second claim changes nothing";
}

TEST_F(WorkshopPartsRun, TheMechanicTakesAThrownOpenBoxOnceAndTheRestComesBack) {
    const auto job = Jobs()->AddNewJob(kCereal, 10, 0);
    VehiclePoint* lift = job->JobVehicleData->Point.get();
    Cardbox* box = DeliverBox(kCereal, 12);
    box->Open();
    Seconds(0.5f);
    const engine::Ref<Cardbox> thrown(box);
    ThrowAtMechanic(box);
    EXPECT_FALSE(thrown);
    EXPECT_EQ(job->OwnedProductCount, 1);
    EXPECT_EQ(BoxesOf(kCereal), std::vector<int>{11}) << "one box back, with the rest";
    EXPECT_FLOAT_EQ(lift->arm->transform()->localPosition().y, lift->armUpPositionY);
    EXPECT_TRUE(Says(Mechanic()->storeClient.get(), Text("WORKSHOP_INFO_GOOD")));
}

TEST_F(WorkshopPartsRun, TheDoorAnswersEveryKindOfBoxAndHandsBackWhatNoJobTakes) {
    const auto repairing = Jobs()->AddNewJob(kCrunchos, 10, 0);
    repairing->IncreaseOwnedProductCount(1);
    Jobs()->AddNewJob(kCereal, 10, 1);
    const struct {
        int product, units;
        const char* says;
        bool good;
        std::vector<int> back;
    } boxes[] = {
        {kPasta, 12, "WORKSHOP_INFO_WRONG_PARTS", false, {12}},     // no job wants it
        {kCrunchos, 12, "WORKSHOP_INFO_WRONG_PARTS", false, {12}},  // its job is being repaired
        {kCereal, 0, "WORKSHOP_INFO_EMPTY_CARDBOX", false, {}},     // nothing in it
        {kCereal, 1, "WORKSHOP_INFO_GOOD", true, {}},               // the part, and nothing left
    };
    for (const auto& b : boxes) {
        for (CardboxGeneral* old : Env()->GetAllCardboxes()) old->TrashIt(nullptr);
        Frames(20);
        DropIntoDoor(DeliverBox(b.product, b.units));
        EXPECT_EQ(BoxesOf(b.product), b.back) << b.says;
        EXPECT_EQ(DoorText(), Text(b.says));
        EXPECT_EQ(PartsDoor()->infoText->color,
                  b.good ? PartsDoor()->infoTextGoodColor : PartsDoor()->infoTextBadColor);
        Seconds(3.5f);
        EXPECT_EQ(DoorText(), "") << "the text goes after a while";
    }
    // A door set to take every box gives an empty one back with a unit in it.
    PartsDoor()->acceptAllCardbox = PartsDoor()->atLeastOneProductInRemainCardbox = true;
    DropIntoDoor(DeliverBox(kPasta, 0));
    EXPECT_EQ(BoxesOf(kPasta), std::vector<int>{1});
    EXPECT_EQ(DoorText(), Text("WORKSHOP_INFO_GOOD"));
}

// Held out in the hands, the box and every unit in it touch the door's opening one after
// the other: the box is taken in at the first and the carry ends before it goes.
TEST_F(WorkshopPartsRun, AnOpenBoxCarriedIntoTheDoorIsTakenOnceAndEndsTheCarryFirst) {
    Jobs()->AddNewJob(kCereal, 10, 0);
    Cardbox* box = DeliverBox(kCereal, 12);
    Seconds(1);
    PickUp(box);
    ASSERT_TRUE(PressAction(ActionType::OPEN));
    Seconds(0.5f);
    testing_support::NoticeRecorder<GrabbedObject*> released(Interaction()->OnGrabbedThrowed);
    // Walking up to the door with the box held out into its opening.
    const engine::Transform* door = PartsDoor()->transform();
    const engine::Vec3 at = door->position() + door->forward() * 1.1f;
    StandAndAim({at.x, 0.02f, at.z}, door->position());
    Seconds(1);
    EXPECT_EQ(Interaction()->GetGrabbedObject(), nullptr) << "the hands are free";
    EXPECT_EQ(released.count(), 1) << "the end of the carry is announced (price labels take taps again)";
    EXPECT_EQ(BoxesOf(kCereal), std::vector<int>{11});
}

TEST_F(WorkshopPartsRun, TheMechanicAnswersOneTapInThreeSecondsAndSaysWhetherAJobIsUnderWay) {
    const engine::Vec3 m = Mechanic()->transform()->position();
    StandAndAim(m + Mechanic()->transform()->forward() * 1.8f + engine::Vec3{0, 0.02f, 0},
                m + engine::Vec3{0, 1.2f, 0});
    ASSERT_EQ(Interaction()->toInteract.get(), Mechanic());
    TouchTap();
    EXPECT_EQ(Bubbles(Mechanic()->storeClient.get()), std::vector<std::string>{Text("MECHANIC_INFO_1")});
    Jobs()->AddNewJob(kCereal, 10, 0);
    Seconds(1);
    AimAt(m + engine::Vec3{0, 1.2f, 0});
    TouchTap();
    Seconds(0.5f);
    EXPECT_EQ(Bubbles(Mechanic()->storeClient.get()), std::vector<std::string>{Text("MECHANIC_INFO_1")})
        << "a second tap within 3 s is not taken";
    Seconds(2);
    AimAt(m + engine::Vec3{0, 1.2f, 0});
    TouchTap();
    Seconds(0.5f);
    EXPECT_EQ(Bubbles(Mechanic()->storeClient.get()), std::vector<std::string>{Text("MECHANIC_INFO_0")});
}

TEST_F(WorkshopPartsRun, ARepairOrACleaningPutsTheirToolInThePlayersHand) {
    auto* wrench = Player()->gameObject()->GetComponentInChildren<WrenchTool>(true);
    auto* spray = Player()->gameObject()->GetComponentInChildren<SprayTool>(true);
    ASSERT_TRUE(wrench && spray);
    EXPECT_FALSE(wrench->gameObject()->activeSelf());
    const engine::Vec3 m = Mechanic()->transform()->position();
    StandAndAim(m + Mechanic()->transform()->forward() * 1.8f + engine::Vec3{0, 0.02f, 0},
                m + engine::Vec3{0, 1.2f, 0});
    ASSERT_EQ(Interaction()->toInteract.get(), Mechanic());
    const struct {
        ActionType action;
        PlayerTool* shown;
    } cases[] = {{ActionType::REPAIR, wrench}, {ActionType::CLEAN, spray}, {ActionType::TALK, nullptr}};
    for (const auto& c : cases) {
        Mechanic()->defaultAction = c.action;
        Interaction()->UpdateToolActive();
        EXPECT_EQ(Player()->CurrentTool(), c.shown);
        EXPECT_EQ(wrench->gameObject()->activeSelf(), c.shown == wrench);
        EXPECT_EQ(spray->gameObject()->activeSelf(), c.shown == spray);
    }
    Mechanic()->defaultAction = ActionType::REPAIR;
    Interaction()->UpdateToolActive();
    Player()->StartToolUse();
    Seconds(0.1f);
    EXPECT_GT(wrench->pivot->transform()->localEulerAngles().z, 1.f) << "the wrench swings";
    Player()->StopToolUse();
    EXPECT_EQ(wrench->pivot->transform()->localEulerAngles(), engine::Vec3{0}) << "and rests";
}

// The scene holds a lift and a waiting point for as many jobs as may come, every waiting
// point can be walked to from the street, and a box coming back lands clear of the
// colliders that take boxes in, so it is not taken in again at once.
TEST_F(WorkshopPartsRun, TheWorkshopHasRoomForEveryJobAndItsReturnPointsAreClear) {
    const size_t most = static_cast<size_t>(Jobs()->maxJobsCount);
    EXPECT_GE(Workshop()->jobVehiclePoints.size(), most);
    ASSERT_GE(Director()->jobClientsWaitingPoints.size(), most);
    for (const auto& spawn : Director()->ClientSpawner->ClientSpawnPoints)
        for (const auto& point : Director()->jobClientsWaitingPoints) {
            engine::NavMeshPath path;
            engine::NavMesh::CalculatePath(scene.get(), spawn->transform()->position(), point->transform()->position(),
                                           -1, path);
            EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete) << point->name();
        }
    const engine::Bounds door = PartsDoor()->trigger->bounds();
    const engine::Bounds mechanic = Mechanic()->gameObject()->GetComponent<engine::Collider>()->bounds();
    const float half = 0.35f;  // the largest box's half width
    for (const engine::GameObject* back :
         {PartsDoor()->remainPartsCardboxSpawnPoint.get(), Mechanic()->remainPartsCardboxSpawnPoint.get()}) {
        const engine::Vec3 p = back->transform()->position();
        for (const engine::Bounds& taker : {door, mechanic}) {
            const engine::Vec3 d = glm::max(taker.min() - p, p - taker.max());
            EXPECT_GT(std::max({d.x, d.z}), half) << back->name() << " is clear of what takes boxes in";
        }
    }
}
