// Analytics, attribution and social events as the game sends them, and how the two
// consents switch each service.
#include <fstream>

#include "AdsGlueFixture.h"
#include "engine/platform/Platform.h"

using namespace game;

namespace {

// Set as the API key in SetUp, used to look up the attribution service, and searched for in the
// written files and the log by the last test.
constexpr const char* kAttributionKey = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";

// The keys are set and the save is loaded here, but analytics is not initialized: each test does
// that with the pair of consents it needs. What was sent is read back from the files that the
// local SDKs write.
class AnalyticsGlue : public AdsGlueFixture {
protected:
    void SetUp() override {
        AdsGlueFixture::SetUp();
        AdsSettings::SetAttributionApiKeys(kAttributionKey, "IPHONEKEYIPHONEKEYIPHONEKEY00000");
        BuildScene();
        LoadSave();
    }

    // The fields of each line of an SDK file with this event name.
    std::vector<nlohmann::json> Sent(const std::string& file, const std::string& event) const {
        std::vector<nlohmann::json> out;
        // If the SDK has written nothing, the file may not exist; the stream then fails to open,
        // the loop does not run and the result is empty.
        std::ifstream in(folder.path() / "sdk" / file);
        for (std::string line; std::getline(in, line);) {
            const auto j = nlohmann::json::parse(line);
            // Fields are kept in the order of writing, which the tests rely on when they compare
            // whole lists or take the last entry.
            if (j["event"] == event) out.push_back(j["fields"]);
        }
        return out;
    }
    std::vector<std::string> DesignEvents() const {
        std::vector<std::string> names;
        for (const auto& f : Sent("analytics.jsonl", "DesignEvent")) names.push_back(f["eventId"]);
        return names;
    }
    // Gives null as long as no service was created with this key, which is how a test sees that
    // nothing was started.
    engine::sdk::LocalAttribution* Attribution() const { return attribution->Find(kAttributionKey); }
};

TEST_F(AnalyticsGlue, DayAndTutorialEventNames) {
    Analytics()->Initialize(true, true);
    AnalyticsManager::ReportDayStart(1);
    AnalyticsManager::ReportDayStart(30);
    AnalyticsManager::ReportDayStart(31);
    AnalyticsManager::ReportTutorial(0);
    AnalyticsManager::ReportTutorial(45);
    AnalyticsManager::ReportCheckout(3);
    AnalyticsManager::ReportRewardedStarted(RewardedType::SPEED_UP_JOB);
    // Days up to 30 send a numbered event and the bare "DAY_"; day 31 sends only the bare one, so
    // five day events come from three calls. Tutorial steps send one event each, and a checkout
    // sends a numbered and a bare one.
    const std::vector<std::string> expected{
        "DAY_1",      "DAY_",        "DAY_30",     "DAY_",      "DAY_",
        "TUTORIAL_0", "TUTORIAL_45", "CHECKOUT_3", "CHECKOUT_", "REWARDED_SPEED_UP_JOB"};
    EXPECT_EQ(DesignEvents(), expected);
    const auto progression = Sent("analytics.jsonl", "ProgressionEvent");
    // Of all the reports above, only the checkout also sends a progression event.
    ASSERT_EQ(progression.size(), 1u);
    EXPECT_EQ(progression[0]["progression"], "CHECKOUT_3");
    EXPECT_EQ(progression[0]["status"], "Start");
}

TEST_F(AnalyticsGlue, CoarseLabels) {
    // The pairs sit on both sides of each limit: 15 is the last low value, 16 to 29 are medium,
    // and 30 is the first high one.
    const std::pair<int, const char*> cases[] = {{0, "low"},     {15, "low"},  {16, "medium"},
                                                 {29, "medium"}, {30, "high"}, {63, "high"}};
    for (const auto& [value, label] : cases) EXPECT_EQ(AnalyticsManager::GetCoarseLabel(value), label) << value;
    EXPECT_EQ(AnalyticsManager::GetCoarsVelue(16), CoarseValue::MEDIUM);
}

TEST_F(AnalyticsGlue, ConversionValuesOfAFirstRunAndTheirGate) {
    Analytics()->Initialize(true, false);
    AnalyticsManager::ReportCV(0, false);
    AnalyticsManager::ReportCV(1, false);
    const auto sent = Sent("attribution.jsonl", "UpdatePostbackConversionValue");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["conversionValue"], 0);
    EXPECT_EQ(sent[0]["coarseValue"], "low");
    EXPECT_EQ(sent[1]["conversionValue"], 1);
    EXPECT_EQ(sent[1]["coarseValue"], "low");
    EXPECT_EQ(Saver()->GetConversionValue(), 1);

