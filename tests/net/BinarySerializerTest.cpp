#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "support/TempFolder.h"

using testing_support::TempFolder;
#include "engine/net/BinarySerializer.h"

using namespace engine::net;

namespace {

// The shape the content cache stores: a list of records with absent texts and bytes.
BinaryValue SampleCache() {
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
        const std::span<const std::uint8_t> cut(good.data(), n);
        EXPECT_THROW(BinarySerializer::FromBytes(cut), BinaryFormatError) << "length " << n;
    }
    auto wrongMagic = good;
    wrongMagic[0] = 'X';
    EXPECT_THROW(BinarySerializer::FromBytes(wrongMagic), BinaryFormatError);
    auto wrongVersion = good;
    wrongVersion[4] = 99;
    EXPECT_THROW(BinarySerializer::FromBytes(wrongVersion), BinaryFormatError);
    // A text claiming four gigabytes in a file of a few bytes.
    const std::vector<std::uint8_t> hugeLength = {'S', 'G', 'B', 'V', 1, 5, 0xFF, 0xFF, 0xFF, 0xFF, 'a'};
    EXPECT_THROW(BinarySerializer::FromBytes(hugeLength), BinaryFormatError);
    const std::vector<std::uint8_t> unknownKind = {'S', 'G', 'B', 'V', 1, 42};
    EXPECT_THROW(BinarySerializer::FromBytes(unknownKind), BinaryFormatError);
    // Lists nested beyond the limit (each level: kind 7, count 1).
    std::vector<std::uint8_t> deep = {'S', 'G', 'B', 'V', 1};
    for (int i = 0; i < 200; ++i) deep.insert(deep.end(), {7, 1, 0, 0, 0});
    deep.push_back(0);
    EXPECT_THROW(BinarySerializer::FromBytes(deep), BinaryFormatError);

    TempFolder folder;
    EXPECT_THROW(BinarySerializer::ReadFile(folder.path() / "missing.dat"), BinaryFormatError);
    std::ofstream(folder.path() / "text.dat") << "not a cache";
    EXPECT_THROW(BinarySerializer::ReadFile(folder.path() / "text.dat"), BinaryFormatError);
}

TEST(BinarySerializer, ReadersTellAnotherShapeApart) {
    const BinaryValue value = SampleCache();
    EXPECT_THROW(value.AsRecord(), BinaryFormatError);
    EXPECT_THROW(value.AsList()[0].AsRecord("OtherAsset", 9), BinaryFormatError);
    EXPECT_THROW(value.AsList()[0].AsRecord("ContentAsset", 8), BinaryFormatError);
    EXPECT_THROW(value.AsList()[0].AsRecord().fields[1].AsInt64(), BinaryFormatError);
    EXPECT_THROW(value.AsList()[0].AsRecord().fields[3].AsBytes(), BinaryFormatError);
}

}  // namespace
