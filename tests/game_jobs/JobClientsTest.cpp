// The customer director's job clients: when one comes, where it waits, how many may come,
// and the clients of held jobs leaving at night and coming back in the morning.
#include <fstream>

#include "game/flow/GameTimeManager.h"
#include "game/people/ClientSpawner.h"
#include "game_jobs/WorkshopFixture.h"

using namespace game;

namespace {
constexpr int kCereal = 1;

class JobClients : public WorkshopGame {
protected:
    void SetUp() override {
        WorkshopGame::SetUp();
        Launch(true);
        OpenWorkshop();
    }
    // Every customer object in the scene, listed or not.
    int People() { return static_cast<int>(scene->Find("/People/Clients")->transform()->childCount()); }
    JobClient* Offering(size_t i) { return Director()->jobOfferingClients.at(i).get(); }
    bool Arrived(JobClient* c) { return c && c->NegotiationsClient()->CanInteract; }
};

}  // namespace

// A held job keeps its lift while its client is away, so the held jobs, not the clients
// waiting for them, count against the limit: every offer accepted finds a free lift.
TEST_F(JobClients, HeldJobsAndOfferingClientsTogetherStayWithinTheLimit) {
    ASSERT_EQ(Jobs()->maxJobsCount, 3);
    Director()->IsJobClientsSpawningEnabled = false;  // the test sends them itself
    Jobs()->AddNewJob(kCereal, 10, 0);
    Jobs()->AddNewJob(kCereal, 10, 1);
    EXPECT_TRUE(Director()->TryGenerateNewJobOfferingClient());
    EXPECT_FALSE(Director()->TryGenerateNewJobOfferingClient()) << "two jobs held and one offer make three";
    ASSERT_EQ(Director()->jobOfferingClients.size(), 1u);
    JobClient* client = Offering(0);
    ASSERT_TRUE(RunUntil([&] { return Arrived(client); }, 60));
    Jobs()->OnAcceptedJob(client, 12.f);
    ASSERT_EQ(Jobs()->ActiveJobs().size(), 3u);
    EXPECT_TRUE(Jobs()->ActiveJobs().back()->JobVehicleData) << "the third job has the third lift";
    EXPECT_EQ(Director()->waitingJobClients.size(), 1u);
    EXPECT_FALSE(Director()->TryGenerateNewJobOfferingClient());
}

TEST_F(JobClients, NoClientIsMadeWithoutAFreeWaitingPoint) {
    Director()->IsJobClientsSpawningEnabled = false;
    Jobs()->maxJobsCount = 5;  // more room than the three waiting points
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Director()->TryGenerateNewJobOfferingClient());
    const size_t looks = Director()->ClientSpawner->randomizedClients.size();
    const int people = People();
    EXPECT_FALSE(Director()->TryGenerateNewJobOfferingClient());
    EXPECT_EQ(People(), people) << "no one is made to be sent away again";
    EXPECT_EQ(Director()->ClientSpawner->randomizedClients.size(), looks) << "and no look is dealt for it";
    std::set<const engine::GameObject*> points;
    for (const auto& c : Director()->jobOfferingClients) points.insert(c->WaitingPoint.get());
    EXPECT_EQ(points.size(), 3u) << "each at a point of its own";
}

TEST_F(JobClients, ByDayTheyComeOnTheirTimerWhichRestartsAfterEveryAttempt) {
    Jobs()->maxJobsCount = 5;
    ASSERT_TRUE(RunUntil([&] { return Director()->jobOfferingClients.size() == 1; }, 2)) << "the first comes at once";
    Seconds(Director()->baseJobClientSpawnTime - 1);
    EXPECT_EQ(Director()->jobOfferingClients.size(), 1u) << "the next not before the interval";
    ASSERT_TRUE(RunUntil([&] { return Director()->jobOfferingClients.size() == 3; },
                         2 * (Director()->baseJobClientSpawnTime + Director()->randomJobClientSpawnTime)));
    // With every point taken an attempt fails, and the next waits a whole interval again.
    ASSERT_TRUE(
        RunUntil([&, last = Director()->lastJobClientSpawnTime] { return Director()->lastJobClientSpawnTime != last; },
                 Director()->baseJobClientSpawnTime + Director()->randomJobClientSpawnTime + 1));
    const float attempt = Director()->lastJobClientSpawnTime;
    Seconds(Director()->baseJobClientSpawnTime - 1);
    EXPECT_EQ(Director()->lastJobClientSpawnTime, attempt);
    EXPECT_EQ(Director()->jobOfferingClients.size(), 3u);
}

TEST_F(JobClients, AtNightTheyLeaveKeepingTheirJobsAndTheirClientsComeBackInTheMorning) {
    ASSERT_TRUE(RunUntil([&] { return !Director()->jobOfferingClients.empty() && Arrived(Offering(0)); }, 60));
    JobClient* client = Offering(0);
    const int look = client->NpcIndex();
    Jobs()->OnAcceptedJob(client, 12.f);
    const std::shared_ptr<ActiveJobDatabox> job = Jobs()->ActiveJobs().front();
    const engine::Ref<JobClient> gone(client);

    GameTimeManager::Instance()->_timeMultiplier = 4000;
    ASSERT_TRUE(RunUntil([] { return GameTimeManager::Instance()->CurrentDayState() == DayStateType::Night; }, 60));
    Frames(2);
    EXPECT_TRUE(Director()->waitingJobClients.empty()) << "sent out";
    EXPECT_TRUE(client->NegotiationsClient()->Leaving);
    EXPECT_EQ(Jobs()->ActiveJobs().size(), 1u) << "the job stays";
    EXPECT_TRUE(job->JobVehicleData && job->JobVehicleData->Vehicle) << "and its vehicle on its lift";

    GameTimeManager::Instance()->_timeMultiplier = 1;
    GameTimeManager::Instance()->HandleNextDay();
    Frames(3);
    EXPECT_FALSE(gone) << "the clients sent out at night go at the day's end";
    ASSERT_EQ(Director()->waitingJobClients.size(), 1u) << "the job's client comes back";
    JobClient* back = Director()->waitingJobClients.front().get();
    EXPECT_EQ(back->GetJobData(), job.get());
    EXPECT_EQ(back->NpcIndex(), look);
    ASSERT_TRUE(RunUntil([&] { return Arrived(back); }, 60));
    EXPECT_TRUE(back->NegotiationsClient()->clientCloud) << "waiting for the part again";
    EXPECT_TRUE(back->NegotiationsClient()->OverrideOnInteractionAction) << "a tap opens the details";
}

// A store with no licence unlocked has no part to want: no client comes to want none.
class JobClientsWithoutParts : public WorkshopGame {
protected:
    void SetUp() override {
        WorkshopGame::SetUp();
        nlohmann::json save = *engine::Resources::LoadJson("save");
        save["tables"]["PlayerData"]["Player"]["Licenses"]["ints"] = nlohmann::json::array();
        std::ofstream(folder.path() / "save") << save.dump();
        Launch(true);
        OpenWorkshop();
    }
};

TEST_F(JobClientsWithoutParts, NoOneComes) {
    ASSERT_EQ(Jobs()->GetRandomProductIdForJob(), -1);
    const int people = static_cast<int>(scene->Find("/People/Clients")->transform()->childCount());
    EXPECT_FALSE(Director()->TryGenerateNewJobOfferingClient());
    Seconds(30);
    EXPECT_TRUE(Director()->jobOfferingClients.empty());
    EXPECT_EQ(static_cast<int>(scene->Find("/People/Clients")->transform()->childCount()), people);
}
