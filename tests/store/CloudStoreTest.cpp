/*
 * Tests a key-value store that devices share through a folder, with local changes visible at once
 * and exchanged on Synchronize. The outcome arrives in a later frame on the main thread, so the
 * helpers tick a scene until it is there. Two stores on one folder play the part of two devices.
 * Failing, silent, folderless and destroyed stores are covered too, mostly to show that no change
 * is lost and no file is damaged.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"
#include "engine/store/CloudStore.h"
#include "engine/time/Time.h"
#include "support/TempFolder.h"

using namespace engine;
using testing_support::TempFolder;

namespace {

// What the callback saw when it ran; the frame stays -1 until then.
struct Result {
    bool success = false;
    long frame = -1;
    std::thread::id thread;
};

// Asks for a synchronisation from inside a frame, the way game code does.
class Synchronizer : public Component {
    ENGINE_COMPONENT(Synchronizer)
public:
    CloudStore* store = nullptr;
    std::optional<Result> result;
    long askedInFrame = -1;

protected:
    void Update() override {
        // A frame number of 0 or more marks the request as made, so it is sent once, in the first
        // update after store is set.
        if (askedInFrame >= 0 || !store) return;
        askedInFrame = Time::frameCount();
        store->Synchronize([this](bool ok) { result = Result{ok, Time::frameCount(), std::this_thread::get_id()}; });
    }
};

// Frames until the predicate holds; false when it never does within the bound.
bool RunFramesUntil(Scene& scene, const std::function<bool()>& done, int maxFrames = 2000) {
    // The predicate is tested before each tick, so a condition that already holds costs no frame.
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        scene.Tick(1.f / 60);
        // Gives background work real time to finish. Without the pause, 2000 simulated frames
        // could be over before a file is written.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // One more test, since the last tick may have met the condition.
    return done();
}

// Returns the outcome of one full synchronisation. When no answer comes it returns false too, but
// the failed expectation tells that apart from a reported failure.
bool SyncNow(Scene& scene, CloudStore& store) {
    std::optional<bool> outcome;
    store.Synchronize([&](bool ok) { outcome = ok; });
    EXPECT_TRUE(RunFramesUntil(scene, [&] { return outcome.has_value(); }));
    return outcome.value_or(false);
}

}  // namespace
ENGINE_REGISTER_COMPONENT(Synchronizer)

class CloudStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    Scene scene;
    TempFolder cloud;
};

TEST_F(CloudStoreTest, CompletesOnTheMainThreadInALaterFrameThenRaisesTheNotice) {
    CloudStore store(cloud.path());
    EXPECT_TRUE(store.IsAvailable());
    store.SetString("SAVE_DATA", "{}");
    std::vector<std::string> order;
    store.SynchronizeCompleted.Add([&](bool ok) { order.push_back(ok ? "notice true" : "notice false"); });

    auto* sync = scene.CreateGameObject("Sync")->AddComponent<Synchronizer>();
    sync->store = &store;
    ASSERT_TRUE(RunFramesUntil(scene, [&] { return sync->result.has_value(); }));
    EXPECT_TRUE(sync->result->success);
    // Strictly greater: an answer within the asking frame would fail here.
    EXPECT_GT(sync->result->frame, sync->askedInFrame);
    EXPECT_EQ(sync->result->thread, std::this_thread::get_id());
    EXPECT_EQ(order, std::vector<std::string>{"notice true"});
    EXPECT_EQ(store.PendingSynchronizations(), 0);
    EXPECT_TRUE(std::filesystem::exists(cloud / CloudStore::FileName));
}

TEST_F(CloudStoreTest, DevicesSharingTheFolderExchangeValuesAndTheLastWriterWins) {
    CloudStore phone(cloud.path()), tablet(cloud.path());
    phone.SetString("SAVE_DATA", "from phone");
    phone.SetString("OTHER", "x");
    EXPECT_EQ(phone.GetString("SAVE_DATA"), "from phone") << "local writes are seen at once";
    // The phone has not synchronised yet, so the tablet sees nothing.
    EXPECT_EQ(tablet.GetString("SAVE_DATA"), std::nullopt);
    ASSERT_TRUE(SyncNow(scene, phone));
    ASSERT_TRUE(SyncNow(scene, tablet));
    EXPECT_EQ(tablet.GetString("SAVE_DATA"), "from phone");

    tablet.SetString("SAVE_DATA", "from tablet");
    // A removal has to travel like any other change. Otherwise the phone's next synchronisation
    // would keep OTHER.
    tablet.RemoveKey("OTHER");
    EXPECT_FALSE(tablet.HasKey("OTHER"));
    // The tablet goes first so that its changes are in the folder when the phone reads it.
    ASSERT_TRUE(SyncNow(scene, tablet));
    ASSERT_TRUE(SyncNow(scene, phone));
    EXPECT_EQ(phone.GetString("SAVE_DATA"), "from tablet");
    EXPECT_FALSE(phone.HasKey("OTHER"));

    // A change made while a synchronisation is under way is not undone by its result.
    std::optional<bool> outcome;
    phone.Synchronize([&](bool ok) { outcome = ok; });
    // Set after the request but before any frame has delivered its result. The folder still holds
    // "from tablet", which must not replace the newer local value.
    phone.SetString("SAVE_DATA", "newer");
    ASSERT_TRUE(RunFramesUntil(scene, [&] { return outcome.has_value(); }));
    EXPECT_EQ(phone.GetString("SAVE_DATA"), "newer");
    ASSERT_TRUE(SyncNow(scene, phone));
    ASSERT_TRUE(SyncNow(scene, tablet));
    EXPECT_EQ(tablet.GetString("SAVE_DATA"), "newer");
}

TEST_F(CloudStoreTest, FailingSynchronisationsReportFalseAndKeepTheChangesForLater) {
    CloudStore store(cloud.path());
    store.SetBehaviour(CloudStore::Behaviour::Fail);
    store.SetString("SAVE_DATA", "kept");
    std::vector<bool> notices;
    store.SynchronizeCompleted.Add([&](bool ok) { notices.push_back(ok); });
    std::optional<bool> outcome;
    store.Synchronize([&](bool ok) { outcome = ok; });
    EXPECT_FALSE(outcome.has_value()) << "never inside the call";
    ASSERT_TRUE(RunFramesUntil(scene, [&] { return outcome.has_value(); }));
    EXPECT_FALSE(*outcome);
    EXPECT_EQ(notices, std::vector<bool>{false});
    // A failed synchronisation does not even create the file.
    EXPECT_FALSE(std::filesystem::exists(cloud / CloudStore::FileName));

    store.SetBehaviour(CloudStore::Behaviour::Normal);
    // The value set during the failure was not set again, so the second store can only find it if
    // the change was kept as outstanding.
    ASSERT_TRUE(SyncNow(scene, store));
    CloudStore other(cloud.path());
    ASSERT_TRUE(SyncNow(scene, other));
    EXPECT_EQ(other.GetString("SAVE_DATA"), "kept");
}

TEST_F(CloudStoreTest, ASynchronisationThatNeverAnswersStaysPending) {
    CloudStore store(cloud.path());
    store.SetBehaviour(CloudStore::Behaviour::NeverAnswer);
    bool answered = false;
    store.SynchronizeCompleted.Add([&](bool) { answered = true; });
    store.Synchronize([&](bool) { answered = true; });
    // The wait is meant to run out here, so its bound is 100 frames instead of 2000.
    EXPECT_FALSE(RunFramesUntil(
        scene, [&] { return answered; }, 100));
    EXPECT_EQ(store.PendingSynchronizations(), 1);
}

TEST_F(CloudStoreTest, WithoutAFolderTheStoreIsUnavailableAndSynchronisationFails) {
    // Without a folder the store still works as local memory for values and the user id; only
    // synchronising fails.
    CloudStore store;
    EXPECT_FALSE(store.IsAvailable());
    EXPECT_EQ(store.UserId(), "");
    store.SetUserId("player-1");
    EXPECT_EQ(store.UserId(), "player-1");
    store.SetString("k", "v");
    EXPECT_EQ(store.GetString("k"), "v");
    EXPECT_FALSE(SyncNow(scene, store));
}

TEST_F(CloudStoreTest, AnUnreadableFolderFileFailsAndIsNotOverwritten) {
    std::ofstream(cloud / CloudStore::FileName) << "{\"values\": {";
    CloudStore store(cloud.path());
    store.SetString("SAVE_DATA", "mine");
    LogCapture log;
    EXPECT_FALSE(SyncNow(scene, store));
    // The cut-off text must stay byte for byte. Writing over it would replace whatever it held
    // with this store's one value.
    EXPECT_EQ(ReadFileText(cloud / CloudStore::FileName), "{\"values\": {");
}

TEST_F(CloudStoreTest, AStoreGoneBeforeItsResultStillWritesAndDeliversNothing) {
    bool delivered = false;
    {
        // The inner scope destroys the store while its request is outstanding. The flag lives
        // outside, so a late callback could still be noticed.
        CloudStore store(cloud.path());
        store.SetString("SAVE_DATA", "last words");
        store.Synchronize([&](bool) { delivered = true; });
    }
    // The predicate never holds, so five frames run and give a stray callback its chance.
    RunFramesUntil(
        scene, [] { return false; }, 5);
    EXPECT_FALSE(delivered);
    CloudStore other(cloud.path());
    // A second store can read the value only if the first one's write reached the folder.
    ASSERT_TRUE(SyncNow(scene, other));
    EXPECT_EQ(other.GetString("SAVE_DATA"), "last words");
}
