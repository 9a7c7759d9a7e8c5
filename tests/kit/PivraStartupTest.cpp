// The kit's start-up as the ad glue drives it: the configuration from the server, its
// backup, and what the facade builds and reports on each path.
#include <optional>

#include "KitFixture.h"
#include "engine/platform/Preferences.h"
#include "kit/Ads/PivraAdsManager.h"
#include "kit/Config/ConfigurationBackup.h"

using namespace pivra;

namespace {

// The ids are sent as strings. The network applovin_maxsdk stands under two types and the type
// interstitial under two networks, so the lists built from this text must hold each id once. There
// is no content list, which lets the whole start-up finish without a fetch.
const char* kGoodConfig = R"({
  "app_id": "server-side-id",
  "config_ts": "100", "adn_ts": "101", "cdn_ts": "102", "meta_ts": "103",
  "networks": [
    {"network_id": "1", "type_id": "1", "network_iid": "unityads", "type_iid": "interstitial", "weight": "0.5"},
    {"network_id": "2", "type_id": "1", "network_iid": "applovin_maxsdk", "type_iid": "interstitial", "weight": "0.5"},
    {"network_id": "2", "type_id": "2", "network_iid": "applovin_maxsdk", "type_iid": "video", "weight": "1"}
  ],
  "meta": [{"key": "checkouts_for_interstitial", "value": "7"}, {"key": "show_type", "value": "2"}]
})";

// Valid but different from kGoodConfig: its metadata key "from", which kGoodConfig lacks, shows
// which of the two documents the kit ended up using.
const char* kOtherGoodConfig = R"({"app_id": "x", "config_ts": "1", "adn_ts": "1", "cdn_ts": "1", "meta_ts": "1",
  "networks": [], "meta": [{"key": "from", "value": "backup"}]})";

class PivraStartup : public KitFixture {
protected:
    // Starts the kit as the game does and waits for its one report.
    std::optional<bool> Start(bool debugMode = false, const std::string& key = kAppKey) {
        // Empty means that no report came, which the tests must tell apart from a report of false.
        std::optional<bool> result;
        auto token = Pivra::OnInitializationCompleted.Subscribe([&](bool success) {
            result = success;
            // The count of log lines at the moment of the report: a line with index i was written
            // before it exactly when this count is greater than i.
            reportedAtLine = static_cast<int>(log.Lines().size());
        });
        Pivra::Initialize(key, debugMode);
        FramesUntil([&] { return result.has_value(); });
        // The handler writes to a local of this function, so its subscription has to end before
        // the return.
        token.Reset();
        return result;
    }

    int reportedAtLine = -1;
};

TEST_F(PivraStartup, WithoutAConfigurationTheAdsStartOnTheirDefaultsAndTheReportIsFalse) {
    ServeConfig("", 404);
    EXPECT_EQ(Pivra::AppKey(), std::string());  // before any result
    const auto result = Start();
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(*result);
    EXPECT_FALSE(Pivra::Initialized());
    EXPECT_FALSE(Pivra::AppKey().has_value());
    EXPECT_FALSE(Pivra::HasMetadataKey("checkouts_for_interstitial"));
    EXPECT_EQ(Pivra::GetMetadataValue<int>("show_type", 3), 3);
    EXPECT_FALSE(Pivra::IsAdTypeSupported("interstitial"));
    EXPECT_EQ(Pivra::NextAdNetworkForType("interstitial"), (Pivra::SupportedAdsNetwork{-1, ""}));
    EXPECT_EQ(Pivra::GetPromoData(), nullptr);
    EXPECT_GE(LineOf("Couldn't access CrossPromoManager, probably Pivra is not initialized!"), 0);
    EXPECT_FALSE(Ads::PivraAdsManager::Initialized());

    // In order: the failed request, the backup tried, the default path, the ads started,
    // and only then the report.
    const int error = LineOf("error occurred while downloading: ");
    // Each search begins at the line found before it. An absent line gives -1, which the strict
    // comparisons below turn into a failure: with backup at -1, backup > error cannot hold once
    // error is 0 or more.
    const int backup = LineOf("Couldn't download config file, trying to reach a backup", error);
    const int fallback = LineOf("couldn't download any config. default behaviour is enabled.", backup);
    const int ads = LineOf("pivra plugin is not initialized! Call Pivra.Initialize first.", fallback);
    EXPECT_GE(error, 0);
    EXPECT_GT(backup, error);
    EXPECT_GT(fallback, backup);
    EXPECT_GT(ads, fallback);
    // If the ads line has index 7, the count taken by the handler must be 8 or more.
    EXPECT_GT(reportedAtLine, ads);
}

