// Reading the document and parsing it into the typed configuration.
#include <gtest/gtest.h>

#include <locale>

#include "engine/core/Log.h"
#include "kit/Config/ConfigurationParser.h"
#include "kit/Utils/Logger.h"
#include "kit/Utils/NumberText.h"

using namespace pivra::Config;
using pivra::Utils::NumberText;

namespace {

// Takes configuration text through its two steps and checks what each accepts.
// ConfigurationJson::Read turns the document into optional text fields and refuses a malformed one
// as a whole, without touching its target. ConfigurationParser::Parse then converts those texts
// into typed values. A bad timestamp or network number fails the parse but leaves what was read so
// far in the result, while a bad content number costs only the rest of its own entry. The number
// reader beneath is tested at the end.
ConfigurationJson Read(const std::string& text) {
    ConfigurationJson json;
    std::string error;
    EXPECT_TRUE(ConfigurationJson::Read(text, json, error)) << error;
    return json;
}

// The text given is placed before the closing brace, so it is either empty or starts with a comma.
// The four timestamps differ, so a mix-up between those fields would show.
std::string Doc(const std::string& rest) {
    return R"({"app_id": "k", "config_ts": "1", "adn_ts": "2", "cdn_ts": "3", "meta_ts": "4")" + rest + "}";
}

class Parser : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsole(false);
        pivra::Utils::Logger::Reset();
    }
    std::shared_ptr<Configuration> config;
    engine::LogCapture log;
};