    // With 5 in the save, a report of 1 must not lower it. The later report of 20 does replace it
    // and is sent with the label for 16 to 29.
    Saver()->SetConversionValue(5, false);
    AnalyticsManager::ReportCV(1, false);
    EXPECT_EQ(Saver()->GetConversionValue(), 5);
    AnalyticsManager::ReportCV(20, true);
    EXPECT_EQ(Sent("attribution.jsonl", "UpdatePostbackConversionValue").back()["coarseValue"], "medium");
    EXPECT_EQ(Saver()->GetConversionValue(), 20);
}

TEST_F(AnalyticsGlue, ConsentDoneStartsEachServiceWithItsConsent) {
    // The two consents differ on purpose, so each service shows which one it follows.
    Analytics()->Initialize(true, false);
    Frames(2);  // the social SDK completes its start-up
    EXPECT_TRUE(analytics->IsInitialized());
    EXPECT_TRUE(analytics->SubmissionEnabled());
    ASSERT_NE(Attribution(), nullptr);
    EXPECT_TRUE(Attribution()->OptedIn());
    EXPECT_EQ(Attribution()->StoreType(), engine::sdk::AppStoreType::GooglePlay);
    EXPECT_EQ(Attribution()->Connects(), 1);
    // The device identifier "imei" is opted out of even though the player has agreed to analytics.
    EXPECT_EQ(Sent("attribution.jsonl", "OptOutParams").at(0)["params"], nlohmann::json::array({"imei"}));
    EXPECT_FALSE(social->LimitEventUsage());
    EXPECT_TRUE(social->AutoLogAppEvents());
    EXPECT_FALSE(social->AdvertiserTracking());  // the advertising consent, not the analytics one
    EXPECT_EQ(social->Activations(), 1);

    // Every resume connects again and activates the app.
    engine::Platform::SendApplicationFocus(false);
    // Gaining focus after losing it counts as a resume. It adds one connect and one activation to
    // those made at the start, so both counts go from 1 to 2.
    engine::Platform::SendApplicationFocus(true);
    Frames(1);
    EXPECT_EQ(Attribution()->Connects(), 2);
    EXPECT_EQ(social->Activations(), 2);
}

TEST_F(AnalyticsGlue, ChangedConsents) {
    Analytics()->Initialize(true, true);
    Frames(2);
    // Only the advertising consent changes: tracking and the ad networks, nothing else.
    Analytics()->OnConsentsUpdate(true, false);
    EXPECT_TRUE(log.Contains("Consnet changed True False"));
    EXPECT_FALSE(social->AdvertiserTracking());
    // A consent update passes a boolean, while the start of the ads passes a string; the JSON
    // comparison tells them apart, so the expected type matters here.
    EXPECT_EQ(engineAds->MetaData("gdpr", "consent"), nlohmann::json(false));
    EXPECT_EQ(mediation->HasUserConsent(), false);
    EXPECT_EQ(Attribution()->Connects(), 1);
    EXPECT_TRUE(analytics->SubmissionEnabled());

    // Analytics withdrawn: attribution opted out and reconnected, events off, app events limited.
    Analytics()->OnConsentsUpdate(false, false);
    EXPECT_FALSE(Attribution()->OptedIn());
    // The opt-out is followed by a new connect, which raises the count from 1 to 2. The earlier
    // change of the advertising consent alone left it at 1.
    EXPECT_EQ(Attribution()->Connects(), 2);
    EXPECT_FALSE(analytics->SubmissionEnabled());
    EXPECT_TRUE(social->LimitEventUsage());
    AnalyticsManager::ReportDayStart(2);
    // The list covers the whole test, so besides the dropped day report it also shows that the
    // start and the consent changes send no design events.
    EXPECT_TRUE(DesignEvents().empty());
}

