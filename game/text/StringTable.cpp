/*
 * Parses CSV into a table of texts by key and language and answers lookups in it. ParseCsv splits
 * the input into rows of fields, and Parse reads the header as the language list and stores each
 * later row under its trimmed key. Each stored row has exactly one cell per language, which lets
 * Find index it without a range check.
 */
#include "game/text/StringTable.h"

#include <algorithm>

namespace game {
namespace {
// The predicate takes unsigned char, so bytes of UTF-8 text above 127 are not turned into negative
// values.
std::string Trim(std::string s) {
    const auto notSpace = [](unsigned char c) { return c != ' ' && c != '\t' && c != '\r' && c != '\n'; };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
    s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    return s;
}
}  // namespace

// Reads one character at a time, with quoted telling whether commas and line breaks are text or
// separators. The line a,"x, ""y""" gives two fields: a and x, "y". On an error no rows are
// returned at all.
std::optional<std::vector<std::vector<std::string>>> StringTable::ParseCsv(std::string_view csv, std::string* error) {
    // A UTF-8 byte order mark would otherwise become part of the first field, and a quote right
    // after it would not open a quoted field.
    if (csv.substr(0, 3) == "\xEF\xBB\xBF") csv.remove_prefix(3);
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;     // inside a quoted field
    bool wasQuoted = false;  // the current field was quoted (text after the closing quote is an error)
    int line = 1;
    int quoteLine = 0;
    const auto endField = [&] {
        row.push_back(std::move(field));
        field.clear();
        wasQuoted = false;
    };
    const auto endRow = [&] {
        endField();
        // A blank line is no row.
        if (!(row.size() == 1 && row[0].empty())) rows.push_back(std::move(row));
        // Moving from row leaves its contents unspecified, so it is cleared before reuse.
        row.clear();
    };
    for (size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        if (quoted) {
            if (c == '"') {
                // Two quotes inside a quoted field stand for one; a single quote closes the field.
                if (i + 1 < csv.size() && csv[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                    wasQuoted = true;
                }
            } else {
                // Line breaks inside quotes belong to the text but still count, so that error
                // messages name the right line.
                if (c == '\n') ++line;
                field += c;
            }
            continue;
        }
        if (c == ',') {
            endField();
        } else if (c == '\r' || c == '\n') {
            // A CR LF pair is one line end, and a lone CR or LF is one too.
            if (c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') ++i;
            endRow();
            // A quote opens a quoted field only at its start; in 5" pipe it is an ordinary
            // character.
            ++line;
        } else if (c == '"' && field.empty() && !wasQuoted) {
            quoted = true;
            quoteLine = line;
        } else if (wasQuoted) {
            if (error) *error = "text after a closing quote on line " + std::to_string(line);
            return std::nullopt;
        } else {
            field += c;
        }
    }
    if (quoted) {
        if (error) *error = "quote opened on line " + std::to_string(quoteLine) + " is never closed";
        return std::nullopt;
    }
    // Ends a last row that has no line break after it; when the input ends with a line break,
    // nothing is pending and no row is added.
    if (!field.empty() || !row.empty() || wasQuoted) endRow();
    return rows;
}

std::optional<StringTable> StringTable::Parse(std::string_view csv, std::string* error,
                                              std::vector<std::string>* warnings) {
    auto rows = ParseCsv(csv, error);
    if (!rows) return std::nullopt;
    if (rows->empty() || rows->front().size() < 2) {
        if (error) *error = "the header row needs the key column and at least one language";
        return std::nullopt;
    }
    StringTable table;
    const auto& header = rows->front();
    for (size_t c = 1; c < header.size(); ++c) table.locales_.push_back(Trim(header[c]));
    for (size_t r = 1; r < rows->size(); ++r) {
        auto& row = (*rows)[r];
        std::string key = Trim(row[0]);
        if (key.empty()) {
            // Rows are counted from 1 with the header included, so r = 1 is reported as row 2.
            // Blank lines are not counted and quoted texts can span lines, so this can differ from
            // the line number in the file.
            if (warnings) warnings->push_back("row " + std::to_string(r + 1) + " has no key");
            continue;
        }
        std::vector<std::string> cells(table.locales_.size());
        // Cell c belongs to language c - 1, as column 0 is the key. A short row leaves its last
        // cells empty, and cells beyond the header's languages are dropped. Unlike keys, texts are
        // not trimmed.
        for (size_t c = 1; c < row.size() && c - 1 < cells.size(); ++c) cells[c - 1] = std::move(row[c]);
        // The key is copied into the map, not moved, because the warning below still needs it.
        if (!table.rows_.emplace(key, std::move(cells)).second && warnings)
            warnings->push_back("key " + key + " is repeated; the first row is kept");
    }
    return table;
}

// The match is exact and sensitive to case: "fr" does not find "fr-CA" or "FR".
int StringTable::LocaleIndex(std::string_view locale) const {
    for (size_t i = 0; i < locales_.size(); ++i)
        if (locales_[i] == locale) return static_cast<int>(i);
    return -1;
}

const std::string* StringTable::Find(std::string_view key, std::string_view locale) const {
    const auto it = rows_.find(std::string(key));
    const int index = LocaleIndex(locale);
    if (it == rows_.end() || index < 0) return nullptr;
    const std::string& text = it->second[static_cast<size_t>(index)];
    // An empty cell counts as no text, which lets the caller fall back to another language. The
    // pointer leads into the table and is valid only as long as the table is.
    return text.empty() ? nullptr : &text;
}

std::vector<std::string> StringTable::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(rows_.size());
    for (const auto& [key, cells] : rows_) keys.push_back(key);
    // Sorting makes the result independent of the order in which rows_ is walked.
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace game
