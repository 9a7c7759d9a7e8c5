// A gym machine in the gym scene: placed from its box it starts clean and working; every
// training wears it until it is dirty and then broken, and then no customer is offered
// it; a hold cleans it, then repairs it; a short tap opens the use-price editor and a
// long hold lifts a free, working machine; a training ends when its time is reached.
#include <set>

#include <nlohmann/json.hpp>

#include "engine/render/ParticleSystem.h"
#include "game/expansion/gym/GymMachineAdditionalAccessory.h"
#include "game/expansion/gym/GymMachineEffect.h"
#include "game/people/ClientModel.h"
#include "game/people/WalkingClient.h"
#include "game/ui/screens/EditPriceScreen.h"
#include "game_gym/GymFixture.h"

using namespace game;

namespace {

// Checks a gym machine's wear, its press gestures and its trainings, on a newly placed machine or
// on the scene's own power rack. The wear test runs zero-length trainings through Train, so the
// use counts fall without any frames passing. The gesture tests call Face to focus the machine,
// then Press for a chosen time, and face it again before a further press once its state or the
// screen has changed. The pose test steps frames by hand with a fixed frame time.
class GymMachines : public GymScene {
protected:
    // Where a new machine goes: the free floor in the middle of the store.
    static constexpr engine::Vec3 kFloor{1.5f, 0, -1.5f};

