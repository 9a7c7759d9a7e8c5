// The rules of a workshop job that need no scene: the record's parts, repair clock and
// income; the price range, difficulty and repair time a job takes; the countdown texts;
// the premium the offer and the speed-up cost.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include <nlohmann/json.hpp>

#include "game/catalogue/Catalogue.h"
#include "game/catalogue/ProductData.h"
#include "game/expansion/jobs/ActiveJobDatabox.h"
#include "game/expansion/jobs/ClientWaitForJobCompleteTimer.h"
#include "game/expansion/jobs/JobsManager.h"
#include "game/ui/jobs/JobDetailsScreen.h"
#include "game/ui/jobs/JobNegotiationsScreen.h"
#include "support/NoticeRecorder.h"

using namespace game;

namespace {

// Builds a record that owns no parts yet, so a test names only what it varies. With the defaults
// the job still lacks its part and its clock stands at 0.
ActiveJobDatabox Job(JobStatus status = JobStatus::IncompleteProducts, float timer = 0, float price = 20,
                     JobDifficulty difficulty = JobDifficulty::Easy) {
    return ActiveJobDatabox(0, difficulty, status, 1, 1, 0, timer, price, 0, -1, -1, -1);
}

// A product of the test's own numbers.
std::unique_ptr<Catalogue> Parts(float marketPrice, float maxPriceFactor) {
    // The highest shelf price is marketPrice times maxPriceFactor, so 10 and 1.5 give 15. The
    // price rules start from that product, not from unitPrice.
    nlohmann::json part = {{"name", "Test_Part"},        {"productId", 900},
                           {"productClass", "Part"},     {"productProducer", "Acme"},
                           {"unitPrice", 1.0},           {"boxNumber", 12},
                           {"marketPrice", marketPrice}, {"maxPriceFactor", maxPriceFactor},
                           {"storageType", "Shelf"},     {"shelfPlacingType", "Front_4x2x1"}};
    // The class and producer entries carry the same names the part refers to, "Part" and "Acme".
    return Catalogue::FromJson({{"ProductClasses", {{{"name", "Part"}, {"productClassName", "PART"}}}},
                                {"ProductProducers", {{{"name", "Acme"}, {"productProducerName", "Acme"}}}},
                                {"Products", {part}},
                                {"GameData", {{"_dayStartTime", 28800}, {"_dayEndTime", 79200}}}});
}

}  // namespace

TEST(JobRecord, PartsBeyondTheNeedAreCountedAndStartTheRepairOnce) {
    // The recorder has to exist before the parts arrive, or the notice of the change would be
    // missed.
    testing_support::NoticeRecorder<ActiveJobDatabox*> changes(ActiveJobDatabox::StatusChanged);
    ActiveJobDatabox job = Job();
    job.IncreaseOwnedProductCount(2);
    EXPECT_EQ(job.OwnedProductCount, 2);
    EXPECT_EQ(job.Status, JobStatus::WaitingForComplete);
    // The repair time is drawn at random in minutes and kept in seconds, so only its bounds can be
    // checked: 120 to 360.
    EXPECT_GE(job.Timer, 2 * 60.f);
    EXPECT_LE(job.Timer, 6 * 60.f) << "an easy job takes 2 to 6 minutes";
    job.IncreaseOwnedProductCount(1);
    EXPECT_EQ(job.OwnedProductCount, 3);
    // The third part raises the count but sends no second notice. The assertion stops the test
    // here if none came, since the next line reads the last one.
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.last(), &job);
}

TEST(JobRecord, TheRepairClockCompletesAtZeroOrBelowAndRunsOnlyDuringTheRepair) {
    // The largest float stands for an absence of any length. 600 less that is hugely negative, yet
    // the clock is expected to stop at -1.
    const float most = std::numeric_limits<float>::max();
    const struct {
        JobStatus status;
        float timer, passed;
        JobStatus after;
        float timerAfter;
    } cases[] = {
        {JobStatus::WaitingForComplete, 30, 31, JobStatus::Complete, -1},  // past the time plus a second
        {JobStatus::WaitingForComplete, 30, 30, JobStatus::Complete, 0},   // exactly to 0
        {JobStatus::WaitingForComplete, 600, most, JobStatus::Complete, -1},
        {JobStatus::WaitingForComplete, 30, 10, JobStatus::WaitingForComplete, 20},
        {JobStatus::IncompleteProducts, 30, 40, JobStatus::IncompleteProducts, 30},
        {JobStatus::Complete, 0, 40, JobStatus::Complete, 0},
    };
    for (const auto& c : cases) {
        // A fresh recorder for each row keeps notices of earlier rows out of its count.
        testing_support::NoticeRecorder<ActiveJobDatabox*> changes(ActiveJobDatabox::StatusChanged);
        ActiveJobDatabox job = Job(c.status, c.timer);
        job.RegisterTimePassed(c.passed);
        EXPECT_EQ(job.Status, c.after) << c.timer << " - " << c.passed;
        EXPECT_FLOAT_EQ(job.Timer, c.timerAfter) << c.timer << " - " << c.passed;
        // Reaching Complete sends one notice; a row whose status stays the same sends none.
        EXPECT_EQ(changes.count(), c.after != c.status ? 1 : 0);
    }
}

