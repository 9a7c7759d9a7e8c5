/*
 * Turns the comma-separated table into one entry per key, with its texts stored by language name,
 * and looks texts up in the chosen language. Loading runs from lines to cells to entries, replaces
 * the earlier entries once the new ones are complete, and then picks the language. Lookups read
 * only what loading stored, so before a load they give the empty text.
 */
#include "game/consent/GDPRLocalization.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/text/LocalePreference.h"

namespace Corvane::GDPR {
namespace {

constexpr std::string_view kWhitespace = " \t\r\n\v\f";
constexpr std::string_view kGameNameMark = "{GAME_NAME}";

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(kWhitespace);
    // Text of whitespace alone ends here; substr would throw on a start of npos.
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(kWhitespace);
    return s.substr(first, last - first + 1);
}

// The lines are views into the given text, which must outlive them. Trimming also removes the "\r"
// of Windows line ends.
std::vector<std::string_view> NonEmptyLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start <= text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        if (const auto line = Trim(text.substr(start, end - start)); !line.empty()) lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

}  // namespace

bool GDPRLocalization::IsQuoteEnded(std::string_view cell) {
    // Quotes doubled inside a quoted cell add two, so they leave the result unchanged.
    return std::count(cell.begin(), cell.end(), '"') % 2 == 0;
}

std::string GDPRLocalization::GetCorrectedString(std::string_view cell, const std::string& gameName) {
    if (cell.empty()) return {};
    // Trimmed before the quote test, so a space before the opening quote still opens it;
    // the last character goes only when it really is the closing quote.
    std::string_view text = Trim(cell);
    if (!text.empty() && text.front() == '"') {
        text.remove_prefix(1);
        // The second empty test covers a cell that is a single quote mark, where nothing is left
        // for back() to read.
        if (!text.empty() && text.back() == '"') text.remove_suffix(1);
        text = Trim(text);
    }
    // The name goes in last, so nothing in it can change how the cell is read.
    std::string out(text);
    // The search resumes behind the inserted name, so a name that itself contains the mark cannot
    // loop forever.
    for (auto at = out.find(kGameNameMark); at != std::string::npos; at = out.find(kGameNameMark, at + gameName.size()))
        out.replace(at, kGameNameMark.size(), gameName);
    return out;
}

std::vector<std::string> GDPRLocalization::SplitElements(std::string_view line, const std::string& gameName) {
    std::vector<std::string> cells;
    std::string cell;
    for (const char c : line) {
        // The test looks at the cell gathered so far: a,"b,c",d gives a then b,c then d, because
        // the comma after b follows one open quote. If a quote is never closed, the rest of the
        // line becomes one cell.
        if (c == ',' && IsQuoteEnded(cell)) {
            cells.push_back(GetCorrectedString(cell, gameName));
            cell.clear();
        } else {
            cell += c;
        }
    }
    if (!cell.empty()) cells.push_back(GetCorrectedString(cell, gameName));
    return cells;
}

std::vector<std::vector<std::string>> GDPRLocalization::LoadCSV(std::string_view csv, const std::string& gameName) {
    const auto lines = NonEmptyLines(csv);
    std::vector<std::vector<std::string>> grid;
    if (lines.empty()) return grid;
    // The header sets the width and is split again in the loop as row 0. Shorter rows are not
    // padded, so readers must check a row's length.
    const size_t columns = SplitElements(lines.front(), gameName).size();
    grid.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        auto cells = SplitElements(lines[i], gameName);
        if (cells.size() > columns) {
            engine::Log::Warning(
                "GDPR: LINE {} OF THE LOCALIZATION CSV HAS {} CELLS FOR {} COLUMNS; THE REST IS IGNORED", i + 1,
                cells.size(), columns);
            cells.resize(columns);
        }
        grid.push_back(std::move(cells));
    }
    return grid;
}

void GDPRLocalization::SetAvaliableLanguages(const std::vector<std::string>& header) {
    _avaliableLocalizationLanguages.clear();
    // Column 0 holds the keys, so languages start at 1.
    for (size_t j = 1; j < header.size(); ++j)
        if (!header[j].empty()) _avaliableLocalizationLanguages.push_back(header[j]);
}

void GDPRLocalization::LoadLocalization(const std::optional<std::string>& csv, const std::string& gameName) {
    if (!csv) {
        if (_areDebugMessagesEnabled) engine::Log::Error("GDPR: LOCALIZATION CSV IS MISSING!");
        // Without a table, earlier texts and the current language stay as they were.
        return;
    }
    const auto grid = LoadCSV(*csv, gameName);
    static const std::vector<std::string> kNoHeader;
    const auto& header = grid.empty() ? kNoHeader : grid.front();
    std::vector<LocalizedString> strings;
    for (size_t i = 1; i < grid.size(); ++i) {
        const auto& row = grid[i];
        // A row has at least one cell, since blank lines were dropped and even a lone "," yields
        // an empty one, so front() is valid.
        LocalizedString entry{row.front(), {}};
        // If the header names a language twice, emplace keeps the text of the first column.
        for (size_t j = 1; j < header.size() && j < row.size(); ++j) entry.LocalizedValues.emplace(header[j], row[j]);
        strings.push_back(std::move(entry));
    }
    _localizedStrings = std::move(strings);
    SetAvaliableLanguages(header);
    DetermineLanguage();
    if (_areDebugMessagesEnabled)
        engine::Log::Warning("GDPR: LOCALIZATION CSV LOADED SUCCESFULLY! (AVALIABLE LANGUAGES: {0})",
                             _avaliableLocalizationLanguages.size());
}

void GDPRLocalization::DetermineLanguage() {
    // The device's language is set first and stays unless the stored code is listed: "ko" at index
    // 8 selects Korean, an unlisted code changes nothing.
    currentLanguage = DeviceSystemLanguage();
    const auto stored = game::LocalePreference::Load();
    if (!stored || stored->empty()) {
        engine::Log::Info("Not found stored locale");
        return;
    }
    engine::Log::Info("Found stored locale " + *stored);
    for (size_t i = 0; i < locales.size(); ++i)
        if (locales[i] == *stored) currentLanguage = availableLanguages[i];
}

std::string GDPRLocalization::GetAppropriateLanguage(std::string_view name) const {
    const auto& langs = _avaliableLocalizationLanguages;
    if (std::find(langs.begin(), langs.end(), name) != langs.end()) return std::string(name);
    return "English";
}

std::string GDPRLocalization::GetLocalizedString(std::string_view key) const {
    // When a key appears in several rows, the first one wins.
    const auto entry = std::find_if(_localizedStrings.begin(), _localizedStrings.end(),
                                    [&](const LocalizedString& s) { return s.StringKey == key; });
    if (entry == _localizedStrings.end()) {
        if (_areDebugMessagesEnabled) engine::Log::Warning("GDPR: KEY '{}' DOES NOT EXIST!", key);
        return {};
    }
    const auto& values = entry->LocalizedValues;
    // A language the table lacks already becomes "English" here; the warning below is for a cell
    // that is absent or empty.
    if (const auto text = values.find(GetAppropriateLanguage(ToString(currentLanguage)));
        text != values.end() && !text->second.empty())
        return text->second;
    if (_areDebugMessagesEnabled)
        engine::Log::Warning("GDPR: THERE IS NO '{0}' LOCALIZATION FOR '{1}' KEY. USING ENGLISH INSTEAD.",
                             ToString(DeviceSystemLanguage()), key);
    const auto english = values.find("English");
    return english != values.end() ? english->second : std::string();
}

}  // namespace Corvane::GDPR