TEST_F(PivraStartup, AParsedConfigurationBuildsTheKitReportsInOrderAndBecomesTheBackup) {
    ServeConfig(kGoodConfig);
    std::vector<std::string> order;
    auto content = Pivra::OnContentDownloaded.Subscribe([&] { order.push_back("content"); });
    auto promo = Pivra::OnCrossPromoReady.Subscribe([&] { order.push_back("crosspromo"); });
    // Reads Initialized() inside the handler, so the entry proves that the kit already counted as
    // initialized when it reported, not just afterwards.
    auto done = Pivra::OnInitializationCompleted.Subscribe(
        [&](bool) { order.push_back(Pivra::Initialized() ? "completed, initialized" : "completed"); });
    const auto ready = log.Lines().size();
    const auto result = Start();
    content.Reset();
    promo.Reset();
    done.Reset();

    ASSERT_EQ(result, true);
    EXPECT_TRUE(Pivra::Initialized());
    EXPECT_TRUE(Ads::PivraAdsManager::Initialized());
    EXPECT_GE(LineOf("PivraAdsManagers successfully initialized"), 0);
    // Without content nothing is fetched: every notice comes inside the start-up.
    EXPECT_EQ(order, (std::vector<std::string>{"content", "crosspromo", "completed, initialized"}));
    EXPECT_TRUE(Pivra::IsContentManagerReady());
    // The ready notice for the cross promotion came, yet there is nothing to promote: the notice
    // alone does not mean that a promotion can be shown.
    EXPECT_FALSE(Pivra::CrossPromoInitialized());

    // The record is logged indented, without the application key it carries.
    const int record = LineOf("\"config_ts\": \"100\"", static_cast<int>(ready));
    ASSERT_GE(record, 0);
    EXPECT_NE(log.Lines()[static_cast<size_t>(record)].text.find("\n    \"adn_ts\""), std::string::npos);
    EXPECT_EQ(LineOf("app_id"), -1);
    EXPECT_EQ(LineOf("server-side-id"), -1);
    EXPECT_GT(LineOf("successfully initialized", record), record);

    // The key the server sent, whatever key was asked for.
    EXPECT_EQ(Pivra::AppKey(), std::string("server-side-id"));
    // The backup holds the server's text character for character, application key included, not a
    // rewritten form of the parsed record.
    EXPECT_EQ(Config::ConfigurationBackup::GetLastSavedConfig(), kGoodConfig);

    EXPECT_EQ(Pivra::SupportedAdsTypes(), (std::vector<Pivra::SupportedAdsType>{{1, "interstitial"}, {2, "video"}}));
    EXPECT_EQ(Pivra::SupportedAdsNetworks(),
              (std::vector<Pivra::SupportedAdsNetwork>{{1, "unityads"}, {2, "applovin_maxsdk"}}));
    EXPECT_TRUE(Pivra::IsAdNetworkSupported("unityads"));
    EXPECT_FALSE(Pivra::IsAdTypeSupported("Interstitial"));
    EXPECT_EQ(Pivra::GetSupportedAdsNetworksForType("video"),
              (std::vector<Pivra::SupportedAdsNetwork>{{2, "applovin_maxsdk"}}));
    EXPECT_FALSE(Pivra::GetSupportedAdsNetworksForType("banner").has_value());
    EXPECT_GE(LineOf("couldn't find ad type by name: banner"), 0);
}

TEST_F(PivraStartup, ContentToFetchReportsAfterTheStartUpAndFeedsTheCrossPromotion) {
    ServeConfig(R"({"app_id": "a", "config_ts": "1", "adn_ts": "1", "cdn_ts": "1", "meta_ts": "1", "networks": [],
      "content": [{"name": "crosspromo_game", "type": "video", "file": "v/game.mp4", "limit": "2", "url": "https://store/game",
                   "metats": "1", "filets": "1"},
                  {"name": "crosspromostatic_game", "type": "image", "file": "img/game frame.bin", "filets": "1"}]})");
    // The path has a space in it, so the request has to survive URL encoding. The last number is a
    // delay in milliseconds, which keeps the download going beyond the start-up report.
    server.Serve("/img/game frame.bin", {200, "not really a picture", 100});
    std::vector<std::string> order;
    auto content = Pivra::OnContentDownloaded.Subscribe([&] { order.push_back("content"); });
    auto promo = Pivra::OnCrossPromoReady.Subscribe([&] { order.push_back("crosspromo"); });
    auto done = Pivra::OnInitializationCompleted.Subscribe([&](bool) { order.push_back("completed"); });
    Pivra::Initialize(kAppKey, false);
    // Start() would return at the first report, before the content is there, so this test waits
    // for the three notices itself.
    FramesUntil([&] { return order.size() == 3; });
    content.Reset();
    promo.Reset();
    done.Reset();

    EXPECT_EQ(order, (std::vector<std::string>{"completed", "content", "crosspromo"}));
    EXPECT_EQ(server.Hits("/img/game frame.bin"), 1);
    EXPECT_TRUE(Pivra::CrossPromoInitialized());
    Content::ContentAsset frame;
    ASSERT_TRUE(Pivra::GetAsset("crosspromostatic_game", frame));
    EXPECT_EQ(frame.Bytes->size(), 20u);
    const auto data = Pivra::GetPromoData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->PrefId(), "crosspromo_game");
    EXPECT_EQ(data->StaticFrame, nullptr);  // the bytes are no picture
    EXPECT_EQ(data->ShowCounter(), 1);
    Pivra::CrossPromoAdClicked(data);
    EXPECT_EQ(data->ShowCounter(), 0);
}