TEST(JobRecord, TheRaiseAddsATenthInWholeCents) {
    EXPECT_FLOAT_EQ(Job(JobStatus::Complete, 0, 20).GetIncome(true), 22.f);
    // A tenth more than 10.05 is 11.055, which rounds up to 11.06.
    EXPECT_FLOAT_EQ(Job(JobStatus::Complete, 0, 10.05f).GetIncome(true), 11.06f);
    EXPECT_FLOAT_EQ(Job(JobStatus::Complete, 0, 15).GetIncome(false), 15.f);
    // The income is rounded to cents without the raise too.
    EXPECT_FLOAT_EQ(Job(JobStatus::Complete, 0, 18.7512f).GetIncome(false), 18.75f);
}

TEST(JobRules, ThePriceRangeRunsFromTheHighestShelfPriceToTwoFourOrSixTimesIt) {
    const auto catalogue = Parts(10, 1.5f);
    const ProductData* part = catalogue->GetProductData(900);
    ASSERT_NE(part, nullptr);
    EXPECT_FLOAT_EQ(JobsManager::GetMinJobPriceForProduct(part), 15.f);
    const struct {
        JobDifficulty difficulty;
        // Premium starts halfway between the lowest and highest price: (15 + 30) / 2 = 22.5, (15 +
        // 60) / 2 = 37.5 and (15 + 90) / 2 = 52.5.
        float max, premiumStart;
    } cases[] = {
        {JobDifficulty::Easy, 30, 22.5f}, {JobDifficulty::Medium, 60, 37.5f}, {JobDifficulty::Hard, 90, 52.5f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(JobsManager::GetMaxJobPriceForProduct(part, c.difficulty), c.max);
        EXPECT_FLOAT_EQ(JobsManager::GetJobPricePremiumStart(part, c.difficulty), c.premiumStart);
    }
    // A value outside the three difficulties must throw instead of yielding some margin.
    EXPECT_THROW(JobsManager::GetMaxMarginPerDifficulty(static_cast<JobDifficulty>(3)), std::out_of_range);
}

TEST(JobRules, DifficultyDrawsAndRepairTimesReachTheEndsOfTheirRanges) {
    const struct {
        // A quarter of the draws are easy, half medium and a quarter hard. A draw exactly on a
        // border belongs to the harder side, and 1 itself is a valid draw.
        float r;
        JobDifficulty difficulty;
    } draws[] = {{0.f, JobDifficulty::Easy},       {0.2499f, JobDifficulty::Easy}, {0.25f, JobDifficulty::Medium},
                 {0.7499f, JobDifficulty::Medium}, {0.75f, JobDifficulty::Hard},   {1.f, JobDifficulty::Hard}};
    for (const auto& d : draws) EXPECT_EQ(JobsManager::DifficultyFor(d.r), d.difficulty) << d.r;

    const struct {
        JobDifficulty difficulty;
        float low, high;
    } ranges[] = {{JobDifficulty::Easy, 2, 6}, {JobDifficulty::Medium, 6, 10}, {JobDifficulty::Hard, 10, 14}};
    for (const auto& r : ranges) {
        EXPECT_FLOAT_EQ(JobsManager::DurationFor(r.difficulty, 0.f), r.low);
        EXPECT_FLOAT_EQ(JobsManager::DurationFor(r.difficulty, 1.f), r.high);
        // The draw is random, so it is sampled repeatedly; both ends of the range are allowed
        // results.
        for (int i = 0; i < 50; ++i) {
            const float minutes = JobsManager::GetRandomDurationForJob(r.difficulty);
            EXPECT_GE(minutes, r.low);
            EXPECT_LE(minutes, r.high);
        }
    }
}

TEST(JobTexts, CountdownsShowWholeMinutesAndSecondsNeverBelowZero) {
    const struct {
        // Fractions are cut, not rounded: 245.7 becomes 245 seconds, 4 minutes and 5, and 59.99
        // stays at 00:59. The -1 a finished clock can hold shows as 00:00.
        float seconds;
        const char* shown;
    } cases[] = {{245.7f, "04:05"}, {0.f, "00:00"}, {-1.f, "00:00"}, {59.99f, "00:59"}, {840.f, "14:00"}};
    for (const auto& c : cases) EXPECT_EQ(ClientWaitForJobCompleteTimer::Countdown(c.seconds), c.shown) << c.seconds;
}

TEST(JobTexts, TheOfferCostsPremiumOnlyAboveTheMiddleOfItsRange) {
    // An easy part whose highest shelf price is 15: the range 15 to 30, the middle 22.5.
    const struct {
        // The cost grows evenly from 0 at the middle to 5 at the top, to the nearest whole: 26
        // lies 3.5 / 7.5 of the way, which gives 2.33 and so 2.
        float price;
        int premium;
    } cases[] = {{18.75f, 0}, {22.5f, 0}, {23, 0}, {24, 1}, {26, 2}, {27, 3}, {28.5f, 4}, {30, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(JobNegotiationsScreen::PremiumCostFor(c.price, 15, 22.5f, 30), c.premium) << c.price;
}

TEST(JobTexts, ASpeedUpCostsAPremiumForEveryStartedHalfMinute) {
    const struct {
        // The cost is the number of full half minutes left plus one: 600 / 30 + 1 = 21. Exactly 30
        // seconds therefore costs 2, and even a clock at 0 costs 1.
        float timer;
        int premium;
    } cases[] = {{600, 21}, {29.9f, 1}, {30, 2}, {0, 1}};
    for (const auto& c : cases) EXPECT_EQ(JobDetailsScreen::RequiredPremiumFor(c.timer), c.premium) << c.timer;
}
