// A customer who came to train: it fetches a band at the band table, walks to a machine
// of a kind it wants and reserves it, complains about a machine it cannot use and tries
// another kind, gives up at its second failed attempt, and lets go of a machine it turns
// from, gives up on or leaves.
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/TextLabel3D.h"
#include "game/expansion/gym/GymBandObject.h"
#include "game/expansion/gym/GymBandTable.h"
#include "game/people/WalkingClient.h"
#include "game_gym/GymFixture.h"

using namespace game;

namespace {

// Drives customers through the gym scene and checks reservations from both sides: the machine's
// incoming customer and the customer's next machine. The first three tests send a customer to the
// band table through Trainee, then tick frames until it heads for a machine. Where a test dirties
// or breaks a machine, it does so after that reservation, so the trouble comes after the choice.
// The last two tests skip the band and call TryStartGoToGymMachine directly.
class GymClients : public GymScene {
protected:
    // A customer sent to the band table, wanting these kinds of machine.
    StoreClient* Trainee(std::vector<const GymMachineTypeData*> kinds) {
        StoreClient* c = Customer();
        // The order of the list counts: the tests expect the first kind in it to be tried first.
        c->SetWantedTrainings(std::move(kinds));
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this helper has to
        // return the customer.
        EXPECT_TRUE(c->StartMovingToGetGymBand());
        return c;
    }
    // The texts of the bubbles over the customer, without their colour.
    static std::vector<std::string> Bubbles(StoreClient* c) {
        std::vector<std::string> out;
        // A label at half scale or less counts as not shown, even though it is still among the
        // children.
        for (engine::TextLabel3D* label : c->InfoPos->GetComponentsInChildren<engine::TextLabel3D>())
            if (label->gameObject()->transform()->localScale().x > 0.5f) out.push_back(label->PlainText());
        return out;
    }
    static bool Says(StoreClient* c, const std::string& text) {
        const auto b = Bubbles(c);
        return std::find(b.begin(), b.end(), text) != b.end();
    }
    // Walks until the customer has reserved `m` (and so is on its way to it).
    bool HeadsFor(StoreClient* c, GymMachine* m, float seconds = 20.f) {
        // Both ends of the link must agree, so a machine reserved by someone else or a customer
        // still holding an older target does not pass. The result is false once the time runs out.
        return RunUntil([&] { return m->IncomingStoreClient() == c && c->nextGymMachine.get() == m; }, seconds);
    }
    // Also true of a customer that never set out, so a caller has to check the position as well.
    bool Arrived(StoreClient* c) { return !c->WalkingClient()->IsWalking(); }
};

TEST_F(GymClients, ACustomerFetchesItsBandAtTheTableThenReservesAMachineOfTheKindItWantsFirst) {
    GymMachine* bike = Machine("ExerciseBike");
    StoreClient* c = Trainee({Kind(kExerciseBike), Kind(kPowerRack)});
    EXPECT_EQ(c->CurrentDestination(), ClientDestionation::GymBandTable);
    const auto& stands = Shop()->GymBandTable->NpcMovePoints;
    EXPECT_TRUE(c->gymBandTableTargetPoint.get() == stands[0].get() ||
                c->gymBandTableTargetPoint.get() == stands[1].get());
    ASSERT_TRUE(RunUntil([&] { return c->hasGymBand; }, 20.f));
    ASSERT_TRUE(c->gymBandObject);
    EXPECT_EQ(c->gymBandObject->transform()->parent(), c->GymBandPos->transform()) << "on the wrist";
    EXPECT_FALSE(c->gymBandObject->CanInteract) << "nothing to scan yet";
    ASSERT_TRUE(HeadsFor(c, bike, 2.f));
    EXPECT_FALSE(bike->IsAvailableForClients()) << "reserved for this customer only";
    EXPECT_EQ(c->CurrentDestination(), ClientDestionation::GymMachine);
}

TEST_F(GymClients, AMachineDirtyOnArrivalIsComplainedAboutForTwoSecondsAndTheSecondKindIsTriedAndTheFirstFreed) {
    GymMachine* rack = Machine("PowerRack");
    GymMachine* bike = Machine("ExerciseBike");
    StoreClient* c = Trainee({Kind(kPowerRack), Kind(kExerciseBike)});
    ASSERT_TRUE(HeadsFor(c, rack));
    rack->SetIsDirty();
    ASSERT_TRUE(RunUntil([&] { return Says(c, "This spot is so dirty! I don't wanna use it!"); }, 20.f));
    // RunUntil returns without another tick once the bubble is seen, so both reservations are
    // checked in the very frame the complaint is first found.
    EXPECT_EQ(rack->IncomingStoreClient(), nullptr) << "the machine it turned from is let go";
    EXPECT_EQ(bike->IncomingStoreClient(), c) << "on its way to the first machine of its second kind";
    // The two waits bracket the 2 s: 1.9 s is 114 frames, with the bubble still up, and 0.5 s more
    // makes 2.4 s, with it gone.
    Seconds(1.9f);
    EXPECT_TRUE(Says(c, "This spot is so dirty! I don't wanna use it!")) << "shown for 2 s";
    Seconds(0.5f);
    EXPECT_FALSE(Says(c, "This spot is so dirty! I don't wanna use it!"));
    rack->CleanMachine();
    const auto available = Shop()->GetAvailableGymMachines();
    EXPECT_NE(std::find(available.begin(), available.end(), rack), available.end())
        << "cleaned, it is offered again while the customer is still in the store";
}

TEST_F(GymClients, AtItsSecondFailedAttemptTheCustomerGivesUpAndShopsIfItTrainedElseLeaves) {
    const struct {
        bool trainedFirst;
        ClientDestionation then;
    } cases[] = {{false, ClientDestionation::Exit}, {true, ClientDestionation::Checkout}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.trainedFirst ? "trained once" : "trained on nothing");
        GymMachine* rack = Machine("PowerRack");
        GymMachine* bike = Machine("ExerciseBike");
        // Both cases share one scene, and the first leaves the rack dirty and the bike broken, so
        // each case starts by restoring them.
        rack->RepairMachine();
        rack->CleanMachine();
        bike->RepairMachine();
        bike->CleanMachine();
        // The kind listed first decides the case: with the bike first the customer trains there
        // and then fails at the rack, with the rack first it fails before any training.
        StoreClient* c = k.trainedFirst ? Trainee({Kind(kExerciseBike), Kind(kPowerRack)})
                                        : Trainee({Kind(kPowerRack), Kind(kExerciseBike)});
        if (k.trainedFirst) {
            ASSERT_TRUE(RunUntil([&] { return c->UsedGymMachines().size() == 1; }, 40.f));
            ASSERT_TRUE(HeadsFor(c, rack, 3.f));
            rack->SetIsDirty();
        } else {
            ASSERT_TRUE(HeadsFor(c, rack));
            rack->SetIsDirty();
            // Broken while the customer is still on its way to the rack, so neither of its two
            // kinds is usable when it turns to the other.
            bike->SetIsBroken();
        }
        ASSERT_TRUE(RunUntil([&] { return Says(c, "I don't have that much time. I can't wait"); }, 30.f));
        EXPECT_TRUE(c->wantedGymMachines.empty());
        // For two attempts that is 2 for the first and 1 for the last.
        EXPECT_EQ(c->cantUseGymMachineTries, 3) << "each attempt counts twice but the last";
        ASSERT_TRUE(RunUntil([&] { return c->CurrentDestination() != ClientDestionation::GymMachine; }, 2.f));
        EXPECT_EQ(c->CurrentDestination(), k.then);
        EXPECT_EQ(rack->IncomingStoreClient(), nullptr);
        EXPECT_EQ(bike->IncomingStoreClient(), nullptr);
        ClientManager::Instance()->LeaveShop(c);
        engine::Destroy(c->gameObject());
        Frames(2);
    }
}

