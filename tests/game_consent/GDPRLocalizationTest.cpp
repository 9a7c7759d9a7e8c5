/*
 * Checks how the consent texts are read from a CSV table and which language a key is answered in.
 * Splitting and loading are tested directly through static functions. The language tests use a
 * fixture, because the choice depends on the stored preference and the device's locale, which the
 * whole process shares. The last test runs over the shipped table and requires a filled cell for
 * each key listed there in each of its languages.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"
#include "game/consent/GDPRLocalization.h"
#include "game/text/LocalePreference.h"

using Corvane::GDPR::GDPRLocalization;
using Corvane::GDPR::SystemLanguage;

namespace {

using Cells = std::vector<std::string>;

struct SplitCase {
    const char* line;
    Cells cells;
};

// An empty cell between two commas is kept, but a comma at the end of the line adds none. Commas
// inside quotes do not split, the outer quotes are dropped, and doubled quotes inside stay
// doubled.
TEST(ConsentTextsTable, LinesSplitIntoCells) {
    const std::vector<SplitCase> cases = {
        {R"(key,"Hello, world",b)", {"key", "Hello, world", "b"}},
        {"a,b,", {"a", "b"}},
        {"a,,b", {"a", "", "b"}},
        {R"(a,"say ""hi""")", {"a", R"(say ""hi"")"}},
        // An opening quote never closed keeps its last character.
        {R"(a,"open end)", {"a", "open end"}},
        // Trimmed before the quote test: the quote behind the spaces still opens the cell.
        {R"(a,   "quoted, with comma"  ,b)", {"a", "quoted, with comma", "b"}},
        {"a, spaced ,b", {"a", "spaced", "b"}},
        {"Play {GAME_NAME} now,{GAME_NAME}{GAME_NAME}", {"Play Shop now", "ShopShop"}},
    };
    for (const auto& c : cases) EXPECT_EQ(GDPRLocalization::SplitElements(c.line, "Shop"), c.cells) << c.line;
    EXPECT_TRUE(GDPRLocalization::IsQuoteEnded(""));
    // The text has three quote marks, so one is still open; the empty text has none and counts as
    // ended.
    EXPECT_FALSE(GDPRLocalization::IsQuoteEnded(R"("a ""b)"));
    // A name holding the mark is put in once, not again and again.
    EXPECT_EQ(GDPRLocalization::GetCorrectedString("{GAME_NAME}", "x{GAME_NAME}"), "x{GAME_NAME}");
}

TEST(ConsentTextsTable, RowsLongerThanTheHeaderLoseTheirExtraCellsWithAWarning) {
    engine::LogCapture log;
    const auto grid = GDPRLocalization::LoadCSV("Key,English\r\n\r\n  \nk1,one,two,three\nk2\n", "");
    // What remains is the header, k1 and k2. The row k1 is cut from four cells to the header's
    // two, while the short row k2 is not filled up.
    ASSERT_EQ(grid.size(), 3u);  // blank lines dropped
    EXPECT_EQ(grid[1], (Cells{"k1", "one"}));
    EXPECT_EQ(grid[2], (Cells{"k2"}));
    // The number counts the rows left after blank lines are dropped, starting with the header as
    // 1. In the raw text k1 stands on the fourth line.
    EXPECT_TRUE(log.Contains("LINE 2 OF THE LOCALIZATION CSV HAS 4 CELLS FOR 2 COLUMNS"));
}

class ConsentLanguage : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Preferences::Instance().DeleteAll();
        engine::Platform::SetLocale("en_US");
        // Several tests provoke warnings on purpose, so console output is off while they run and
        // is turned on again afterwards.
        engine::Log::SetConsole(false);
    }
    void TearDown() override {
        engine::Preferences::Instance().DeleteAll();
        engine::Platform::SetLocale("en_US");
        engine::Log::SetConsole(true);
    }
    // Looks a key up in a small table after setting the device's locale and the player's choice.
    // Both have to be in place before the table is loaded. A null choice clears the stored one,
    // while an empty string is stored as it is.
    static std::string Text(const char* device, const char* stored, const char* key = "gdpr_toggle_on") {
        engine::Platform::SetLocale(device);
        if (stored) game::LocalePreference::Store(stored);
        else game::LocalePreference::Clear();
        // The argument switches the diagnostics on; the test below passes false and expects an
        // empty log.
        GDPRLocalization texts(true);
        texts.LoadLocalization(std::string("Key,English,Polish\n"
                                           "gdpr_toggle_on,ON,WŁ.\n"
                                           "gdpr_toggle_off,OFF,\n"),
                               "");
        return texts.GetLocalizedString(key);
    }
};

TEST_F(ConsentLanguage, TheChosenOrDeviceLanguageWithEnglishToFallBackOn) {
    // The stored choice comes first, then the device's language, then English. On a Polish device
    // "en" gives ON, and without a stored choice the same device gives the Polish text. English
    // also steps in for a single empty cell.
    struct Case {
        const char* device;
        const char* stored;
        const char* key;
        const char* text;
    } cases[] = {
        {"pl_PL", nullptr, "gdpr_toggle_on", "WŁ."},   {"pl_PL", "en", "gdpr_toggle_on", "ON"},
        {"en_GB", "pl", "gdpr_toggle_on", "WŁ."},      {"de_DE", nullptr, "gdpr_toggle_on", "ON"},  // no German column
        {"pl_PL", nullptr, "gdpr_toggle_off", "OFF"},                                               // empty Polish cell
        {"pl_PL", "zh-Hans", "gdpr_toggle_on", "WŁ."},  // a choice outside the nine keeps the device's
        {"pl_PL", "", "gdpr_toggle_on", "WŁ."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text(c.device, c.stored, c.key), c.text) << c.device << " " << (c.stored ? c.stored : "-");
}

TEST_F(ConsentLanguage, DiagnosticsSayWhatIsMissing) {
    engine::LogCapture log;
    EXPECT_EQ(Text("pl_PL", nullptr, "gdpr_no_such_key"), "");
    EXPECT_TRUE(log.Contains("GDPR: LOCALIZATION CSV LOADED SUCCESFULLY! (AVALIABLE LANGUAGES: 2)"));
    EXPECT_TRUE(log.Contains("Not found stored locale"));
    EXPECT_TRUE(log.Contains("GDPR: KEY 'gdpr_no_such_key' DOES NOT EXIST!"));
    // A stored choice and an empty Polish cell now produce the two messages that the first call
    // could not.
    Text("pl_PL", "pl", "gdpr_toggle_off");
    EXPECT_TRUE(log.Contains("Found stored locale pl"));
    EXPECT_TRUE(
        log.Contains("GDPR: THERE IS NO 'Polish' LOCALIZATION FOR 'gdpr_toggle_off' KEY. USING ENGLISH INSTEAD."));

    // Without clearing, lines logged by the earlier calls could satisfy the checks that follow.
    log.Clear();
    GDPRLocalization missing(true);
    // An empty optional stands for a table that could not be read; lookups afterwards still answer
    // with an empty text.
    missing.LoadLocalization(std::nullopt, "Shop");
    EXPECT_TRUE(log.Contains("GDPR: LOCALIZATION CSV IS MISSING!"));
    EXPECT_EQ(missing.GetLocalizedString("gdpr_toggle_on"), "");
    EXPECT_TRUE(log.Contains("GDPR: KEY 'gdpr_toggle_on' DOES NOT EXIST!"));

    log.Clear();
    GDPRLocalization quiet(false);
    quiet.LoadLocalization(std::nullopt, "Shop");
    EXPECT_EQ(quiet.GetLocalizedString("gdpr_toggle_on"), "");
    // This needs the log cleared beforehand, since it demands that no line at all was written.
    EXPECT_TRUE(log.Lines().empty());
}

// The shipped table: every text the panels show is there in every language it has.
TEST(ConsentTextsTable, TheShippedTableHasEveryPanelTextInEveryLanguage) {
    const auto csv = engine::Resources::LoadText("Consent/GDPRLocalization");
    ASSERT_TRUE(csv);
    GDPRLocalization texts(false);
    texts.LoadLocalization(csv, "Store Game");
    const auto& languages = texts.AvaliableLocalizationLanguages();
    // English must be the first language column, ahead of the others.
    EXPECT_EQ(languages.front(), "English");
    for (const char* key : {"gdpr_help_label", "gdpr1_description3", "gdpr_policy_privacy", "gdpr_terms_of_service",
                            "gdpr_accept_terms_button", "gdpr_manage_data_button", "gdpr3_top_label",
                            "gdpr_analytics_support", "gdpr_advertising", "gdpr_accept_button", "gdpr_back_button",
                            "gdpr_toggle_on", "gdpr_toggle_off", "gdpr_age_check"}) {
        const auto& rows = texts.LocalizedStrings();
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.StringKey == key; });
        ASSERT_NE(row, rows.end()) << key;
        for (const auto& language : languages) {
            const auto text = row->LocalizedValues.find(language);
            // The assertion stops the test before the missing entry is dereferenced on the next
            // line.
            ASSERT_NE(text, row->LocalizedValues.end()) << key << " " << language;
            EXPECT_FALSE(text->second.empty()) << key << " " << language;
            // Quotes inside a cell are not undoubled when a line is split, so any quote mark in
            // the table would be shown to the player.
            EXPECT_EQ(text->second.find('"'), std::string::npos) << key << " " << language;
        }
    }
    // The name passed on loading has to replace the mark at the start of the shipped description.
    EXPECT_EQ(texts.GetLocalizedString("gdpr1_description3").rfind("Store Game is free", 0), 0u);
}

}  // namespace
