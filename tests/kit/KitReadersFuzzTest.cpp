// Random and cut-short bytes for the two readers of outside data: the configuration
// document and the content-cache file. Neither may crash, hang or take bytes it was not
// given; each either reads or says why not.
#include <gtest/gtest.h>

#include <random>

#include "engine/core/Log.h"
#include "engine/net/BinaryValue.h"
#include "kit/Config/ConfigurationParser.h"
#include "kit/Content/LocalContent.h"
#include "kit/Utils/Logger.h"

using namespace pivra;

namespace {

// A complete document with one entry in each list, so that cuts and edits can land in every
// section. Numbers are written as strings, as the reader accepts them.
const std::string kDocument = R"({"app_id": "k", "config_ts": "1", "adn_ts": "2", "cdn_ts": "3", "meta_ts": "4",
  "networks": [{"network_id": "1", "type_id": "1", "network_iid": "n", "type_iid": "interstitial", "weight": "0.5"}],
  "content": [{"name": "crosspromo_a", "type": "video", "file": "v/a.mp4", "validto": "0", "limit": "5",
               "url": "https://x", "metats": "7", "filets": "8"}],
  "meta": [{"key": "a", "value": "b"}]})";

// Bytes that are mostly the given ones: some changed, some dropped, some repeated.
std::string Mutate(const std::string& base, std::mt19937& rng) {
    // Works on a copy, so each round starts again from the intact base and errors do not pile up.
    std::string s = base;
    const int edits = std::uniform_int_distribution<int>(1, 8)(rng);
    // The empty check matters: erasing can use up a short text, and s.size() - 1 would then wrap
    // around to a huge upper bound.
    for (int i = 0; i < edits && !s.empty(); ++i) {
        const size_t at = std::uniform_int_distribution<size_t>(0, s.size() - 1)(rng);
        switch (rng() % 4) {
            case 0: s[at] = static_cast<char>(rng()); break;
            // The length may run past the end; erase and substr both stop at the end of the
            // string. Only at has to be in range.
            case 1: s.erase(at, std::uniform_int_distribution<size_t>(1, 16)(rng)); break;
            case 2: s.insert(at, s.substr(at, std::uniform_int_distribution<size_t>(1, 32)(rng))); break;
            // Puts in characters that carry meaning in JSON, which reach deeper into a parser than
            // random bytes do. The literal holds 12 characters, and the modulus must match if it
            // is changed.
            default: s[at] = "{}[]\",:0-.e\\"[rng() % 12]; break;
        }
    }
    return s;
}

class Readers : public ::testing::Test {
protected:
    // Thousands of refused inputs would otherwise flood the output.
    void SetUp() override {
        engine::Log::SetConsole(false);
        Utils::Logger::EnableInfos = false;
        Utils::Logger::EnableErrors = false;
    }
    // The switches are static and would keep later tests in the same process silent.
    void TearDown() override { Utils::Logger::Reset(); }

    // The whole way a downloaded text goes: read, then parse.
    static void ReadAndParse(std::string_view text) {
        Config::ConfigurationJson json;
        std::string error;
        // Each input must end in one of two ways: it reads and then parses to a configuration, or
        // it is refused with a reason. A refusal with an empty error text fails.
        if (Config::ConfigurationJson::Read(text, json, error)) {
            std::shared_ptr<Config::Configuration> config;
            Config::ConfigurationParser::Parse(json, config);
            ASSERT_NE(config, nullptr);
        } else {
            ASSERT_FALSE(error.empty());
        }
    }

    // True when the bytes read as a cache.
    static bool Decodes(std::span<const std::uint8_t> bytes) {
        // Only these two exception types count as a refusal. Anything else thrown by Decode leaves
        // this helper and fails the test.
        try {
            Content::LocalContent::Decode(bytes);
            return true;
        } catch (const engine::net::BinaryFormatError&) {
        } catch (const std::invalid_argument&) {}
        return false;
    }
};

TEST_F(Readers, TheConfigurationReaderTakesAnyBytes) {
    // n runs up to and including the full size, so the last round reads the intact document and
    // the first an empty text.
    for (size_t n = 0; n <= kDocument.size(); ++n) ReadAndParse(std::string_view(kDocument).substr(0, n));
    // A fixed seed lets a failing input be produced again.
    std::mt19937 rng(1234);
    for (int i = 0; i < 3000; ++i) ReadAndParse(Mutate(kDocument, rng));
    for (int i = 0; i < 500; ++i) {
        // The length may be 0, and the bytes can include zeros and invalid UTF-8.
        std::string noise(std::uniform_int_distribution<size_t>(0, 512)(rng), '\0');
        for (auto& c : noise) c = static_cast<char>(rng());
        ReadAndParse(noise);
    }
}

TEST_F(Readers, TheCacheReaderTakesAnyBytes) {
    // One asset has all its fields filled and a 300-byte body; the other leaves most at their
    // defaults, so both long and empty fields are encoded.
    Content::ContentAsset a;
    a.Id = "a";
    a.Type = Config::ContentType::Image;
    a.FilePath = "img/a.png";
    a.Bytes = std::vector<std::uint8_t>(300, 7);
    a.TargetUrl = "https://x";
    Content::ContentAsset v;
    v.Id = "crosspromo_v";
    v.Type = Config::ContentType::Video;
    const auto good = Content::LocalContent::Encode({a, v});
    // Shows that the intact bytes decode; without it, the refusals below could come from a decoder
    // that refuses everything.
    ASSERT_TRUE(Decodes(good));
    // Stops before the full size: every proper prefix, the empty one included, must be refused and
    // not read as a shorter cache.
    for (size_t n = 0; n < good.size(); ++n) EXPECT_FALSE(Decodes(std::span<const std::uint8_t>(good.data(), n))) << n;

    std::mt19937 rng(99);
    const std::string base(good.begin(), good.end());
    for (int i = 0; i < 3000; ++i) {
        const std::string bytes = Mutate(base, rng);
        // The result is ignored on purpose, since a changed byte inside the image body can still
        // give a readable cache. What counts is that nothing but the two expected exceptions comes
        // out.
        Decodes(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    }
}

}  // namespace
