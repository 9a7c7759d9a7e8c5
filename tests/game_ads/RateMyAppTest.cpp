// The rating prompt at the start of a day: when it asks, how often, and what a failing
// review flow leaves behind.
#include <fstream>

#include "AdsGlueFixture.h"

using namespace game;

namespace {

class RatingPrompt : public AdsGlueFixture {
protected:
    void SetUp() override {
        AdsGlueFixture::SetUp();
        BuildScene();
        LoadSave();
        ClockTo(60);
    }
    // Days 1..last, each as the Day notice sees it; the days on which the flow was launched.
    std::vector<int> PlayDays(int last) {
        std::vector<int> launchedOn;
        for (int day = 1; day <= last; ++day) {
            Saver()->SetDayNumber(day);
            const int before = review->Launches();
            RateMyApp::Instance()->ShowRateApp();
            Frames(3);
            if (review->Launches() > before) launchedOn.push_back(day);
        }
        return launchedOn;
    }
};

TEST_F(RatingPrompt, AsksOnDaysOneThreeAndFiveAndNeverAgain) {
    EXPECT_EQ(PlayDays(12), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(Saver()->GetReviewAsks(), 3);
}

TEST_F(RatingPrompt, NotWithinTheFirstTenSeconds) {
    engine::Time::Reset();
    ClockTo(9);
    Saver()->SetDayNumber(1);
    RateMyApp::Instance()->ShowRateApp();
    Frames(3);
    EXPECT_EQ(Saver()->GetReviewAsks(), 0);
    ClockTo(11);
    Saver()->SetDayNumber(2);
    RateMyApp::Instance()->ShowRateApp();
    Frames(3);
    EXPECT_EQ(Saver()->GetReviewAsks(), 1);
    EXPECT_EQ(review->Launches(), 1);
}

TEST_F(RatingPrompt, AFailingFlowIsLoggedAndStillCounts) {
    review->SetRequestError(engine::sdk::ReviewErrorCode::ErrorRequestingFlow);
    Saver()->SetDayNumber(1);
    RateMyApp::Instance()->ShowRateApp();
    Frames(3);
    EXPECT_TRUE(log.Contains("Rate APP error: "));
    EXPECT_EQ(review->Launches(), 0);
    EXPECT_EQ(Saver()->GetReviewAsks(), 1);

    review->SetRequestError(engine::sdk::ReviewErrorCode::NoError);
    review->SetLaunchError(engine::sdk::ReviewErrorCode::ErrorLaunchingFlow);
    Saver()->SetDayNumber(3);
    RateMyApp::Instance()->ShowRateApp();
    Frames(3);
    EXPECT_TRUE(log.Contains("Rate APP error 2: "));
    EXPECT_EQ(Saver()->GetReviewAsks(), 2);
}

}  // namespace
