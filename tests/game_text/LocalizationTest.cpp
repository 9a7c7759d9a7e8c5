/*
 * Checks the parsing of the text table, the lookups made through it and the choice of language.
 * The fixture installs a small table with UseTable, which also picks the locale from the stored
 * preference, the device's language or English; tests then switch locale and read texts through
 * LocalizationManager. Table, locale and preference are shared by the tests of the process, so the
 * preference is cleared around each fixture test. The last test runs the same lookups on the
 * game's own table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"
#include "game/text/LocalePreference.h"
#include "game/text/LocalizationManager.h"
#include "game/text/LocalizationService.h"
#include "game/text/LocalizedString.h"
#include "game/text/RtlChangePreserveNumbers.h"
#include "game/text/StringTable.h"
#include "support/NoticeRecorder.h"

using namespace game;

namespace {
// Fields holding a comma are quoted, as in UI_RISE_PRICE. The last row leaves French and Arabic
// empty to exercise the fallback to English.
const char* kTable =
    "key,en,fr,ar\n"
    "HINT_CANNOT_PLACE,This goes in a {X},Ce produit va dans : {X},هذا المنتج يوضع في {X}\n"
    "UI_RISE_PRICE,\"Raise by {0}%, then {1}\",\"Augmenter de {0} %, puis {1}\",ارفع {0}% ثم {1}\n"
    "UI_PLAIN,Plain,Simple,بسيط\n"
    "UI_ONLY_ENGLISH,Only English,,\n";

// A failed parse is reported but does not stop the test; the caller then goes on with an empty
// table.
StringTable Parse(const std::string& csv) {
    std::string error;
    auto table = StringTable::Parse(csv, &error);
    EXPECT_TRUE(table.has_value()) << error;
    return table ? std::move(*table) : StringTable();
}

class Localization : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before UseTable, which would otherwise select a language stored by an earlier
        // test.
        LocalePreference::Clear();
        LocalizationService::UseTable(Parse(kTable), LocalizationManager::LocalizationTable);
    }
    void TearDown() override { LocalePreference::Clear(); }
};
}  // namespace

TEST(StringTableCsv, QuotedFieldsHoldCommasQuotesAndLineBreaks) {
    // The text starts with a UTF-8 byte order mark that must not end up in the first header. The
    // escape \xBF ends there because k is no hex digit; a header starting with a digit or a letter
    // from a to f would be read as part of it.
    const std::string csv =
        "\xEF\xBB\xBFkey,en,fr\r\n"
        "A,\"one, two\",\"un, deux\"\r\n"
        "\r\n"
        "B,\"say \"\"hi\"\"\",\"line one\nline two\"\n"
        "C,short\n"
        "A,repeated,again\n";
    std::string error;
    std::vector<std::string> warnings;
    auto table = StringTable::Parse(csv, &error, &warnings);
    ASSERT_TRUE(table) << error;
    EXPECT_EQ(table->Locales(), (std::vector<std::string>{"en", "fr"}));
    EXPECT_EQ(*table->Find("A", "en"), "one, two");
    EXPECT_EQ(*table->Find("A", "fr"), "un, deux");
    EXPECT_EQ(*table->Find("B", "en"), "say \"hi\"");
    EXPECT_EQ(*table->Find("B", "fr"), "line one\nline two");
    EXPECT_EQ(*table->Find("C", "en"), "short");
    // A row that ends early gives null for the missing column, just as an unknown language does.
    EXPECT_EQ(table->Find("C", "fr"), nullptr);
    EXPECT_EQ(table->Find("C", "de"), nullptr);
    // Keys keep the order of the file. The second A row adds no key and does not replace the first
    // one's texts; it leaves one warning.
    EXPECT_EQ(table->Keys(), (std::vector<std::string>{"A", "B", "C"}));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("repeated"), std::string::npos);

    // In turn: a quote still open at the end, text after a closing quote, no input at all, and a
    // header without a language column.
    for (const char* broken : {"key,en\nA,\"never closed\n", "key,en\nA,\"x\"y\n", "", "key\n"}) {
        SCOPED_TRACE(broken);
        error.clear();
        EXPECT_FALSE(StringTable::Parse(broken, &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(Localization, NamedAndPositionalArgumentsInTwoLanguages) {
    EXPECT_EQ(LocalizationManager::GetLocalizedString("UI_PLAIN"), "Plain");
    EXPECT_EQ(LocalizationManager::GetLocalizedString("HINT_CANNOT_PLACE", "Fridge"), "This goes in a Fridge");
    // Arguments fill {0} and {1} by position: the integer prints as 10, the float as 2.5 without
    // padding, and the percent sign is plain text.
    EXPECT_EQ(LocalizationManager::GetLocalizedStringParams("UI_RISE_PRICE", {10, 2.5f}), "Raise by 10%, then 2.5");

    ASSERT_TRUE(LocalizationService::SetSelectedLocale("fr"));
    EXPECT_EQ(LocalizationManager::GetLocalizedString("UI_PLAIN"), "Simple");
    EXPECT_EQ(LocalizationManager::GetLocalizedString("HINT_CANNOT_PLACE", "Réfrigérateur"),
              "Ce produit va dans : Réfrigérateur");
    EXPECT_EQ(LocalizationManager::GetLocalizedStringParams("UI_RISE_PRICE", {10, "x"}), "Augmenter de 10 %, puis x");

    ASSERT_TRUE(LocalizationService::SetSelectedLocale("ar"));
    EXPECT_EQ(LocalizationManager::GetLocalizedStringParams("UI_RISE_PRICE", {10, 2}), "ارفع 10% ثم 2");
    // A text the language lacks falls back to English.
    EXPECT_EQ(LocalizationManager::GetLocalizedString("UI_ONLY_ENGLISH"), "Only English");
}

TEST_F(Localization, FormattingEdges) {
    LocalizedArguments args;
    args.named = {{"X", "a"}};
    args.positional = {"p0"};
    struct Case {
        const char* pattern;
        const char* expected;
    };
    // Doubled braces give literal ones. {1} and {Y} have no argument here and stay as written, as
    // do an unclosed brace and an index of twenty digits, too large for a 64-bit integer. The N2
    // in {0:N2} has no effect on a text argument.
    for (const Case& c :
         {Case{"{X}{0}", "ap0"}, Case{"{{X}} {X}", "{X} a"}, Case{"{1} {Y}", "{1} {Y}"}, Case{"{0:N2}", "p0"},
          Case{"open {", "open {"}, Case{"{99999999999999999999}", "{99999999999999999999}"}, Case{"", ""}}) {
        EXPECT_EQ(LocalizationService::Format(c.pattern, args), c.expected) << c.pattern;
    }
}

TEST_F(Localization, LocaleChangeIsAnnouncedAndStored) {
    testing_support::NoticeRecorder announced(LocalizationService::SelectedLocaleChanged());
    LocalizedString label(LocalizationManager::LocalizationTable, "UI_PLAIN");
    // The label raises StringChanged with the new text, so a view can redraw without looking the
    // key up again.
    testing_support::NoticeRecorder redrawn(label.StringChanged);

    EXPECT_EQ(LocalizationService::SelectedLocale(), "en");
    EXPECT_EQ(LocalizationService::AvailableLocales(), (std::vector<std::string>{"en", "fr", "ar"}));
    EXPECT_EQ(label.GetLocalizedString(), "Plain");
    EXPECT_TRUE(LocalizationService::SetSelectedLocale("fr"));
    EXPECT_TRUE(LocalizationService::SetSelectedLocale("fr"));  // no change, no notice
    // An unknown language is refused and leaves French selected, with no further notice.
    EXPECT_FALSE(LocalizationService::SetSelectedLocale("de"));
    EXPECT_EQ(LocalizationService::SelectedLocale(), "fr");
    EXPECT_EQ(announced.values(), (std::vector<std::string>{"fr"}));
    EXPECT_EQ(redrawn.values(), (std::vector<std::string>{"Simple"}));
    EXPECT_EQ(LocalePreference::Load(), "fr");
    announced.Stop();

    // The stored choice wins when the table is read again (next start).
    LocalizationService::UseTable(Parse(kTable), LocalizationManager::LocalizationTable);
    EXPECT_EQ(LocalizationService::SelectedLocale(), "fr");
    // A stored language that the table lacks is passed over instead of being selected.
    LocalePreference::Store("xx");
    LocalizationService::UseTable(Parse(kTable), LocalizationManager::LocalizationTable);
    EXPECT_EQ(LocalizationService::SelectedLocale(), "en");

    // No choice yet: the device's language when the table has it, else English.
    LocalePreference::Clear();
    engine::Platform::SetLocale("ar_EG");
    LocalizationService::UseTable(Parse(kTable), LocalizationManager::LocalizationTable);
    EXPECT_EQ(LocalizationService::SelectedLocale(), "ar");
    // The preference is not cleared again after the Arabic pick. Had that pick been stored as a
    // choice, Arabic would win here too; getting English shows that a language taken from the
    // device is not stored.
    engine::Platform::SetLocale("de_DE");
    LocalizationService::UseTable(Parse(kTable), LocalizationManager::LocalizationTable);
    EXPECT_EQ(LocalizationService::SelectedLocale(), "en");
    // The platform locale outlives the test, and later tests without a stored choice start from
    // it.
    engine::Platform::SetLocale("en_US");
}

TEST_F(Localization, ChoiceIsKeptInThePreferencesFile) {
    ASSERT_TRUE(LocalizationService::SetSelectedLocale("fr"));
    // Reads the preferences again, so the value checked next must have been written out by
    // SetSelectedLocale and not just held in memory.
    engine::Preferences::Instance().Reload();
    EXPECT_EQ(engine::Preferences::Instance().GetString(LocalePreference::Key), "fr");
}

TEST_F(Localization, MissingKeyShowsTheKeyAndLogsOnce) {
    engine::LogCapture log;
    EXPECT_EQ(LocalizationManager::GetLocalizedString("UI_NOT_THERE"), "UI_NOT_THERE");
    EXPECT_EQ(LocalizationManager::GetLocalizedString("UI_NOT_THERE", "v"), "UI_NOT_THERE");
    EXPECT_EQ(LocalizationManager::GetLocalizedStringParams("UI_NOT_THERE", {1}), "UI_NOT_THERE");
    // Three lookups through three different calls leave one log line, so a text drawn every frame
    // cannot flood the log.
    EXPECT_EQ(log.Count("UI_NOT_THERE"), 1);
    // The key exists, but not in a table of this name: the key comes back, and the log names the
    // table.
    EXPECT_EQ(LocalizationService::GetString("OtherTable", "UI_PLAIN"), "UI_PLAIN");
    EXPECT_EQ(log.Count("OtherTable"), 1);
    EXPECT_FALSE(LocalizationService::HasEntry(LocalizationManager::LocalizationTable, "UI_NOT_THERE"));
    EXPECT_TRUE(LocalizationService::HasEntry(LocalizationManager::LocalizationTable, "UI_PLAIN"));

    RtlChangePreserveNumbers rtl;
    rtl.SetPreserveNumbersInChildren(true);
    rtl.SetPreserveNumbersInChildren(false);
}

TEST(LocalizationContent, GameTableHasEveryLanguageForEveryKey) {
    const auto text = engine::Resources::LoadText(LocalizationService::TableResource);
    ASSERT_TRUE(text);
    std::string error;
    std::vector<std::string> warnings;
    auto table = StringTable::Parse(*text, &error, &warnings);
    ASSERT_TRUE(table) << error;
    // The message is evaluated only on failure, so front() is not called on an empty vector.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    EXPECT_EQ(table->Locales(), (std::vector<std::string>{"en", "fr", "ar"}));
    for (const auto& key : table->Keys()) {
        for (const auto& locale : table->Locales())
            EXPECT_NE(table->Find(key, locale), nullptr) << key << " " << locale;
        // Keys are upper-case words joined by underscores.
        for (const char ch : key) EXPECT_TRUE((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_') << key;
    }

    LocalePreference::Clear();
    // The table is moved away here, so the checks on its keys and locales have to come before this
    // line.
    LocalizationService::UseTable(std::move(*table), LocalizationManager::LocalizationTable);
    EXPECT_EQ(LocalizationManager::GetLocalizedString("DAY_1"), "Monday");
    EXPECT_EQ(LocalizationManager::GetLocalizedString("HINT_CANNOT_PLACE", "Fridge"), "This goes in a Fridge");
    EXPECT_EQ(LocalizationManager::GetLocalizedStringParams("UI_GAME_TIME_SPAN_FMT", {1, 2, 3}), "1d 2h 3m");
    ASSERT_TRUE(LocalizationService::SetSelectedLocale("fr"));
    EXPECT_EQ(LocalizationManager::GetLocalizedString("HINT_CANNOT_PLACE", "Réfrigérateur"),
              "Ce produit va dans : Réfrigérateur");
    EXPECT_EQ(LocalizationManager::GetLocalizedStringParams("UI_GAME_TIME_SPAN_FMT", {1, 2, 3}), "1 j 2 h 3 min");
    ASSERT_TRUE(LocalizationService::SetSelectedLocale("ar"));
    EXPECT_EQ(LocalizationManager::GetLocalizedString("DAY_1"), "الإثنين");
    // This test has no fixture to clean up after it, so it clears the Arabic choice itself.
    LocalePreference::Clear();
}
