// Running, expiring and restoring store services: the hire's end time and its morning
// restarts, the instant and permanent kinds, refusals, and the walk of the saved list at
// start-up.
#include <gtest/gtest.h>

#include <stdexcept>

#include "ServicesFixture.h"
#include "engine/core/Log.h"
#include "support/NoticeRecorder.h"

using namespace game;
using testing_support::NoticeRecorder;

namespace {

// Drives the services manager with one counted service of each kind, so starts, stops and notices
// can be compared as plain numbers. Tests set the clock through SetNow, run a service, then let
// expiry happen through frames or a direct ExpireServices call, and mornings through
// HandleNextDay. Entries live in the manager's active list and are mirrored in the save document,
// and many tests check both. Init walks the saved list, so a test of start-up has to write that
// list and set the clock before calling it again.
class ServicesManager : public ServicesFixture {
protected:
    CountedService hire{"hire", StoreServiceType::TimeBasedService};
    CountedService clean{"clean", StoreServiceType::Instant};
    CountedService forever{"forever", StoreServiceType::Permanent};

    void SetUp() override {
        ServicesFixture::SetUp();
        Services()->Services = {&hire, &clean, &forever};
        Services()->Init();  // as the start-up sequence does, on an empty saved list
    }
    // Gives null when the service has no entry. The pointer leads into the manager's own list, so
    // tests look the entry up again instead of keeping it across changes.
    const ActiveStoreServiceDatabox* Entry(const std::string& id) {
        for (const auto& e : Services()->ActiveStoreServices())
            if (e.ServiceID() == id) return &e;
        return nullptr;
    }
};

}  // namespace

TEST_F(ServicesManager, AHireOfThreeDaysFromTwoInTheAfternoonRestartsEachMorningAndEndsAtTwoOnTheThirdDay) {
    SetNow(2, kAt14);
    NoticeRecorder started(Services()->ServiceDidStarted);
    NoticeRecorder stopped(Services()->ServiceDidStopped);
    Hire(&hire, 3);
    ASSERT_NE(Entry("hire"), nullptr);
    EXPECT_EQ(Entry("hire")->Start(), GameTimeSpan(2, kAt14));
    // The end is the start plus the hired days at the same time of day: day 2 plus 3 is day 5,
    // still at 14:00.
    EXPECT_EQ(Entry("hire")->End(), GameTimeSpan(5, kAt14));
    EXPECT_EQ(hire.starts, 1);
    EXPECT_EQ(Saver()->LoadActiveStoreServices().size(), 1u) << "the entry is in the save document";

    for (int day = 3; day <= 5; ++day) {
        Clock()->HandleNextDay();  // the morning of `day`, before 14:00
        EXPECT_EQ(Clock()->CurrentDayNumber(), static_cast<uint32_t>(day));
        // The hire itself was the first start, so the morning of day 3 makes it 2, day 4 makes it
        // 3 and day 5 makes it 4. Day 5 still counts because its morning comes before 14:00.
        EXPECT_EQ(hire.starts, day - 1) << "started again on the morning of day " << day;
        Frames(2);
        EXPECT_TRUE(Services()->IsServiceActive(&hire));
    }
    const GameTimeSpan left = Services()->GetServiceTimeLeft(&hire);
    EXPECT_EQ(left.Day, 0);
    // Less than a day remains, so the rest is simply 14:00 minus the current time; the second of
    // tolerance allows for rounding and clock movement.
    EXPECT_NEAR(left.DayTime, kAt14 - Clock()->CurrentTime(), 1.f);

    // One second before the end the service must survive a pass, and at exactly the end it must
    // not, which fixes the end as exclusive.
    SetNow(5, kAt14 - 1.f);
    Services()->ExpireServices();
    EXPECT_TRUE(Services()->IsServiceActive(&hire));
    SetNow(5, kAt14);
    Services()->ExpireServices();
    EXPECT_FALSE(Services()->IsServiceActive(&hire)) << "ends on the frame the clock reaches its end";
    EXPECT_EQ(hire.stops, 1);
    EXPECT_EQ(stopped.count(), 1);
    // One start from the hire and three from the mornings; the expiry adds a stop but no start.
    EXPECT_EQ(started.count(), 4);
    EXPECT_TRUE(Saver()->LoadActiveStoreServices().empty());

    Clock()->HandleNextDay();
    EXPECT_EQ(hire.starts, 4) << "not started after its end";
}

TEST_F(ServicesManager, AHireOfNoDaysEndsOnTheNextPass) {
    SetNow(1, kMorning);
    // With zero days the end equals the start. The service still starts once, and the first expiry
    // pass then stops it.
    Hire(&hire, 0);
    EXPECT_EQ(hire.starts, 1);
    Frames(1);
    EXPECT_FALSE(Services()->IsServiceActive(&hire));
    EXPECT_EQ(hire.stops, 1);
}

TEST_F(ServicesManager, AnInstantServiceStartsAndStopsInOneCallAndLeavesTheSavedListAlone) {
    // Anything already waiting is written first, so a pending save seen further down could only
    // come from the instant run.
    Saver()->FlushPendingSave();
    std::vector<std::string> order;
    auto a =
        Services()->ServiceDidStarted.Subscribe([&](StoreService* s) { order.push_back("started " + s->ServiceID); });
    auto b =
        Services()->ServiceDidStopped.Subscribe([&](StoreService* s) { order.push_back("stopped " + s->ServiceID); });
    Services()->RunService(&clean, EmptyServiceContext{});
    EXPECT_EQ(order, (std::vector<std::string>{"started clean", "stopped clean"}));
    EXPECT_EQ(clean.starts, 1);
    EXPECT_EQ(clean.stops, 1);
    EXPECT_TRUE(Services()->ActiveStoreServices().empty());
    EXPECT_FALSE(Saver()->HasPendingSave());
    EXPECT_TRUE(Services()->CanRunService(&clean)) << "it can be bought again";
}

