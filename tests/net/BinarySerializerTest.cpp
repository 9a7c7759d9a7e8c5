/*
 * Checks that a tree of binary values survives the trip to bytes or to a file and back, and that
 * damaged input ends in BinaryFormatError. The tests share one sample tree, which is compared
 * after reading, cut at every length and altered in its header. The other damaged inputs are built
 * by hand from the layout the tests count on: four magic bytes, a version byte, then a kind byte
 * and its payload, with lengths and counts in four bytes, lowest first. One test forks, so that
 * its memory limit binds the child alone.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <limits>

#include "support/TempFolder.h"

using testing_support::TempFolder;
#include "engine/net/BinarySerializer.h"

using namespace engine::net;

namespace {

// The shape the content cache stores: a list of records with absent texts and bytes.
BinaryValue SampleCache() {
    // Both records have nine fields, and the tests below address them by position: index 3 of the
    // first is null and index 4 the smallest Int64, while index 3 of the second holds five bytes.
    // Reordering or adding fields breaks those checks.
    return BinaryValue::List({
        BinaryValue::Record(
            "ContentAsset",
            {BinaryValue::Text("crosspromo_a"), BinaryValue::Int32(3), BinaryValue::Text("path/a.mp4"), BinaryValue(),
             BinaryValue::Int64(std::numeric_limits<std::int64_t>::min()),
             BinaryValue::Int64(std::numeric_limits<std::int64_t>::max()),
             BinaryValue::Text("https://example.com/\xC3\xA9"), BinaryValue::Int32(-7), BinaryValue::Int64(0)}),
        BinaryValue::Record("ContentAsset", {BinaryValue::Text(""), BinaryValue::Int32(1), BinaryValue(),
                                             BinaryValue::Bytes({0, 1, 2, 255, 0}), BinaryValue::Double(0.5),
                                             BinaryValue::Double(-1e300), BinaryValue::Bool(true),
                                             BinaryValue::Bool(false), BinaryValue::List({})}),
    });
}

TEST(BinarySerializer, RoundTripsEveryKindThroughBytesAndFiles) {
    const BinaryValue value = SampleCache();
    const auto bytes = BinarySerializer::ToBytes(value);
    EXPECT_EQ(BinarySerializer::FromBytes(bytes), value);

    TempFolder folder;
    const auto file = folder.path() / "PivraData.dat";
    BinarySerializer::WriteFile(file, BinaryValue::Text("older and longer content that must go"));
    // The file exists by now, so this also covers replacing content: appended bytes would leave
    // the old text in front for ReadFile to find.
    BinarySerializer::WriteFile(file, value);
    const BinaryValue back = BinarySerializer::ReadFile(file);
    EXPECT_EQ(back, value);
    const auto& fields = back.AsList().at(0).AsRecord("ContentAsset", 9);
    EXPECT_TRUE(fields[3].isNull());
    EXPECT_EQ(fields[4].AsInt64(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(back.AsList().at(1).AsRecord().fields[3].AsBytes().size(), 5u);
}

TEST(BinarySerializer, DamagedOrForeignDataFailsCleanly) {
    const auto good = BinarySerializer::ToBytes(SampleCache());
    // Every truncation of a valid file is an error, never a read past the end.
    for (size_t n = 0; n < good.size(); ++n) {
        // The span shares the whole buffer, so a reader that ran past the cut would find valid
        // bytes and succeed; the missing exception would give it away.
        const std::span<const std::uint8_t> cut(good.data(), n);
        EXPECT_THROW(BinarySerializer::FromBytes(cut), BinaryFormatError) << "length " << n;
    }
    auto wrongMagic = good;
    wrongMagic[0] = 'X';
    EXPECT_THROW(BinarySerializer::FromBytes(wrongMagic), BinaryFormatError);
    auto wrongVersion = good;
    // Index 4 is the byte behind the four magic letters; the inputs built by hand below carry 1
    // there.
    wrongVersion[4] = 99;
    EXPECT_THROW(BinarySerializer::FromBytes(wrongVersion), BinaryFormatError);
    // A text claiming four gigabytes in a file of a few bytes.
    const std::vector<std::uint8_t> hugeLength = {'S', 'G', 'B', 'V', 1, 5, 0xFF, 0xFF, 0xFF, 0xFF, 'a'};
    EXPECT_THROW(BinarySerializer::FromBytes(hugeLength), BinaryFormatError);
    const std::vector<std::uint8_t> unknownKind = {'S', 'G', 'B', 'V', 1, 42};
    EXPECT_THROW(BinarySerializer::FromBytes(unknownKind), BinaryFormatError);
    // Lists nested beyond the limit (each level: kind 7, count 1).
    std::vector<std::uint8_t> deep = {'S', 'G', 'B', 'V', 1};
    // Each pass adds five bytes that open one more list, so a reader that recursed without a limit
    // would spend stack on every level.
    for (int i = 0; i < 200; ++i) deep.insert(deep.end(), {7, 1, 0, 0, 0});
    deep.push_back(0);
    EXPECT_THROW(BinarySerializer::FromBytes(deep), BinaryFormatError);

    TempFolder folder;
    EXPECT_THROW(BinarySerializer::ReadFile(folder.path() / "missing.dat"), BinaryFormatError);
    // The unnamed stream closes at the end of this statement, so the text is on disk before
    // ReadFile opens it.
    std::ofstream(folder.path() / "text.dat") << "not a cache";
    EXPECT_THROW(BinarySerializer::ReadFile(folder.path() / "text.dat"), BinaryFormatError);
}

// A list or record that claims as many items as bytes are left, then holds none that read:
// a damaged cache file of some megabytes. Read where memory is short (a child process with
// its address space bounded), it must fail as damaged data, not ask for a gigabyte first.
TEST(BinarySerializer, ACountIsOnlyBelievedAsFarAsItsItemsRead) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs more address space than the bound leaves";
#else
    // One byte follows for each claimed item, so comparing the count with the bytes left does not
    // catch it. At 64 bytes an item, for example, reserving for all 16777216 would take 1 GiB
    // against the 256 MiB of room.
    constexpr std::uint32_t claimed = 16u << 20;
    for (const std::uint8_t kind : {std::uint8_t{7}, std::uint8_t{8}}) {
        SCOPED_TRACE(int(kind));
        std::vector<std::uint8_t> bytes = {'S', 'G', 'B', 'V', 1, kind};
        if (kind == 8) bytes.insert(bytes.end(), {1, 0, 0, 0, 'R'});  // a record's name first
        // Lowest byte first: 16777216 is 0x01000000 and goes out as 0, 0, 0, 1.
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(claimed >> (8 * i)));
        bytes.resize(bytes.size() + claimed, 0xEE);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            long pages = 0;
            // The first figure in statm is the virtual size in pages, the same quantity that
            // RLIMIT_AS bounds.
            std::ifstream("/proc/self/statm") >> pages;
            const rlim_t room =
                static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (256u << 20);
            const rlimit bound{room, room};
            ::setrlimit(RLIMIT_AS, &bound);
            // The child answers by exit code, since a gtest failure recorded in it would be lost:
            // 0 for damaged data, 1 for a read that succeeded, 2 for another exception. _exit
            // skips the exit handlers and buffers inherited from the parent.
            try {
                (void)BinarySerializer::FromBytes(bytes);
                ::_exit(1);
            } catch (const BinaryFormatError&) { ::_exit(0); } catch (...) {
                ::_exit(2);
            }
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child ended by a signal has no exit code to compare.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "2: the read ran out of memory on the claimed count";
    }
#endif
}

TEST(BinarySerializer, ReadersTellAnotherShapeApart) {
    const BinaryValue value = SampleCache();
    // Each line gets one step further: a list is no record, then the name differs, then the field
    // count, then the kind of a field. Index 1 holds an Int32, which AsInt64 does not widen.
    EXPECT_THROW(value.AsRecord(), BinaryFormatError);
    EXPECT_THROW(value.AsList()[0].AsRecord("OtherAsset", 9), BinaryFormatError);
    EXPECT_THROW(value.AsList()[0].AsRecord("ContentAsset", 8), BinaryFormatError);
    EXPECT_THROW(value.AsList()[0].AsRecord().fields[1].AsInt64(), BinaryFormatError);
    EXPECT_THROW(value.AsList()[0].AsRecord().fields[3].AsBytes(), BinaryFormatError);
}

}  // namespace
