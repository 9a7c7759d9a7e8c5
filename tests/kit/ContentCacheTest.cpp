// The content cache against the loopback server: what is fetched, refreshed, kept and
// pruned, and what a damaged cache file gives.
#include <fstream>
#include <iterator>

#include "KitFixture.h"
#include "engine/net/BinarySerializer.h"
#include "engine/platform/Platform.h"
#include "kit/Content/ContentManager.h"

using namespace pivra;
using namespace pivra::Content;
using Config::ContentEntry;
using Config::ContentType;

namespace {

// Starts content managers on a prepared cache file and a content list, and checks the assets in
// memory, the file on disk and the requests that reached the server. Process compares each listed
// entry with its cached copy, fetches what is new or newer, and reports once when the last result
// is in. If nothing has to be fetched, the report comes inside Process itself; otherwise frames
// must run first. Tests therefore write the file before they construct a manager, and attach their
// handler before calling Process.
ContentEntry Entry(const std::string& name, ContentType type, std::int64_t filets, std::int64_t metats = 1) {
    ContentEntry e;
    e.Name = name;
    e.Type = type;
    // The server path follows from the name: the entry one.png is requested as /files/one.png.
    e.FilePath = "files/" + name;
    e.FileTimestamp = filets;
    e.MetaTimestamp = metats;
    e.Url = "https://target/" + name;
    e.Limit = 3;
    return e;
}

// Uses the downloader's own factory, so comparing with an asset from the manager covers every
// field and not just the bytes.
ContentAsset Cached(const ContentEntry& e, std::string bytes) {
    return ContentDownloader::CreateContentAsset(e, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

class ContentCache : public KitFixture {
protected:
    std::filesystem::path CacheFile() const { return engine::Platform::DataFolder() / "PivraData.dat"; }

    void WriteCacheFile(const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(CacheFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Decodes what is on disk, independently of any manager, so a test can tell a saved cache from
    // one that exists only in memory.
    std::vector<ContentAsset> CacheFileAssets() const {
        std::ifstream in(CacheFile(), std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return LocalContent::Decode(bytes);
    }

    // Runs Process and the frames until the manager reports; tells whether the report
    // came inside Process.
    struct Run {
        int reports = 0;
        bool insideProcess = false;
    };
    Run Process(ContentManager& manager) {
        Run run;
        // Attached before Process, because a report made inside that call would otherwise be
        // missed.
        manager.OnContentDownloaded.Add([&run] { ++run.reports; });
        manager.Process();
        // Read before the first frame runs, so it is true only for a report made during the call.
        run.insideProcess = run.reports == 1;
        FramesUntil([&] { return run.reports > 0; });
        for (int i = 0; i < 5; ++i) scene.Tick(1.f / 60);  // nothing more may come
        EXPECT_TRUE(manager.IsReady());
        return run;
    }

    std::vector<ContentAsset> Assets(const ContentManager& m) const { return m.GetAllAssets(); }
};

TEST_F(ContentCache, WithoutAContentListTheCacheIsEmptiedAtOnce) {
    WriteCacheFile(LocalContent::Encode({Cached(Entry("a", ContentType::Image, 1), "old")}));
    ContentManager manager(std::nullopt);
    const Run run = Process(manager);
    EXPECT_TRUE(run.insideProcess);
    EXPECT_EQ(run.reports, 1);
    EXPECT_TRUE(Assets(manager).empty());
    // The file has to be emptied as well, or the old asset would be loaded again at the next
    // start.
    EXPECT_TRUE(CacheFileAssets().empty());
}

TEST_F(ContentCache, CurrentItemsAreKeptAndNewDetailsTakenWithoutARequest) {
    const ContentEntry current = Entry("current", ContentType::Image, 5, 5);
    ContentEntry details = Entry("details", ContentType::Image, 5, 5);
    const ContentEntry gone = Entry("gone", ContentType::Image, 1);
    WriteCacheFile(LocalContent::Encode({Cached(gone, "g"), Cached(current, "c"), Cached(details, "d")}));
    // Dated back an hour, so that a write during the test is clearly later even where file times
    // are coarse.
    std::filesystem::last_write_time(CacheFile(),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    // Read back from the file instead of being computed, since the file system may round the time
    // it was given.
    const auto before = std::filesystem::last_write_time(CacheFile());

    // Only the details are newer: the meta timestamp goes from 5 to 6 while the file timestamp
    // stays at 5. The address and limit are therefore replaced, and the cached bytes are kept
    // without a request.
    details.MetaTimestamp = 6;
    details.Url = "https://target/new";
    details.Limit = 9;
    ContentManager manager(std::vector<ContentEntry>{current, details});
    const Run run = Process(manager);
    EXPECT_TRUE(run.insideProcess);
    EXPECT_EQ(server.TotalHits(), 0);
    const auto assets = Assets(manager);
    // Three assets were cached, and gone is no longer listed, so it is dropped.
    ASSERT_EQ(assets.size(), 2u);
    EXPECT_EQ(assets[0], Cached(current, "c"));
    EXPECT_EQ(assets[1].TargetUrl, "https://target/new");
    EXPECT_EQ(assets[1].ShowLimit, 9);
    EXPECT_EQ(assets[1].MetaTimestamp, 6);
    EXPECT_EQ(assets[1].Bytes, Bytes("d"));
    EXPECT_EQ(CacheFileAssets(), assets);
    EXPECT_GT(std::filesystem::last_write_time(CacheFile()), before);  // the pruning step writes it
}

TEST_F(ContentCache, ANewerFileIsFetchedAndAFailedFetchKeepsTheOldCopy) {
    const ContentEntry old1 = Entry("one.png", ContentType::Image, 1);
    const ContentEntry old2 = Entry("two.png", ContentType::Image, 1);
    WriteCacheFile(LocalContent::Encode({Cached(old1, "old one"), Cached(old2, "old two")}));
    server.Serve("/files/one.png", {200, "new one"});
    server.Serve("/files/two.png", {404});
    ContentEntry new1 = Entry("one.png", ContentType::Image, 2, 4);
    new1.Limit = 8;
    ContentManager manager(std::vector<ContentEntry>{new1, Entry("two.png", ContentType::Image, 2)});
    const Run run = Process(manager);
    EXPECT_FALSE(run.insideProcess);
    EXPECT_EQ(run.reports, 1);
    EXPECT_GE(LineOf("Downloading 2"), 0);
    EXPECT_GE(LineOf("Failed while downloading file"), 0);
    const auto assets = Assets(manager);
    ASSERT_EQ(assets.size(), 2u);
    // The new copy has the entry's newer timestamps and limit along with the new bytes.
    EXPECT_EQ(assets[0], Cached(new1, "new one"));
    // The old copy also keeps its old file timestamp of 1. Against the listed 2 it still counts as
    // outdated, so a later start can try the fetch again.
    EXPECT_EQ(assets[1], Cached(old2, "old two"));
    EXPECT_EQ(CacheFileAssets(), assets);
}

TEST_F(ContentCache, VideosAreCachedWithoutBytesAndWithoutARequest) {
    ContentManager manager(std::vector<ContentEntry>{Entry("crosspromo_a", ContentType::Video, 1),
                                                     Entry("crosspromo_b", ContentType::Video, 1)});
    const Run run = Process(manager);
    EXPECT_TRUE(run.insideProcess);
    EXPECT_EQ(server.TotalHits(), 0);
    const auto assets = Assets(manager);
    ASSERT_EQ(assets.size(), 2u);
    // A video has no bytes value at all, which is different from an empty file.
    EXPECT_FALSE(assets[0].Bytes.has_value());
    EXPECT_EQ(assets[1].Id, "crosspromo_b");
}

TEST_F(ContentCache, OneOfThreeFailingEndsWithTheThirdResultAndOthersResultsAreIgnored) {
    server.Serve("/files/a", {200, "A"});
    server.Serve("/files/b", {500});
    server.Serve("/files/c", {200, "C", 300});
    ContentManager manager(std::vector<ContentEntry>{Entry("a", ContentType::Image, 1), Entry("b", ContentType::Gif, 1),
                                                     Entry("c", ContentType::Image, 1)});
    int reports = 0;
    manager.OnContentDownloaded.Add([&] { ++reports; });
    manager.Process();
    ASSERT_TRUE(FramesUntil([&] { return server.Hits("/files/a") == 1 && server.Hits("/files/b") == 1; }));
    // Results of requests this cache never made: neither saved nor counted.
    auto* downloader = Pivra::DataDownloader();
    // These three arrive while c is still outstanding. If they counted as answers, the expected
    // number of results would be reached without c and the report would come too early.
    downloader->OnDataDownloadCompleted.Raise({"_pivra_config", Bytes("{}"), true});
    downloader->OnDataDownloadCompleted.Raise({"unknown", std::nullopt, false});
    downloader->OnDataDownloadCompleted.Raise({"", Bytes("x"), true});
    ASSERT_TRUE(FramesUntil([&] { return reports > 0; }));
    EXPECT_EQ(server.Hits("/files/c"), 1);
    for (int i = 0; i < 5; ++i) scene.Tick(1.f / 60);
    EXPECT_EQ(reports, 1);
    const auto assets = Assets(manager);
    // b failed and had no earlier copy to fall back on, so it leaves no entry and c moves up to
    // index 1.
    ASSERT_EQ(assets.size(), 2u);
    EXPECT_EQ(assets[0].Bytes, Bytes("A"));
    EXPECT_EQ(assets[1].Bytes, Bytes("C"));
}

TEST_F(ContentCache, ATimedOutOrOversizedFileCountsAsFailed) {
    PivraSettings::SetRequestTimeoutSeconds(0.3f);
    // The body "too large" has 9 bytes and breaks this limit, while the single byte of slow stays
    // within it and can fail only on time.
    PivraSettings::SetMaxContentBytes(4);
    server.Serve("/files/slow", {200, "S", 3000});
    server.Serve("/files/big", {200, "too large"});
    ContentManager manager(
        std::vector<ContentEntry>{Entry("slow", ContentType::Image, 1), Entry("big", ContentType::Image, 1)});
    const Run run = Process(manager);
    // Failed fetches count towards the end as well. Without that, a manager whose files all fail
    // would never report.
    EXPECT_EQ(run.reports, 1);
    EXPECT_TRUE(Assets(manager).empty());
    EXPECT_GE(LineOf("timed out"), 0);
    EXPECT_GE(LineOf("larger than 4 bytes"), 0);
}

// The silence limit is not a limit on the whole transfer: a file that keeps coming at a
// slow rate is cached, however much longer than the limit it takes.
TEST_F(ContentCache, AFileOnASlowLineIsCachedNotCutAndFetchedAgain) {
    // Each pause of 0.12 s stays well within this limit, but the 16 bytes together take 16 x 0.12
    // = 1.92 s. A limit on the whole transfer would cut the file off after about four bytes.
    PivraSettings::SetRequestTimeoutSeconds(0.5f);
    TestHttpServer::Route slow{200, std::string(16, 'v')};
    slow.chunkBytes = 1;
    slow.chunkDelayMs = 120;  // about 2 s for the file, never half a second without a byte
    server.Serve("/files/slow", slow);
    ContentManager manager(std::vector<ContentEntry>{Entry("slow", ContentType::Image, 1)});
    const Run run = Process(manager);
    EXPECT_EQ(run.reports, 1);
    const auto assets = Assets(manager);
    ASSERT_EQ(assets.size(), 1u);
    EXPECT_EQ(assets[0].Bytes, Bytes(std::string(16, 'v')));
    // A single hit shows that the first request delivered the file and no retry was needed.
    EXPECT_EQ(server.Hits("/files/slow"), 1);
}

TEST_F(ContentCache, ACacheFileThatDoesNotReadGivesAnEmptyCache) {
    const auto good = LocalContent::Encode(
        {Cached(Entry("a", ContentType::Image, 1), "bytes"), Cached(Entry("b", ContentType::Video, 1), "")});
    {
        WriteCacheFile(good);
        log.Clear();
        // Constructing the object is what reads the file, so no manager is needed here.
        const LocalContent local;
        EXPECT_EQ(local.Assets().size(), 2u);
        EXPECT_GE(LineOf("Loaded 2 assets from " + CacheFile().string()), 0);
        // Seven lines an item.
        const int first = LineOf("Asset id: a");
        // An assertion that stops the test, because the loop below uses this position as an index
        // into the log.
        ASSERT_GE(first, 0);
        const char* lines[] = {"Asset type: Image",  "Asset file path: files/a",           "Asset bytes count: 5",
                               "Asset timestamp: 1", "Asset target url: https://target/a", "Asset show limit: 3",
                               "Asset id: b"};
        // The seventh text is the id line of the next asset, so the loop also proves that nothing
        // else is logged between the two items.
        for (int i = 0; i < 7; ++i)
            EXPECT_NE(log.Lines()[static_cast<size_t>(first + 1 + i)].text.find(lines[i]), std::string::npos)
                << lines[i];
    }
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        // There are two kinds of failure: bytes that cannot be decoded at all, and bytes that
        // decode well but do not hold a list of assets of the expected shape.
        const char* line;
    };
    const Case cases[] = {
        {"truncated",
         {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)},
         "Couldn't deserialize local content: "},
        {"empty", {}, "Couldn't deserialize local content: "},
        {"garbage", Bytes("not a cache file at all"), "Couldn't deserialize local content: "},
        {"another object", engine::net::BinarySerializer::ToBytes(engine::net::BinaryValue::Text("x")),
         "Couldn't load assets from "},
        {"records of another kind",
         engine::net::BinarySerializer::ToBytes(engine::net::BinaryValue::List(
             {engine::net::BinaryValue::Record("ContentAsset", {engine::net::BinaryValue::Int32(1)})})),
         "Couldn't load assets from "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteCacheFile(c.bytes);
        // Clears what the case before has logged, so that position 0 below means the first line of
        // this load.
        log.Clear();
        const LocalContent local;
        EXPECT_TRUE(local.Assets().empty());
        EXPECT_EQ(LineOf(c.line), 0);
        EXPECT_FALSE(std::filesystem::exists(CacheFile())) << "dropped, so the next start does not read it again";
    }
    // The next save replaces the damaged file.
    ContentManager manager(std::vector<ContentEntry>{Entry("v", ContentType::Video, 1)});
    Process(manager);
    EXPECT_EQ(CacheFileAssets().size(), 1u);
}

TEST_F(ContentCache, AFileThatCannotBeWrittenIsReportedAndTheCacheStillWorks) {
    // A folder with something in it takes the cache file's name. It cannot be opened for writing,
    // and a plain remove does not delete it either.
    std::filesystem::create_directories(CacheFile() / "in-the-way");
    ContentManager manager(std::vector<ContentEntry>{Entry("v", ContentType::Video, 1)});
    const Run run = Process(manager);
    EXPECT_EQ(run.reports, 1);
    EXPECT_GE(LineOf("Couldn't save local content: "), 0);
    // The assets are held in memory, so a failed save costs only the copy for the next start.
    EXPECT_EQ(Assets(manager).size(), 1u);
    ContentAsset asset;
    EXPECT_TRUE(manager.GetAsset("v", asset));
    EXPECT_FALSE(manager.GetAsset("w", asset));
    EXPECT_GE(LineOf("Couldn't find an asset: w"), 0);
    // The successful lookup of v had filled this object. A failed lookup sets it back to an empty
    // asset, so the caller does not go on with the one found before.
    EXPECT_EQ(asset, ContentAsset{});
}

}  // namespace