// Runs seven kinds of failure twice each, with and without a stored backup, so 14 starts in all.
// Whatever the failure, the outcome depends on the backup alone.
TEST_F(PivraStartup, EveryFailedOrRefusedDownloadFallsBackToTheBackupAndLeavesItAsItWas) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        int delayMs;
        // Stops the server before the start, so that the address is known but nothing answers
        // there; status and body then play no part.
        bool stopServer;
    };
    // The time-out and the oversized document both carry kGoodConfig, so accepting either would
    // show up as a success without the backup's metadata. Leading spaces are legal JSON, and 300 *
    // 1024 of them make 307200 bytes, so it is the size that has to get the last one refused.
    const Case cases[] = {
        {"not found", 404, "", 0, false},
        {"network error", 200, "", 0, true},
        {"time-out", 200, kGoodConfig, 3000, false},
        {"a captive portal's page", 200, "<html><body>Please log in</body></html>", 0, false},
        {"a document the parser refuses", 200, R"({"config_ts": "abc", "adn_ts": "1", "cdn_ts": "1", "meta_ts": "1"})",
         0, false},
        {"a list, not a document", 200, "[1, 2, 3]", 0, false},
        {"a document too large", 200, std::string(300 * 1024, ' ') + kGoodConfig, 0, false},
    };
    for (const bool backupStored : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (backupStored ? ", backup stored" : ", no backup"));
            // The framework has already called SetUp once and will call TearDown at the end, so
            // each round first takes down the current state and then sets up a new one, which
            // keeps the pairs balanced.
            TearDown();
            SetUp();
            // A server for this round alone, because one case stops it. Its address and the short
            // time-out are set after SetUp, so nothing done there can replace them.
            TestHttpServer local;
            PivraSettings::SetServerAddress(local.Url(""));
            PivraSettings::SetRequestTimeoutSeconds(0.5f);
            local.Serve(std::string("/") + kAppKey + "/config.json", {c.status, c.body, c.delayMs});
            if (c.stopServer) local.Stop();
            if (backupStored) Config::ConfigurationBackup::SubmitConfig(kOtherGoodConfig);
            log.Clear();

            const auto result = Start();
            ASSERT_TRUE(result.has_value());
            // The report says whether a configuration was parsed, not where it came from: a start
            // from the backup counts as a success.
            EXPECT_EQ(*result, backupStored);
            EXPECT_EQ(Pivra::Initialized(), backupStored);
            EXPECT_EQ(Pivra::GetMetadataValueRaw("from"),
                      backupStored ? std::optional<std::string>("backup") : std::nullopt);
            // A refused body must not replace the stored text, or one bad answer would destroy the
            // last good configuration.
            EXPECT_EQ(Config::ConfigurationBackup::GetLastSavedConfig(), backupStored ? kOtherGoodConfig : "");
        }
    }
}

TEST_F(PivraStartup, ABackupThatDoesNotParseGivesTheDefaultPath) {
    ServeConfig("", 500);
    // Valid JSON with three of the four timestamps absent, so reading it succeeds and parsing the
    // timestamps fails.
    Config::ConfigurationBackup::SubmitConfig(R"({"config_ts": "1"})");
    // An optional without a value is not equal to false, so a report that does not come fails here
    // as well.
    EXPECT_EQ(Start(), false);
    EXPECT_GE(LineOf("timestamps parser error: "), 0);
    EXPECT_GE(LineOf("couldn't parse configuration json object!"), 0);
    EXPECT_FALSE(Pivra::HasMetadataKey("from"));
    // The partial configuration has no metadata list: a set value goes nowhere.
    Pivra::SetMetadataValue("k", "v");
    EXPECT_FALSE(Pivra::HasMetadataKey("k"));
}