TEST_F(GymClients, ACustomerLetsGoOfAMachineItTurnsFromOrLeavesButNeverOfAnotherCustomersOne) {
    GymMachine* rack = Machine("PowerRack");
    GymMachine* bike = Machine("ExerciseBike");
    StoreClient* c = Customer();
    StoreClient::CantGoToGymMachineReason why{};
    ASSERT_TRUE(c->TryStartGoToGymMachine(rack, why));
    EXPECT_EQ(rack->IncomingStoreClient(), c);
    ASSERT_TRUE(c->TryStartGoToGymMachine(bike, why));
    EXPECT_EQ(rack->IncomingStoreClient(), nullptr) << "turned from";
    EXPECT_EQ(bike->IncomingStoreClient(), c);

    StoreClient* other = Customer(1);
    ASSERT_TRUE(other->TryStartGoToGymMachine(rack, why));
    // At this point the customer holds the bike, while the rack it held earlier belongs to the
    // other one. Leaving must free the first and not touch the second.
    ClientManager::Instance()->LeaveShop(c);
    EXPECT_EQ(bike->IncomingStoreClient(), nullptr) << "left";
    EXPECT_EQ(rack->IncomingStoreClient(), other) << "another customer's reservation stays";
    // This customer is destroyed without LeaveShop, so its reservation has to end with the object
    // itself.
    engine::Destroy(other->gameObject());
    Frames(2);
    EXPECT_EQ(rack->IncomingStoreClient(), nullptr) << "gone";
}

TEST_F(GymClients, OfTwoApproachPointsAtTheSameDistanceTheFirstListedIsWalkedTo) {
    GymMachine* rack = Machine("PowerRack");
    StoreClient* c = Customer();
    const engine::Vec3 left = rack->MoveToClientPositions[0]->transform()->position();
    const engine::Vec3 right = rack->MoveToClientPositions[1]->transform()->position();
    // The midpoint moved along z is equally far from both points as long as they differ only
    // across z: for points at x -1 and 1, a start at z 2 is about 2.24 from each.
    c->WalkingClient()->agent->Warp((left + right) * 0.5f + engine::Vec3{0, 0, 2.f});
    Frames(1);
    // Without a real tie the walk would only show that the nearer point wins, so the test stops
    // here if the distances differ.
    ASSERT_NEAR(glm::distance(c->transform()->position(), left), glm::distance(c->transform()->position(), right),
                1e-3f);
    StoreClient::CantGoToGymMachineReason why{};
    ASSERT_TRUE(c->TryStartGoToGymMachine(rack, why));
    ASSERT_TRUE(RunUntil([&] { return Arrived(c); }, 10.f));
    EXPECT_LT(glm::distance(c->transform()->position(), left), 0.3f);
}

}  // namespace
