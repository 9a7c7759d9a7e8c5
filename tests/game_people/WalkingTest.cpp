// People walking: the walker's complete-path rule and its one arrival callback, the
// straight street walk of passers-by, and the person model's clips, bag and hand-over.
#include <gtest/gtest.h>

#include "PeopleFixture.h"
#include "engine/render/ClipAnimator.h"
#include "engine/render/TextLabel3D.h"

using namespace game;

namespace {

class Walking : public PeopleFixture {
protected:
    // A customer look standing at `at`, on the floor (after a frame, unless `settle` is false).
    WalkingClient* Person(const engine::Vec3& at, bool settle = true) {
        int look = -1;
        engine::GameObject* go = Director()->ClientSpawner->SpawnNextClient(look);
        go->transform()->SetPosition(at);
        if (settle) Frames(1);
        return go->GetComponent<WalkingClient>();
    }
};

}  // namespace

TEST_F(Walking, AWalkStartsOnlyOnACompletePathAndCallsBackOnceOnArrival) {
    WalkingClient* walker = Person({-3, 0, 5});
    int first = 0, second = 0;
    ASSERT_TRUE(walker->TryMove({3, 0, 5}, [&] { ++first; }));
    Frames(10);
    // Behind the back wall is another room: no complete path leads there, and the walk
    // under way keeps going with its own callback.
    EXPECT_FALSE(walker->TryMove({0, 0, -3}, [&] { ++second; }));
    EXPECT_TRUE(RunUntil([&] { return first > 0; }, 8.f));
    EXPECT_LT(glm::distance(walker->transform()->position(), engine::Vec3{3, 0, 5}), 0.15f);
    Frames(30);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);

    // A second walk replaces the first one's callback.
    ASSERT_TRUE(walker->TryMove({-3, 0, 5}, [&] { first += 10; }));
    ASSERT_TRUE(walker->TryMove({0, 0, 8}, [&] { ++second; }));
    EXPECT_TRUE(RunUntil([&] { return second > 0; }, 8.f));
    Frames(30);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    // Where it stands already: arrived on the next frame.
    int here = 0;
    ASSERT_TRUE(walker->TryMove(walker->transform()->position(), [&] { ++here; }));
    Frames(2);
    EXPECT_EQ(here, 1);
}

TEST_F(Walking, TwoSentToOneSpotBothEndTheirWalksThoughOnlyOneCanStandOnIt) {
    WalkingClient* a = Person({-2, 0, 6});
    WalkingClient* b = Person({2, 0, 6});
    const engine::Vec3 spot{0, 0, 3};
    int arrived = 0;
    ASSERT_TRUE(a->TryMove(spot, [&] { ++arrived; }));
    ASSERT_TRUE(b->TryMove(spot, [&] { ++arrived; }));
    EXPECT_TRUE(RunUntil([&] { return arrived == 2; }, 10.f)) << "the one kept off the spot is not held for ever";
    const float da = glm::distance(a->transform()->position(), spot);
    const float db = glm::distance(b->transform()->position(), spot);
    EXPECT_LT(std::min(da, db), 0.2f);
    EXPECT_LT(std::max(da, db), WalkingClient::blockedWalkDistance);
}

TEST_F(Walking, TheClosestWalkablePointServesWhenTheDestinationIsOffTheFloor) {
    WalkingClient* walker = Person({0, 0, 5});
    int done = 0;
    // Beside the building, 3 m off the floor's edge at x = 5.
    EXPECT_FALSE(walker->TryMove({0, 0, 40}, [&] { ++done; }));
    EXPECT_TRUE(walker->TryMoveToOrClosest({7.5f, 0, 5}, [&] { ++done; }));
    EXPECT_FALSE(walker->TryMoveToOrClosest({20, 0, 5}, [&] { ++done; })) << "more than 5 m away";
    EXPECT_TRUE(RunUntil([&] { return done > 0; }, 8.f));
    EXPECT_GT(walker->transform()->position().x, 4.f);
}

TEST_F(Walking, PassersByWalkTheStreetInAStraightLineAndVanishAtItsEnd) {
    Frames(1);
    ASSERT_EQ(Citizens(), 1) << "the first passer-by comes on the first day frame";
    engine::Transform* walker = scene->Find("People/Citizens")->transform()->GetChild(0);
    const float speed = walker->gameObject()->GetComponent<WalkingClient>()->agentSpeed;
    const engine::Quat start = walker->rotation();
    const float x0 = walker->position().x;
    Seconds(2.f);
    EXPECT_NEAR(walker->position().z, 14.f, 1e-3f);
    EXPECT_NEAR(walker->position().x - x0, speed * 2.f, 0.05f);
    EXPECT_NEAR(engine::math::Angle(walker->rotation(), start), 0.f, 1e-3f) << "it is not turned";

    // The same point at both ends: gone after 0.01 / 3.5 s.
    ClientSpawner* street = Director()->CitizenSpawner.get();
    street->CitizensSpawnPoints = {street->CitizensSpawnPoints[0]};
    engine::GameObject* brief = street->SpawnNextCitizen();
    ASSERT_NE(brief, nullptr);
    engine::Ref<engine::GameObject> ref(brief);
    Frames(2);
    EXPECT_FALSE(ref);

    // A passer-by removed on the way: its walk ends with it, and nothing acts on it after.
    engine::Ref<engine::GameObject> other(street->SpawnNextCitizen());
    engine::Destroy(other.get());
    Frames(5);
    EXPECT_FALSE(other);
}

TEST_F(Walking, TheModelPlaysItsClipsByIndexKeepsItsFirstBagChoiceAndFreezesWhenPaying) {
    WalkingClient* shopper = Person({0, 0, 5}, false);
    auto* model = shopper->gameObject()->GetComponentInChildren<ClientModel>();
    ASSERT_NE(model, nullptr);
    model->Init(true);
    model->Init(false);
    Frames(1);  // its own start asks for no bag: too late
    EXPECT_TRUE(model->ShoppingBag->activeSelf()) << "the first call decides the bag";
    ASSERT_EQ(model->animationNames.size(), 8u);
    EXPECT_EQ(model->animationNames[0], "Walk");
    EXPECT_EQ(model->animationNames[3], "GiveMoney");
    model->PlayWalk();
    Frames(3);
    EXPECT_EQ(model->CurrentClip(), ClientModel::Walk);
    model->PlayBuy();
    Frames(3);  // 0.05 s of the 0.1 s fade
    EXPECT_NEAR(model->anims->Weight(ClientModel::Buy), 0.5f, 0.05f);
    EXPECT_FALSE(model->PlayAnimation(8, 0.1f));
    EXPECT_FALSE(model->PlayAnimation(-1, 0.1f));
    EXPECT_EQ(model->CurrentClip(), ClientModel::Buy);

    model->PlayGiveMoney();
    Seconds(0.9f);
    EXPECT_TRUE(model->anims->isPlaying());
    Seconds(0.2f);
    EXPECT_FALSE(model->anims->isPlaying()) << "frozen in the hand-over pose";
    EXPECT_NEAR(
        engine::math::Angle(model->head->transform()->localRotation(), engine::math::Euler(model->giveHeadModifier)),
        0.f, 6.f)
        << "the head turned to the payment";

    WalkingClient* buyer = Person({2, 0, 5});
    auto* buyerModel = buyer->gameObject()->GetComponentInChildren<ClientModel>();
    EXPECT_FALSE(buyerModel->ShoppingBag->activeSelf()) << "a model started without the bag never shows it";
    buyerModel->Init(true);
    EXPECT_FALSE(buyerModel->ShoppingBag->activeSelf());
}