TEST_F(ServicesManager, ARunningServiceOrOneThatCannotRunIsRefused) {
    SetNow(1, kMorning);
    Hire(&hire, 2);
    EXPECT_FALSE(Services()->CanRunService(&hire));
    // The second hire must neither replace nor extend the first: the end stays at day 1 + 2 = 3
    // instead of moving to day 6.
    Hire(&hire, 5);
    EXPECT_EQ(Services()->ActiveStoreServices().size(), 1u);
    EXPECT_EQ(Entry("hire")->End(), GameTimeSpan(3, kMorning));
    EXPECT_EQ(hire.starts, 1);

    // This refusal comes from the service's own CanRun, whereas the one above comes from the
    // service already being active.
    clean.canRun = false;
    Services()->RunService(&clean, EmptyServiceContext{});
    EXPECT_EQ(clean.starts, 0);
}

TEST_F(ServicesManager, ATimeBasedRunWithoutAWorkerContextFailsBeforeAnythingChanges) {
    // The length of a time based run comes from its worker context, so the wrong context has to
    // throw before an entry is added or the service started.
    EXPECT_THROW(Services()->RunService(&hire, EmptyServiceContext{}), std::invalid_argument);
    EXPECT_TRUE(Services()->ActiveStoreServices().empty());
    EXPECT_EQ(hire.starts, 0);
}

TEST_F(ServicesManager, APermanentServiceIsWrittenAtOnceAndNeverEnds) {
    SetNow(1, kMorning);
    Saver()->FlushPendingSave();
    // The count is taken after a flush, so an increase belongs to the permanent service alone.
    const int writes = Saver()->DiskSaves();
    Services()->RunService(&forever, EmptyServiceContext{});
    Saver()->FlushPendingSave();
    EXPECT_GT(Saver()->DiskSaves(), writes);
    // A permanent entry still carries an end, seven days after its start on day 1. Nothing may act
    // on it: on day 30 the service is still active.
    EXPECT_EQ(Entry("forever")->End(), GameTimeSpan(8, kMorning));
    SetNow(30, kMorning);
    Frames(1);
    Clock()->HandleNextDay();
    EXPECT_TRUE(Services()->IsServiceActive(&forever));
    EXPECT_EQ(forever.starts, 1) << "not started again in the mornings";
    EXPECT_EQ(forever.stops, 0);
}

TEST_F(ServicesManager, TheTimeLeftOfAServiceThatDoesNotRunIsZeroAndLogged) {
    engine::LogCapture log;
    EXPECT_EQ(Services()->GetServiceTimeLeft(&hire), GameTimeSpan::Zero);
    EXPECT_TRUE(log.Contains("Service is not active! Service ID: hire"));
}

TEST_F(ServicesManager, AtStartUpTheSavedListKeepsWhatIsValidAndDropsTheRestWithItsReason) {
    SetNow(4, kMorning);
    // The clock stands at 08:00 on day 4. In order, the entries are an unknown ID, a hire that
    // ended one second ago, a permanent service, an instant service that should not be saved at
    // all, and a hire valid until day 6.
    Saver()->SaveActiveStoreServices({{"ghost", {1, 0}, {9, 0}},
                                      {"hire", {1, kAt14}, {4, kMorning - 1.f}},
                                      {"forever", {1, 0}, {8, 0}},
                                      {"clean", {1, 0}, {9, 0}},
                                      {"hire", {3, 0}, {6, 0}}},
                                     false);
    // The recorders and the log capture must be in place before Init, because its notices and
    // messages come during that call.
    NoticeRecorder started(Services()->ServiceDidStarted);
    NoticeRecorder stopped(Services()->ServiceDidStopped);
    engine::LogCapture log;
    Services()->Init();

    EXPECT_TRUE(log.Contains("Couldn't find service with id: ghost. Removing entry from active store services"));
    EXPECT_TRUE(log.Contains("Service with id: clean is not set as TimeBasedService or Permanent. Removing entry"));
    // The hire that ran out before now: its end is noticed, nothing is started or stopped.
    EXPECT_EQ(stopped.count(), 1);
    // The permanent service and the second hire survive in their saved order, which is why the
    // checks below can use fixed indexes.
    ASSERT_EQ(Services()->ActiveStoreServices().size(), 2u);
    EXPECT_EQ(Services()->ActiveStoreServices()[0].ServiceID(), "forever");
    EXPECT_EQ(Services()->ActiveStoreServices()[1].End(), GameTimeSpan(6, 0));
    EXPECT_EQ(hire.starts, 1) << "only the still-valid hire";
    EXPECT_EQ(hire.stops, 0);
    EXPECT_EQ(forever.starts, 1);
    EXPECT_EQ(clean.starts, 0);
    // One start notice each for the permanent service and the surviving hire; the expired hire
    // gives only a stop notice.
    EXPECT_EQ(started.count(), 2);
    EXPECT_EQ(Saver()->LoadActiveStoreServices(), Services()->ActiveStoreServices()) << "the cleaned list is saved";

    // A definition that goes away later is dropped by the every-frame pass.
    Services()->Services = {&hire};
    engine::LogCapture later;
    // One frame is enough for the pass to find that the ID no longer resolves. The hire is still
    // defined and valid, so the list shrinks from two entries to one.
    Frames(1);
    EXPECT_TRUE(later.Contains("Service doesnt exists! ID: forever"));
    EXPECT_EQ(Services()->ActiveStoreServices().size(), 1u);
}