TEST_F(PivraStartup, MetadataLookupsTakeTheFirstEntryAndConvertInOneFormat) {
    ServeConfig(R"({"app_id": "a", "config_ts": "1", "adn_ts": "1", "cdn_ts": "1", "meta_ts": "1", "networks": [],
      "meta": [{"key": "dup", "value": "1"}, {"key": "dup", "value": "2"}, {"key": "letters", "value": "abc"},
               {"key": "spaced", "value": "  -12 "}, {"key": "huge", "value": "99999999999"},
               {"key": "fraction", "value": "2.5"}]})");
    ASSERT_EQ(Start(), true);
    EXPECT_TRUE(Pivra::HasMetadataKey("dup"));
    EXPECT_FALSE(Pivra::HasMetadataKey("Dup"));
    // A fallback can have two causes: a missing key returns it quietly, a value that does not
    // convert returns it with a logged error.
    struct Case {
        const char* key;
        int expected;
        bool conversionError;
    };
    // The number 99999999999 exceeds the int maximum of 2147483647 and is refused, not wrapped or
    // clamped; 2.5 is refused as an int, not cut to 2; the blanks around -12 are ignored.
    for (const Case c : {Case{"dup", 1, false}, Case{"spaced", -12, false}, Case{"missing", 9, false},
                         Case{"letters", 9, true}, Case{"huge", 9, true}, Case{"fraction", 9, true}}) {
        SCOPED_TRACE(c.key);
        log.Clear();
        EXPECT_EQ(Pivra::GetMetadataValue<int>(c.key, 9), c.expected);
        EXPECT_EQ(LineOf("GetMetadataValue converting error: ") >= 0, c.conversionError);
    }
    EXPECT_DOUBLE_EQ(Pivra::GetMetadataValue<double>("fraction", 0.0), 2.5);
    EXPECT_EQ(Pivra::GetMetadataValue<std::string>("letters", ""), "abc");

    Pivra::SetMetadataValue("dup", "3");
    Pivra::SetMetadataValue("new", "4");
    EXPECT_EQ(Pivra::GetMetadataValue<int>("dup", 0), 3);
    EXPECT_EQ(Pivra::GetMetadataValue<int>("new", 0), 4);
    // Only the first of the two entries changed: dropping it would show the second.
    Pivra::SetMetadataValue("dup", "2");
    EXPECT_EQ(Pivra::GetMetadataValueRaw("dup"), "2");
}

TEST_F(PivraStartup, TheApplicationKeyNeverReachesTheLog) {
    // A failing run writes the error texts, a succeeding one the record and the address.
    for (const int status : {404, 200}) {
        SCOPED_TRACE(status);
        TearDown();
        SetUp();
        ServeConfig(std::string(R"({"app_id": ")") + kAppKey + R"(", "config_ts": "1", "adn_ts": "1",
            "cdn_ts": "1", "meta_ts": "1", "networks": [], "meta": []})",
                    status);
        const auto result = Start();
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(*result, status == 200);
        // Shows that the address line really was written, so the key's absence below is not due to
        // an empty log.
        EXPECT_GE(LineOf("Downloading from: "), 0);
        EXPECT_EQ(LineOf(kAppKey), -1);
    }
    // In debug mode the whole address stands for the key.
    TearDown();
    SetUp();
    ServeConfig("", 404);
    const std::string address = server.Url(std::string("/") + kAppKey + "/config.json");
    // The rounds above may have left hits on this path, so the check compares with the count from
    // before the start.
    const int hits = server.Hits(std::string("/") + kAppKey + "/config.json");
    ASSERT_TRUE(Start(true, address).has_value());
    EXPECT_TRUE(Pivra::DebugMode());
    EXPECT_EQ(server.Hits(std::string("/") + kAppKey + "/config.json"), hits + 1);
    EXPECT_EQ(LineOf(kAppKey), -1);
    EXPECT_EQ(LineOf(address), -1);
}

TEST_F(PivraStartup, ASecondInitializeNeitherDownloadsNorReportsAgain) {
    ServeConfig(kGoodConfig);
    int reports = 0;
    auto token = Pivra::OnInitializationCompleted.Subscribe([&](bool) { ++reports; });
    Pivra::Initialize(kAppKey, false);
    Pivra::Initialize(kAppKey, false);
    FramesUntil([&] { return reports > 0; });
    for (int i = 0; i < 30; ++i) scene.Tick(1.f / 60);
    token.Reset();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(server.Hits(std::string("/") + kAppKey + "/config.json"), 1);
}

TEST_F(PivraStartup, ProductionRequestsAreHttpsOnly) {
    // With plain http forbidden, the request has to be refused before it is sent: the server's hit
    // count stays 0. No backup is stored either, so the start fails.
    PivraSettings::SetAllowPlainHttp(false);
    ServeConfig(kGoodConfig);
    EXPECT_EQ(Start(), false);
    EXPECT_EQ(server.TotalHits(), 0);
    EXPECT_GE(LineOf("only https"), 0);
}

}  // namespace