// Without the analytics consent nothing about the player reaches the attribution service
// or the social SDK: the conversion value is kept in the save, and goes out, with the
// social SDK's start, only once the consent is given.
TEST_F(AnalyticsGlue, ARefusedAnalyticsConsentSendsNothingUntilItIsGiven) {
    // The file is read again on each call, so every check sees what has been sent up to that
    // moment.
    auto conversions = [this] { return Sent("attribution.jsonl", "UpdatePostbackConversionValue"); };
    auto resume = [this] {
        engine::Platform::SendApplicationFocus(false);
        engine::Platform::SendApplicationFocus(true);
        Frames(2);
    };
    Analytics()->Initialize(false, true);
    AnalyticsManager::ReportCV(0, false);
    AnalyticsManager::ReportCV(1, false);
    Frames(2);
    // A resume connects and activates when consent is given, so it is tried here as a second way
    // by which something could slip out.
    resume();
    EXPECT_TRUE(conversions().empty());
    EXPECT_EQ(Saver()->GetConversionValue(), 1) << "kept in the save";
    EXPECT_FALSE(social->IsInitialized());
    EXPECT_EQ(social->Activations(), 0);

    // Given from the settings: the kept value goes out and the social SDK starts.
    Analytics()->OnConsentsUpdate(true, true);
    Frames(2);
    // Two values were reported without consent, 0 and then 1, but only one message goes out: the
    // save keeps the latest value, not a queue.
    ASSERT_EQ(conversions().size(), 1u);
    EXPECT_EQ(conversions()[0]["conversionValue"], 1);
    EXPECT_EQ(social->Activations(), 1);
    EXPECT_TRUE(social->AutoLogAppEvents());
    resume();
    EXPECT_EQ(social->Activations(), 2);

    // Withdrawn again: no more activations, and a new value is only kept.
    Analytics()->OnConsentsUpdate(false, true);
    resume();
    EXPECT_EQ(social->Activations(), 2);
    AnalyticsManager::ReportCV(20, true);
    // The count stays at 1 because the report of 20 reaches the save but not the service.
    EXPECT_EQ(conversions().size(), 1u);
    EXPECT_EQ(Saver()->GetConversionValue(), 20);
}

TEST_F(AnalyticsGlue, ResumesBeforeConsentAndAMissingKeyConnectNothing) {
    engine::Platform::SendApplicationFocus(true);
    EXPECT_EQ(Attribution(), nullptr);
    // The keys are emptied after the scene is built and still take effect, so they are read when
    // analytics initializes and not before.
    AdsSettings::SetAttributionApiKeys("", "");
    Analytics()->Initialize(true, true);
    EXPECT_TRUE(log.Contains("The attribution API key is empty"));
    EXPECT_EQ(AnalyticsManager::TenjinInstance(), nullptr);
    // Without a key there is no service instance, and a report must cope with that and send
    // nothing.
    AnalyticsManager::ReportCV(0, false);
    EXPECT_TRUE(Sent("attribution.jsonl", "UpdatePostbackConversionValue").empty());
    EXPECT_EQ(Saver()->GetConversionValue(), 0);
}

TEST_F(AnalyticsGlue, TheAttributionKeyIsNeverWrittenInTheClear) {
    Analytics()->Initialize(true, true);
    std::ifstream in(folder.path() / "sdk" / "attribution.jsonl");
    const std::string file((std::istreambuf_iterator<char>(in)), {});
    // A missing file would also read as an empty string, in which no key is ever found; this check
    // keeps the next one meaningful.
    EXPECT_FALSE(file.empty());
    EXPECT_EQ(file.find(kAttributionKey), std::string::npos);
    // The key must not leak through a log message either, so every captured line is searched.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(kAttributionKey), std::string::npos);
}

}  // namespace
