// Which cross-promotion video is offered, its still frame, and the counters that
// outlive the run in the preferences.
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/random/Random.h"
#include "kit/CrossPromo/CrossPromoDataParser.h"
#include "kit/CrossPromo/CrossPromoManager.h"
#include "kit/Utils/Logger.h"
#include "kit/Utils/TimeUtils.h"
#include "support/FreshGame.h"
#include "support/TempFolder.h"

using namespace pivra;
using namespace pivra::CrossPromo;
using Config::ContentType;
using Content::ContentAsset;

namespace {

// Encodes a plain grey RGBA picture as PNG bytes in memory. The stride w * 4 says the rows follow
// each other without padding, which matches how rgba is sized.
std::vector<std::uint8_t> Png(int w, int h) {
    const std::vector<std::uint8_t> rgba(static_cast<size_t>(w * h * 4), 128);
    std::vector<std::uint8_t> png;
    // The writer hands its output to the callback, which must append and not assign, since the
    // data may come in more than one piece. The lambda captures nothing, because a C function
    // pointer is expected, so png travels through ctx.
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            auto* out = static_cast<std::vector<std::uint8_t>*>(ctx);
            out->insert(out->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
        },
        &png, w, h, 4, rgba.data(), w * 4);
    return png;
}

// The timestamps default to 1 and not 0, because an asset with both at 0 gets its counter set back
// at every start-up. ValidTo keeps its default, which the manager does not treat as expired.
ContentAsset Video(const std::string& id, int limit, std::int64_t filets = 1, std::int64_t metats = 1,
                   std::string target = "https://store/app") {
    ContentAsset a;
    a.Id = id;
    a.Type = ContentType::Video;
    a.ShowLimit = limit;
    a.FileTimestamp = filets;
    a.MetaTimestamp = metats;
    a.TargetUrl = std::move(target);
    return a;
}

ContentAsset Image(const std::string& id, std::vector<std::uint8_t> bytes) {
    ContentAsset a;
    a.Id = id;
    a.Type = ContentType::Image;
    a.Bytes = std::move(bytes);
    return a;
}

class CrossPromoTest : public ::testing::Test {
protected:
    // Runs before each test, so no counter or log switch carries over from the one before. The
    // fixed seed makes draws from the shared generator repeatable.
    void SetUp() override {
        testing_support::StartFreshGame(folder.path());
        Utils::Logger::Reset();
        engine::Random::Seed(7);
    }
    // Reads the stored counter past the manager. -99 stands for "nothing stored": 0 and -1 would
    // not do, since both are real counter values here.
    int Counter(const std::string& id) const {
        return engine::Preferences::Instance().GetInt("ShowCounter_" + id, -99);
    }

    // A fresh manager fed with these assets, as one run's start-up does.
    std::unique_ptr<CrossPromoManager> Feed(const std::vector<ContentAsset>& assets) {
        auto manager = std::make_unique<CrossPromoManager>();
        int raised = 0;
        // Subscribed before feeding, because the event is raised inside FeedWithAssets. The check
        // right after the call demands exactly one raise, also when no asset is a candidate.
        manager->OnInitialized.Add([&] { ++raised; });
        manager->FeedWithAssets(assets);
        EXPECT_EQ(raised, 1);
        return manager;
    }

    testing_support::TempFolder folder;
    engine::LogCapture log;
};