TEST_F(Parser, AWholeDocumentParsesInOrderAndAbsentListsAreEmpty) {
    ASSERT_TRUE(ConfigurationParser::Parse(Read(Doc(R"(,
        "networks": [{"network_id": "3", "type_id": "1", "network_iid": "n", "type_iid": "interstitial", "weight": " 0.25"}],
        "content": [{"name": "crosspromo_a", "type": "video", "file": "v/a.mp4", "validto": "0", "limit": "5",
                     "url": "https://x", "metats": "7", "filets": "8"}],
        "meta": [{"key": "a", "value": "b"}])")),
                                           config));
    EXPECT_EQ(config->ApplicationKey, "k");
    EXPECT_EQ(config->ConfigurationTimestamp, 1);
    EXPECT_EQ(config->MetadataTimestamp, 4);
    ASSERT_EQ(config->AdsNetworks->size(), 1u);
    // This reference and the one to the content entry point into config. They must not be read
    // after the second Parse below, which fills config anew.
    const AdsNetworkInfo& n = config->AdsNetworks->front();
    EXPECT_EQ(n.Id, 3);
    EXPECT_EQ(n.TypeName, "interstitial");
    // The document has a blank before the number, which is skipped.
    EXPECT_DOUBLE_EQ(n.Weight, 0.25);
    ASSERT_EQ(config->Content->size(), 1u);
    const ContentEntry& e = config->Content->front();
    EXPECT_EQ(e.Type, ContentType::Video);
    EXPECT_EQ(e.Limit, 5);
    EXPECT_EQ(e.FileTimestamp, 8);
    EXPECT_EQ(config->Metadata->front().Value, "b");

    // Without networks, content and meta: no network, no content list, no metadata.
    ASSERT_TRUE(ConfigurationParser::Parse(Read(Doc("")), config));
    EXPECT_TRUE(config->AdsNetworks.has_value());
    EXPECT_TRUE(config->AdsNetworks->empty());
    // A missing network list becomes an empty one, but a missing content list stays absent, so
    // later code can tell "no list" from "an empty list".
    EXPECT_FALSE(config->Content.has_value());
    EXPECT_TRUE(config->Metadata->empty());
}

TEST_F(Parser, NumbersReadTheSameWhateverTheDeviceLocale) {
    // A device whose decimal separator is a comma.
    struct Comma : std::numpunct<char> {
        // A stream reading under this locale would stop at the dot in "0.5" and give 0.
        char do_decimal_point() const override { return ','; }
    };
    // The locale takes ownership of the facet, so the new needs no delete.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Comma));
    const bool parsed = ConfigurationParser::Parse(
        Read(Doc(R"(, "networks": [{"network_id": "1", "type_id": "1", "weight": "0.5"}])")), config);
    // The global locale is put back before anything is asserted. A failing ASSERT leaves the
    // function at once and would otherwise hand the comma to the tests that follow.
    std::locale::global(previous);
    ASSERT_TRUE(parsed);
    EXPECT_DOUBLE_EQ(config->AdsNetworks->front().Weight, 0.5);
}

TEST_F(Parser, AWeightThatIsNoFiniteNumberOrIsNegativeCountsAsZero) {
    for (const char* weight : {"-1", "1e999", "NaN", "Infinity", "-inf", "0"}) {
        SCOPED_TRACE(weight);
        ASSERT_TRUE(ConfigurationParser::Parse(
            Read(Doc(std::string(R"(, "networks": [{"network_id": "1", "type_id": "1", "weight": ")") + weight +
                     "\"}]")),
            config));
        // The entry stays in the list and the parse succeeds; only its weight is replaced. 1e999
        // is beyond the range of a double, yet it is treated like the other values here and not as
        // a parse error.
        EXPECT_EQ(config->AdsNetworks->front().Weight, 0.0);
    }
}

TEST_F(Parser, FieldErrorsRejectTheConfigurationOrOnlyTheirEntry) {
    struct Case {
        const char* name;
        std::string doc;
        const char* line;
    };
    // Each document breaks one field: 1.5 is not a whole number, 99999999999 does not fit into 32
    // bits, and 0,5 has a comma where only a dot is read.
    const Case refused[] = {
        {"timestamp", R"({"config_ts": "1", "adn_ts": "x", "cdn_ts": "1", "meta_ts": "1"})",
         "timestamps parser error: "},
        {"missing timestamp", R"({"config_ts": "1", "adn_ts": "1", "cdn_ts": "1"})", "timestamps parser error: "},
        {"network id", Doc(R"(, "networks": [{"network_id": "1.5", "type_id": "1", "weight": "1"}])"),
         "ads network parser error: "},
        {"type id", Doc(R"(, "networks": [{"network_id": "1", "type_id": "99999999999", "weight": "1"}])"),
         "ads network parser error: "},
        {"weight", Doc(R"(, "networks": [{"network_id": "1", "type_id": "1", "weight": "0,5"}])"),
         "ads network parser error: "},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        log.Clear();
        EXPECT_FALSE(ConfigurationParser::Parse(Read(c.doc), config));
        EXPECT_EQ(log.Count(c.line), 1);
        ASSERT_NE(config, nullptr);  // what was parsed up to the failure
        // Metadata is still unset, so the parse stopped at the error and did not go on to the
        // remaining lists.
        EXPECT_FALSE(config->Metadata.has_value());
    }
    ASSERT_FALSE(ConfigurationParser::Parse(
        Read(Doc(R"(, "networks": [{"network_id": "1", "type_id": "1", "weight": "1"}, {"network_id": "z"}])")),
        config));
    EXPECT_EQ((*config->AdsNetworks)[0].Id, 1);
    // The entry that failed is in the list too, with its id at 0, so after a failed parse the list
    // can end in a half-filled entry.
    EXPECT_EQ((*config->AdsNetworks)[1].Id, 0);

    // A content number that does not read keeps its entry and what was read before it.
    log.Clear();
    ASSERT_TRUE(ConfigurationParser::Parse(Read(Doc(R"(, "content": [
        {"name": "a", "type": "image", "file": "f", "url": "u", "validto": "never", "limit": "5"},
        {"name": "b", "validto": "9", "limit": "3", "metats": "x", "filets": "4"},
        {"name": "c", "limit": "2"}])")),
                                           config));
    // Only a and b are logged. Entry c lacks several numbers, and a missing number is not an
    // error.
    EXPECT_EQ(log.Count("content parse error: "), 2);
    const auto& content = *config->Content;
    EXPECT_EQ(content[0].Name, "a");
    EXPECT_EQ(content[0].FilePath, "f");
    EXPECT_EQ(content[0].Url, "u");
    EXPECT_EQ(content[0].Type, ContentType::Image);
    // validto is read before limit, so the unreadable "never" ends entry a there and its limit of
    // 5 is not taken. In entry b the bad metats comes after limit but before filets, which gives 3
    // and 0.
    EXPECT_EQ(content[0].Limit, 0);
    EXPECT_EQ(content[1].ValidTo, 9);
    EXPECT_EQ(content[1].Limit, 3);
    EXPECT_EQ(content[1].FileTimestamp, 0);
    EXPECT_EQ(content[2].Limit, 2);
}

// Case and blanks both count here, although a number may have blanks around it.
TEST_F(Parser, ContentTypesMatchExactly) {
    const std::pair<Text, ContentType> cases[] = {
        {"image", ContentType::Image},   {"gif", ContentType::Gif},
        {"video", ContentType::Video},   {"Image", ContentType::Unknown},
        {"VIDEO", ContentType::Unknown}, {" image", ContentType::Unknown},
        {"", ContentType::Unknown},      {std::nullopt, ContentType::Unknown},
    };
    for (const auto& [text, type] : cases)
        EXPECT_EQ(ConfigurationParser::ParseContentType(text), type) << text.value_or("(none)");
    EXPECT_STREQ(ContentTypeName(ContentType::Gif), "Gif");
}

TEST_F(Parser, ReadingRefusesWhatIsNoConfigurationDocument) {
    // The inputs go from text that is not JSON, through JSON whose root is no object, to objects
    // with a field of the wrong kind.
    const std::string refused[] = {
        "",
        "not json",
        "[]",
        "\"text\"",
        R"({"app_id": {"nested": 1}})",
        R"({"networks": {"not": "a list"}})",
        R"({"meta": ["not an object"]})",
        R"({"config_ts": true})",
        std::string(100, '[') + std::string(100, ']'),
    };
    for (const auto& text : refused) {
        SCOPED_TRACE(text.substr(0, 30));
        ConfigurationJson json;
        // Filled in beforehand to show that a refused read leaves the caller's object as it was.
        json.app_id = "kept";
        std::string error;
        EXPECT_FALSE(ConfigurationJson::Read(text, json, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(json.app_id, "kept");
    }
    // Numbers sent as numbers and nulls are taken for what they say.
    const auto json = Read(R"({"config_ts": 12, "adn_ts": null, "content": null})");
    // A JSON number is kept as its text, so the parser has one form to convert. A null counts the
    // same as a field that is absent.
    EXPECT_EQ(json.config_ts, "12");
    EXPECT_FALSE(json.adn_ts.has_value());
    EXPECT_FALSE(json.content.has_value());
}

TEST(NumberText, ReadsWholeNumbersOfTheirRangeOnly) {
    // Blanks around the number and a leading plus are accepted, but the rest of the text must be
    // used up. 2147483648 is one more than the type holds and gives no value, where a plain cast
    // could wrap to a negative number.
    const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
        {"42", 42},
        {" 42\t", 42},
        {"+7", 7},
        {"-2147483648", INT32_MIN},
        {"2147483647", INT32_MAX},
        {"2147483648", std::nullopt},
        {"1.0", std::nullopt},
        {"", std::nullopt},
        {"0x10", std::nullopt},
        {"- 1", std::nullopt},
        {"1 2", std::nullopt},
        {"\xef\xbc\x91", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(NumberText::ToInt32(std::string(text)), expected) << text;
    EXPECT_EQ(NumberText::ToInt64(std::string("-9223372036854775808")), INT64_MIN);
    EXPECT_FALSE(NumberText::ToInt64(std::nullopt).has_value());
    EXPECT_DOUBLE_EQ(*NumberText::ToDouble(std::string("-1.5e2")), -150.0);
    EXPECT_DOUBLE_EQ(*NumberText::ToDouble(std::string(".5")), 0.5);
    // Too small for a double, it becomes 0 and still counts as read.
    EXPECT_EQ(*NumberText::ToDouble(std::string("1e-999")), 0.0);
    EXPECT_FALSE(NumberText::ToDouble(std::string("0x1p3")).has_value());
    // A valid number at the start is not enough: the second dot is left over, so the text is
    // refused.
    EXPECT_FALSE(NumberText::ToDouble(std::string("1.5.")).has_value());
}

}  // namespace
