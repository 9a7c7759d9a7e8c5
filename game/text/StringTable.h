#pragma once
// The game's texts as a table: one row per key, one column per language. The content
// form is CSV: a header row "key,en,fr,...", then one row per key; a field may be quoted
// so it can hold commas, quotes ("" inside quotes) and line breaks.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace game {

class StringTable {
public:
    // nullopt (with the reason in `error`) when the text is not a table at all; rows
    // with a repeated or empty key are dropped and listed in `warnings`.
    static std::optional<StringTable> Parse(std::string_view csv, std::string* error = nullptr,
                                            std::vector<std::string>* warnings = nullptr);
    // Fields of CSV text, row by row.
    static std::optional<std::vector<std::vector<std::string>>> ParseCsv(std::string_view csv, std::string* error);

    // Locale codes in column order.
    const std::vector<std::string>& Locales() const { return locales_; }
    bool HasLocale(std::string_view locale) const { return LocaleIndex(locale) >= 0; }
    bool HasKey(std::string_view key) const { return rows_.find(std::string(key)) != rows_.end(); }
    // The stored text; nullptr when the key is absent or its cell for this locale is empty.
    const std::string* Find(std::string_view key, std::string_view locale) const;
    std::vector<std::string> Keys() const;

private:
    int LocaleIndex(std::string_view locale) const;

    std::vector<std::string> locales_;
    std::unordered_map<std::string, std::vector<std::string>> rows_;
};

}  // namespace game
