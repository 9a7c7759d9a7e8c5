#pragma once
// The consent panels' own texts: a small comma-separated table shipped with the consent
// object, one row per text key and one column per language, the header naming the
// languages ("English", "Polish", ...). The panels speak the language chosen in the
// game's settings when it is one of nine, otherwise the device's; a text missing in that
// language falls back to English, a missing key or table to the empty text. Nothing
// here stops the game: problems are diagnostics in the engine log, and only when they
// were asked for (the one exception, a row longer than the header, is a content fault
// and is always reported).
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/consent/SystemLanguage.h"

namespace Corvane::GDPR {

class GDPRLocalization {
public:
    struct LocalizedString {
        std::string StringKey;
        // Language name to text; a language whose cell the row lacks is absent.
        std::map<std::string, std::string, std::less<>> LocalizedValues;
    };

    // The languages a stored settings choice can select, paired by index with the
    // locale codes the settings store.
    static constexpr std::array<SystemLanguage, 9> availableLanguages{
        SystemLanguage::English,    SystemLanguage::Polish,   SystemLanguage::French,
        SystemLanguage::German,     SystemLanguage::Spanish,  SystemLanguage::Italian,
        SystemLanguage::Portuguese, SystemLanguage::Japanese, SystemLanguage::Korean};
    static constexpr std::array<std::string_view, 9> locales{"en", "pl", "fr", "de", "es", "it", "pt", "ja", "ko"};

    SystemLanguage currentLanguage = SystemLanguage::English;

    explicit GDPRLocalization(bool areDebugMessagesEnabled) : _areDebugMessagesEnabled(areDebugMessagesEnabled) {}

    // Parses the table (none: nothing is loaded) and chooses the language. A second load
    // replaces what the first one read.
    void LoadLocalization(const std::optional<std::string>& csv, const std::string& gameName);
    // Chooses the language again: the settings' stored choice, else the device's.
    void DetermineLanguage();
    // The text of a key in the current language, English when that has none, empty for
    // an unknown key.
    std::string GetLocalizedString(std::string_view key) const;

    const std::vector<LocalizedString>& LocalizedStrings() const { return _localizedStrings; }
    const std::vector<std::string>& AvaliableLocalizationLanguages() const { return _avaliableLocalizationLanguages; }
    // The name when the table has that language, otherwise "English".
    std::string GetAppropriateLanguage(std::string_view name) const;

    // ---- the table format, step by step
    // One row of cells per non-empty line, the header first; a row keeps at most as many
    // cells as the header has (the rest is dropped with a warning).
    static std::vector<std::vector<std::string>> LoadCSV(std::string_view csv, const std::string& gameName);
    // The cells of one line: "," separates them unless it stands inside double quotes; a
    // comma at the end of the line adds no cell, two in a row an empty one.
    static std::vector<std::string> SplitElements(std::string_view line, const std::string& gameName);
    // The cell holds no open quote (an even number of double quotes).
    static bool IsQuoteEnded(std::string_view cell);
    // Trimmed, the enclosing quotes taken off, every "{GAME_NAME}" replaced.
    static std::string GetCorrectedString(std::string_view cell, const std::string& gameName);

private:
    void SetAvaliableLanguages(const std::vector<std::string>& header);

    std::vector<LocalizedString> _localizedStrings;
    std::vector<std::string> _avaliableLocalizationLanguages;
    bool _areDebugMessagesEnabled;
};

}  // namespace Corvane::GDPR