    // A training that ends in the frame it starts: wear without the wait.
    static const GymMachineTrainingTypeData* Instant() {
        // Built once and kept for the whole run, so the pointer handed to a machine stays valid
        // after the caller returns.
        static const GymMachineTrainingTypeData instant = [] {
            GymMachineTrainingTypeData t;
            std::vector<std::string> problems;
            t.Load(nlohmann::json::parse(R"({"name": "Instant", "npcAnimationIndex": 1, "trainingTime": 0})"),
                   problems);
            return t;
        }();
        return &instant;
    }
    // A customer who trains on the machine `times` times.
    void Train(GymMachine* machine, StoreClient* c, int times) {
        for (int i = 0; i < times; ++i) {
            // Availability is checked before the reservation, because a reserved machine no longer
            // counts as available. The helper returns void so that ASSERT can be used in it.
            ASSERT_TRUE(machine->IsAvailableForClients()) << "training " << i;
            machine->SetIncomingClient(c);
            ASSERT_TRUE(machine->CanClientUse(c));
            machine->StartClientTraining(c, Instant());
            // The training ends inside StartClientTraining with no tick in between, which lets the
            // loop go straight on to the next one.
            ASSERT_TRUE(machine->IsFree) << "an instant training is over at once";
        }
    }
    // True only when every state object of the effect is active and every particle system emits,
    // so a half-shown effect gives false. A machine without an effect of this type gives false
    // too. The first effect of the type decides.
    static bool Shown(GymMachine* m, GymMachineEffectType type) {
        for (GymMachineEffect* e : m->gameObject()->GetComponents<GymMachineEffect>()) {
            if (e->Type != type) continue;
            for (const auto& o : e->stateObjects)
                if (!o->activeSelf()) return false;
            for (const auto& p : e->particleSystems)
                if (!p->isEmitting()) return false;
            return true;
        }
        return false;
    }
    // Asks the store for a new list at each call, so the answer follows the machine's present
    // state.
    bool Offered(GymMachine* m) const {
        const auto available = Shop()->GetAvailableGymMachines();
        return std::find(available.begin(), available.end(), m) != available.end();
    }
    // The editor's confirm button, pressed.
    void ConfirmPrice() {
        engine::GameObject* confirm = scene->Find("/UI/Canvas/PriceScreen/Content/ConfirmButton");
        ASSERT_NE(confirm, nullptr);
        Tap(confirm->GetComponent<engine::ui::RectTransform>()->GetScreenRect().center());
        Frames(30);
    }
    // The player a step in front of the machine, aiming at its middle (having looked away
    // first, so the aim finds it anew).
    void Face(GymMachine* m) {
        const engine::Vec3 at = m->transform()->position();
        // The player stands at z 2.2 from the machine and first looks at z 4, away from it, then
        // back at z 0. StandAndLook ticks two frames each time, so the focus is lost before it is
        // found again.
        StandAndLook(at + engine::Vec3{0, 0, 2.2f}, at + engine::Vec3{0, 0.6f, 4.f});
        StandAndLook(at + engine::Vec3{0, 0, 2.2f}, at + engine::Vec3{0, 0.6f, 0});
    }
};

TEST_F(GymMachines, AMachinePlacedFromItsBoxIsCleanAndWorkingForAFewUsesAndOfferedToCustomers) {
    GymMachine* rack = PlaceNewMachine(kPowerRack, kFloor);
    ASSERT_NE(rack, nullptr);
    EXPECT_GE(rack->UsesCountToBroke, GymMachine::MinUsesBeforeBroke);
    EXPECT_LE(rack->UsesCountToBroke, GymMachine::MaxUsesBeforeBroke);
    EXPECT_GE(rack->UsesCountToBeDirty, GymMachine::MinUsesBeforeDirty);
    EXPECT_LE(rack->UsesCountToBeDirty, GymMachine::MaxUsesBeforeDirty);
    EXPECT_FALSE(rack->warning->activeSelf());
    EXPECT_FALSE(Shown(rack, GymMachineEffectType::Dirty));
    EXPECT_FALSE(Shown(rack, GymMachineEffectType::Broke));
    EXPECT_TRUE(Offered(rack)) << "filed with the store's machines and free";

    // Every count of the two ranges comes up, and none outside them.
    std::set<int> broke, dirty;
    // The counts are drawn at random, so many draws are needed. If the five values are equally
    // likely, the chance of missing a given one in 300 draws is 0.8 to the power 300, practically
    // nil.
    for (int i = 0; i < 300; ++i) {
        rack->RepairMachine();
        rack->CleanMachine();
        broke.insert(rack->UsesCountToBroke);
        dirty.insert(rack->UsesCountToBeDirty);
    }
    // Both ends of each range are included. The numbers are written out here, so changing the
    // limits in GymMachine also means changing these sets.
    EXPECT_EQ(broke, (std::set<int>{10, 11, 12, 13, 14}));
    EXPECT_EQ(dirty, (std::set<int>{5, 6, 7}));
}

TEST_F(GymMachines, AfterItsDirtyCountOfTrainingsTheMachineShowsItsDirtAndWarningAndIsOfferedToNoOne) {
    GymMachine* rack = PlaceNewMachine(kPowerRack, kFloor);
    ASSERT_NE(rack, nullptr);
    StoreClient* c = Customer();
    // Both counts run down with use, so they are read before the first training.
    const int dirtyAfter = rack->UsesCountToBeDirty;
    const int brokeAfter = rack->UsesCountToBroke;
    // One training short of the count, to show that the dirt appears at the last one and not
    // before.
    Train(rack, c, dirtyAfter - 1);
    EXPECT_FALSE(rack->IsDirty());
    EXPECT_FALSE(rack->warning->activeSelf());
    Train(rack, c, 1);
    EXPECT_TRUE(rack->IsDirty());
    // The smallest count to breaking is 10 and the largest to dirt is 7, so at least 3 uses are
    // left here.
    EXPECT_FALSE(rack->IsBroken());
    // Each training takes one from both counts: with 6 to dirt and 12 to breaking, six trainings
    // leave 6.
    EXPECT_EQ(rack->UsesCountToBroke, brokeAfter - dirtyAfter);
    EXPECT_TRUE(Shown(rack, GymMachineEffectType::Dirty));
    EXPECT_FALSE(Shown(rack, GymMachineEffectType::Broke));
    EXPECT_TRUE(rack->warning->activeSelf());
    EXPECT_FALSE(Offered(rack));
    EXPECT_FALSE(rack->IsAvailableForClients());
}

TEST_F(GymMachines, AHoldCleansADirtyMachineAndTheNextHoldRepairsABrokenOne) {
    GymMachine* rack = Machine("PowerRack");
    const struct { bool broken; } cases[] = {{false}, {true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.broken ? "dirty and broken" : "dirty");
        rack->SetIsDirty();
        if (c.broken) rack->SetIsBroken();
        Face(rack);
        EXPECT_EQ(InfoText(), "Clean") << "dirt goes first";
        // A little over the full hold time, so that the hold completes. It does one job only: a
        // machine that is also broken needs a second hold.
        Press(rack->longClickTime + 0.1f);
        EXPECT_FALSE(rack->IsDirty());
        EXPECT_GE(rack->UsesCountToBeDirty, GymMachine::MinUsesBeforeDirty);
        EXPECT_FALSE(Shown(rack, GymMachineEffectType::Dirty));
        EXPECT_EQ(rack->warning->activeSelf(), c.broken) << "the warning stays while it is broken";
        // The hold that cleans must not go on to lift the machine as well.
        EXPECT_FALSE(rack->grabbed);
        if (!c.broken) continue;
        Face(rack);
        EXPECT_EQ(InfoText(), "Repair");
        Press(rack->longClickTime + 0.1f);
        EXPECT_FALSE(rack->IsBroken());
        EXPECT_GE(rack->UsesCountToBroke, GymMachine::MinUsesBeforeBroke);
        EXPECT_FALSE(Shown(rack, GymMachineEffectType::Broke));
        EXPECT_FALSE(rack->warning->activeSelf());
        EXPECT_TRUE(Offered(rack));
    }
}

TEST_F(GymMachines, ATapOpensTheUsePriceEditorALongerPressNothingAndAFullHoldLiftsTheMachine) {
    GymMachine* rack = Machine("PowerRack");
    Face(rack);
    EXPECT_EQ(InfoText(), "Move");
    EXPECT_EQ(SecondLine(), "Tap to change the price");

    Press(0.2f);
    ASSERT_TRUE(PriceEditorOpen()) << "a tap of 0.2 s";
    EXPECT_FLOAT_EQ(UI()->PriceScreen->GetInputPrice(), Data(kPowerRack)->UsePrice());
    // 3.5 differs from the price of 2, so a changed price would show in the two checks after the
    // editor closes.
    UI()->PriceScreen->UpdateSlider(3.5f);
    ConfirmPrice();
    ASSERT_FALSE(PriceEditorOpen());
    EXPECT_FLOAT_EQ(Data(kPowerRack)->UsePrice(), 2.f) << "the use price is the asset's";
    EXPECT_FLOAT_EQ(Data(kPowerRack)->MyStorePrice(), 2.f);
    Face(rack);

    // Too long for a tap and too short for a full hold, so it must do neither.
    Press(0.5f);
    EXPECT_FALSE(PriceEditorOpen()) << "a press of 0.5 s";
    EXPECT_FALSE(rack->grabbed);

    // Let go in the frame it began: the press ends unarmed, so the next tap is a tap.
    engine::input::InputQueue::FingerDown(0, kCentre);
    // Both events are queued before any tick, so the machine meets them in one frame. Tap and
    // Press put at least one frame between them.
    engine::input::InputQueue::FingerUp(0, kCentre);
    Frames(2);
    EXPECT_FALSE(rack->whileLongClick);
    Press(0.1f);
    EXPECT_FALSE(rack->grabbed) << "the next tap does not lift it at once";
    EXPECT_TRUE(PriceEditorOpen()) << "it opens the editor";
    ConfirmPrice();
    Face(rack);

    Press(rack->longClickTime + 0.1f);
    EXPECT_TRUE(rack->grabbed) << "a full hold lifts a free, working machine";
    EXPECT_EQ(Interaction()->CurrentGrabbedObject.get(), rack);
}

TEST_F(GymMachines, TheSecondLineOfTheFocusedMachineOpensItsUsePriceEditor) {
    GymMachine* rack = Machine("PowerRack");
    Face(rack);
    // The second line acts on the machine it was filled for, so the test first makes sure that
    // this is the rack.
    ASSERT_EQ(UI()->BottomMessageScreen->GymMachine.get(), rack);
    Tap(UI()->BottomMessageScreen->ExtraInteractionHint->GetComponent<engine::ui::RectTransform>()
            ->GetScreenRect()
            .center());
    Frames(20);
    EXPECT_TRUE(PriceEditorOpen());
    EXPECT_FALSE(rack->grabbed);
}

TEST_F(GymMachines, AHoldWhileACustomerTrainsChangesNothingAndTheTrainingGoesOn) {
    GymMachine* rack = Machine("PowerRack");
    StoreClient* c = Customer();
    rack->SetIncomingClient(c);
    rack->StartClientTraining(c, Training("Lift"));
    Face(rack);
    // Read after the training has started, so the comparison covers the hold alone.
    const int broke = rack->UsesCountToBroke, dirty = rack->UsesCountToBeDirty;
    Press(rack->longClickTime + 0.1f);
    EXPECT_FALSE(rack->grabbed);
    // This relies on the catalogue's Lift training lasting longer than the hold; a shorter one
    // would have freed the machine by now.
    EXPECT_FALSE(rack->IsFree);
    EXPECT_EQ(rack->StoreClient(), c);
    EXPECT_EQ(rack->UsesCountToBroke, broke);
    EXPECT_EQ(rack->UsesCountToBeDirty, dirty);
    EXPECT_FALSE(PriceEditorOpen());
}

TEST_F(GymMachines, ATrainingPosesTheCustomerEveryFrameAndEndsOnTheFrameItsTimeIsReached) {
    GymMachine* rack = Machine("PowerRack");
    StoreClient* c = Customer();
    // A local whose address goes to the machine, so the training has to end before the test
    // returns, as it does on the fourth frame.
    GymMachineTrainingTypeData half;
    std::vector<std::string> problems;
    half.Load(nlohmann::json::parse(R"({"name": "Lift", "npcAnimationIndex": 6, "trainingTime": 0.5})"), problems);
    ClientModel* model = c->ClientModel();
    // 0.125 and 0.5 are exact in binary, so the added frame times carry no rounding and the
    // training ends on a fixed frame. Steps of 1/60 could end it a frame early or late.
    constexpr float dt = 0.125f;
    Frame(1, dt);  // the frame time the start adds
    rack->SetIncomingClient(c);
    rack->StartClientTraining(c, &half);
    EXPECT_EQ(model->CurrentClip(), 6) << "the training's own clip";
    EXPECT_FALSE(c->WalkingClient()->enabled()) << "the customer stays on the machine";
    const engine::Vec3 pose = rack->defaultClientPositionOnTraining->transform()->position();
    auto* bar = rack->additionalAccessories.front().get();
    EXPECT_NE(bar->accessory->transform()->parent(), bar->defaultParent->transform()) << "the bar in hand";
    // The model is moved by 1 before every tick, so a pose set only at the start would fail at the
    // first frame. The machine must stay taken for these three frames and be free after the
    // fourth.
    for (int frame = 1; frame <= 3; ++frame) {
        model->transform()->SetPosition(pose + engine::Vec3{1, 0, 0});  // pushed off
        Frame(1, dt);
        EXPECT_FALSE(rack->IsFree) << "frame " << frame;
        EXPECT_LT(glm::distance(model->transform()->position(), pose), 1e-4f) << "back on the pose point";
    }
    Frame(1, dt);
    EXPECT_TRUE(rack->IsFree) << "0.5 s reached";
    EXPECT_EQ(rack->StoreClient(), nullptr);
    EXPECT_EQ(c->UsedGymMachines().size(), 1u);
    EXPECT_TRUE(c->WalkingClient()->enabled());
    EXPECT_LT(glm::length(model->transform()->localPosition()), 1e-4f) << "the model back on its body";
    EXPECT_EQ(bar->accessory->transform()->parent(), bar->defaultParent->transform()) << "the bar back on its hooks";
}

TEST_F(GymMachines, APushUpTrainingPosesTheCustomerOnTheMatAndOneWithoutItsOwnPointOnTheDefault) {
    GymMachine* rack = Machine("PowerRack");
    const struct {
        const char* training;
        const char* point;
    } cases[] = {{"PushUps", "Points/PushUps"}, {"Lift", "Points/Lift"}};
    // PushUps has a point of its own, while Lift has none and falls back to the default point,
    // which is Points/Lift on this rack.
    for (const auto& k : cases) {
        StoreClient* c = Customer();
        rack->SetIncomingClient(c);
        rack->StartClientTraining(c, Training(k.training));
        Frames(1);
        EXPECT_EQ(rack->trainingPoint.get(), rack->gameObject()->transform()->Find(k.point)->gameObject())
            << k.training;
        // Ends the training early and frees the rack for the next case, while the customer still
        // exists.
        rack->ReleaseClient(c);
        engine::Destroy(c->gameObject());
        Frames(1);
    }
}

}  // namespace