// Every row gets its own manager, but all rows share one preference store, so the counters checked
// at the end are what the whole table left behind.
TEST_F(CrossPromoTest, OnlyVideosWithShowsLeftAndNotExpiredAreCandidates) {
    const std::int64_t now = Utils::TimeUtils::NowSeconds();
    ContentAsset expired = Video("crosspromo_expired", 5);
    expired.ValidTo = now - 10;
    ContentAsset future = Video("crosspromo_future", 2);
    future.ValidTo = now + 3600;
    struct Case {
        const char* name;
        std::vector<ContentAsset> assets;
        const char* picked;  // null: nothing
    };
    // In the first row the still frame is an image and "other_video" lacks the crosspromo_ prefix,
    // so neither counts. The last row mixes two refused videos with a good one, which leaves a
    // single possible pick whatever the random draw gives.
    const Case cases[] = {
        {"no video", {Image("crosspromostatic_a", Png(2, 2)), Video("other_video", 5)}, nullptr},
        {"limit 0", {Video("crosspromo_zero", 0)}, nullptr},
        {"expired", {expired}, nullptr},
        {"not a video",
         {[] {
             auto a = Video("crosspromo_gif", 5);
             a.Type = ContentType::Gif;
             return a;
         }()},
         nullptr},
        {"the one candidate", {Video("crosspromo_zero", 0), expired, future}, "crosspromo_future"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto manager = Feed(c.assets);
        // Ready is asked first because it costs nothing, while GetPromoData takes one show off the
        // picked video's counter.
        EXPECT_EQ(manager->Ready(), c.picked != nullptr);
        const auto data = manager->GetPromoData();
        if (c.picked) {
            ASSERT_NE(data, nullptr);
            EXPECT_EQ(data->PrefId(), c.picked);
        } else {
            EXPECT_EQ(data, nullptr);
        }
    }
    // Counters are stored for videos that are never offered too: the expired one keeps its full
    // limit of 5. The future one goes from 2 to 1 by its single offer.
    EXPECT_EQ(Counter("crosspromo_zero"), 0);
    EXPECT_EQ(Counter("crosspromo_expired"), 5);
    EXPECT_EQ(Counter("crosspromo_future"), 1);  // offered once
}

TEST_F(CrossPromoTest, CountersGoDownPerOfferAndStartAgainWithNewTimestamps) {
    // Limit 2 with file timestamp 10 and meta timestamp 20. These exact values are what the later
    // runs are compared with.
    const ContentAsset video = Video("crosspromo_a", 2, 10, 20);
    {
        const auto manager = Feed({video});
        ASSERT_TRUE(manager->Ready());
        EXPECT_EQ(manager->GetPromoData()->ShowCounter(), 1);
        // The selection stays for the run, also below 0.
        EXPECT_EQ(manager->GetPromoData()->ShowCounter(), 0);
        EXPECT_EQ(manager->GetPromoData()->ShowCounter(), -1);
    }
    // The timestamps are unchanged, so the stored -1 is kept and the video is no candidate,
    // although its limit still says 2.
    EXPECT_FALSE(Feed({video})->Ready());                            // next run: nothing left
    // Only the meta timestamp differs, 21 against the stored 20, and that alone refills the
    // counter. It then reads the full 2, since this run asks whether a video is ready but takes no
    // offer.
    EXPECT_TRUE(Feed({Video("crosspromo_a", 2, 10, 21)})->Ready());  // the server raised metats
    EXPECT_EQ(Counter("crosspromo_a"), 2);
    EXPECT_EQ(engine::Preferences::Instance().GetString("MetaTimestamp_crosspromo_a"), "21");

    // Without timestamps every start-up sets the counter back to the limit.
    const ContentAsset untimed = Video("crosspromo_b", 1, 0, 0);
    // With limit 1 each run goes from 1 to 0. Had the counter been kept between runs, the second
    // one would already find nothing ready.
    for (int run = 0; run < 3; ++run) {
        const auto manager = Feed({untimed});
        ASSERT_TRUE(manager->Ready());
        EXPECT_EQ(manager->GetPromoData()->ShowCounter(), 0);
    }
    // A stored timestamp that is no number reads as 0.
    engine::Preferences::Instance().SetString("FileTimestamp_crosspromo_a", "garbage");
    // The meta timestamp 21 equals the stored one, so only the unreadable file timestamp, 0
    // against 10, can cause the restart. The new limit 4 shows that the counter was refilled and
    // not read back. Building the data object is enough for this; no manager is needed.
    EXPECT_EQ(CrossPromoData(Video("crosspromo_a", 4, 10, 21)).ShowCounter(), 4);
}

TEST_F(CrossPromoTest, TheStillFrameIsTheImageOfTheSameSuffix) {
    struct Case {
        const char* name;
        ContentAsset frame;
        bool hasFrame;
    };
    // Only the first row matches in suffix, type, content and size. The others each break one
    // condition; the 5000 x 1 picture is a valid PNG that is refused for its width alone.
    const Case cases[] = {
        {"same suffix", Image("crosspromostatic_game", Png(3, 2)), true},
        {"other suffix", Image("crosspromostatic_other", Png(3, 2)), false},
        {"not a picture", Image("crosspromostatic_game", {'n', 'o'}), false},
        {"too large", Image("crosspromostatic_game", Png(5000, 1)), false},
        {"not an image",
         [] {
             auto a = Image("crosspromostatic_game", Png(3, 2));
             a.Type = ContentType::Gif;
             return a;
         }(),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same video with limit 3 is offered once per row. Without clearing, the counter would
        // reach 0 after the third row and the fourth would get no data at all.
        engine::Preferences::Instance().DeleteAll();
        const auto manager = Feed({Video("crosspromo_game", 3), c.frame});
        const auto data = manager->GetPromoData();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->StaticFrame != nullptr, c.hasFrame);
        if (c.hasFrame) {
            // Width and height differ on purpose, so swapped dimensions would show.
            EXPECT_EQ(data->StaticFrame->width, 3);
            EXPECT_EQ(data->StaticFrame->height, 2);
        }
    }
    // A missing or broken frame is no error.
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(CrossPromoTest, AClickStopsEveryVideoOfTheSameTargetUntilNewTimestamps) {
    // Two videos share target x and one has target y, so a click must reach beyond the clicked
    // video but not to every video.
    const auto manager =
        Feed({Video("crosspromo_a", 3, 1, 1, "https://store/x"), Video("crosspromo_b", 3, 1, 1, "https://store/x"),
              Video("crosspromo_c", 3, 1, 1, "https://store/y")});
    const auto data = manager->GetPromoData();
    ASSERT_NE(data, nullptr);
    manager->CrossPromoAdClicked(data);
    // Any of the three may be drawn, so the expected values follow the pick. If a is drawn, the
    // offer leaves it at 2 and the click sets a and b to 0 while c stays at 3. If c is drawn, c
    // ends at 0 and a and b stay at 3.
    const bool pickedX = data->VideoAsset.TargetUrl == "https://store/x";
    EXPECT_EQ(Counter("crosspromo_a"), pickedX ? 0 : 3);
    EXPECT_EQ(Counter("crosspromo_b"), pickedX ? 0 : 3);
    EXPECT_EQ(Counter("crosspromo_c"), pickedX ? 3 : 0);
    // The preferences stay: the next run leaves the clicked videos out.
    const auto next =
        Feed({Video("crosspromo_a", 3, 1, 1, "https://store/x"), Video("crosspromo_b", 3, 1, 1, "https://store/x")});
    // Only the two x videos are fed here, with unchanged timestamps, so this run has a candidate
    // only if the click went to y.
    EXPECT_EQ(next->Ready(), !pickedX);

    // A click without data is logged and otherwise ignored.
    manager->CrossPromoAdClicked(nullptr);
    EXPECT_EQ(log.Count("Cross Promo Data in CrossPromoAdClicked function is null"), 1);
}

TEST_F(CrossPromoTest, TheParserMakesItemsOfVideosAndDecodablePictures) {
    CrossPromoDataParser parser;
    std::vector<std::shared_ptr<CrossPromoData>> items;
    // Results come through the event during Parse, in the order of the calls, so the handler has
    // to be in place first.
    parser.OnFinishedParsing.Add([&](std::shared_ptr<CrossPromoData> item) { items.push_back(std::move(item)); });
    parser.Parse(Video("crosspromo_a", 2));
    parser.Parse(Image("crosspromostatic_a", Png(2, 2)));
    parser.Parse(Image("broken", {1, 2, 3}));
    // An asset with its default type raises no event at all, unlike the broken picture, which
    // raises one with a null item. That is why four calls give three items.
    ContentAsset unknown;
    parser.Parse(unknown);
    // Asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->PrefId(), "crosspromo_a");
    EXPECT_EQ(items[0]->StaticFrame, nullptr);
    ASSERT_NE(items[1]->StaticFrame, nullptr);
    EXPECT_EQ(items[2], nullptr);
    EXPECT_EQ(log.Count("Couldn't extract a texture from asset"), 1);
}

}  // namespace
