/*
 * Maps language codes to SystemLanguage values, and those values to names, through one table
 * searched from front to back. The device's code goes through SystemLanguageFromCode, which
 * reduces it to two lowercase letters, searches the table and then the aliases, and answers
 * Unknown for what neither holds. Both tables are compile-time constants, so the lookups share no
 * changing state.
 */
#include "game/consent/SystemLanguage.h"

#include <array>
#include <cctype>
#include <utility>

#include "engine/platform/Platform.h"

namespace Corvane::GDPR {
namespace {

// One row serves both directions: ToString reads the name, SystemLanguageFromCode the code.
struct Entry {
    SystemLanguage language;
    std::string_view name;
    std::string_view code;
};

// A new language needs the count raised with it: a row too many does not compile, while a count
// too high leaves blank rows at the end.
constexpr std::array<Entry, 42> kLanguages{{
    {SystemLanguage::Afrikaans, "Afrikaans", "af"},
    {SystemLanguage::Arabic, "Arabic", "ar"},
    {SystemLanguage::Basque, "Basque", "eu"},
    {SystemLanguage::Belarusian, "Belarusian", "be"},
    {SystemLanguage::Bulgarian, "Bulgarian", "bg"},
    {SystemLanguage::Catalan, "Catalan", "ca"},
    {SystemLanguage::Chinese, "Chinese", "zh"},
    {SystemLanguage::Czech, "Czech", "cs"},
    {SystemLanguage::Danish, "Danish", "da"},
    {SystemLanguage::Dutch, "Dutch", "nl"},
    {SystemLanguage::English, "English", "en"},
    {SystemLanguage::Estonian, "Estonian", "et"},
    {SystemLanguage::Faroese, "Faroese", "fo"},
    {SystemLanguage::Finnish, "Finnish", "fi"},
    {SystemLanguage::French, "French", "fr"},
    {SystemLanguage::German, "German", "de"},
    {SystemLanguage::Greek, "Greek", "el"},
    {SystemLanguage::Hebrew, "Hebrew", "he"},
    {SystemLanguage::Hungarian, "Hungarian", "hu"},
    {SystemLanguage::Icelandic, "Icelandic", "is"},
    {SystemLanguage::Indonesian, "Indonesian", "id"},
    {SystemLanguage::Italian, "Italian", "it"},
    {SystemLanguage::Japanese, "Japanese", "ja"},
    {SystemLanguage::Korean, "Korean", "ko"},
    {SystemLanguage::Latvian, "Latvian", "lv"},
    {SystemLanguage::Lithuanian, "Lithuanian", "lt"},
    {SystemLanguage::Norwegian, "Norwegian", "no"},
    {SystemLanguage::Polish, "Polish", "pl"},
    {SystemLanguage::Portuguese, "Portuguese", "pt"},
    {SystemLanguage::Romanian, "Romanian", "ro"},
    {SystemLanguage::Russian, "Russian", "ru"},
    {SystemLanguage::SerboCroatian, "SerboCroatian", "sh"},
    {SystemLanguage::Slovak, "Slovak", "sk"},
    {SystemLanguage::Slovenian, "Slovenian", "sl"},
    {SystemLanguage::Spanish, "Spanish", "es"},
    {SystemLanguage::Swedish, "Swedish", "sv"},
    {SystemLanguage::Thai, "Thai", "th"},
    {SystemLanguage::Turkish, "Turkish", "tr"},
    {SystemLanguage::Ukrainian, "Ukrainian", "uk"},
    {SystemLanguage::Vietnamese, "Vietnamese", "vi"},
    {SystemLanguage::Hindi, "Hindi", "hi"},
    {SystemLanguage::Unknown, "Unknown", ""},
}};

// Codes that name one of the languages above under another code.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 7> kAliases{{
    {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},
    {"iw", SystemLanguage::Hebrew},
    {"in", SystemLanguage::Indonesian},
    {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian},
}};

}  // namespace

std::string_view ToString(SystemLanguage language) {
    for (const Entry& e : kLanguages)
        if (e.language == language) return e.name;
    return "Unknown";
}

SystemLanguage SystemLanguageFromCode(std::string_view code) {
    // A shorter or empty code does not throw here, since position 0 is valid for any length; the
    // size check below turns it away.
    std::string lower(code.substr(0, 2));
    // A letter in third place means a longer code that must not be judged by its first two
    // letters: "fil" is refused instead of passing as Finnish "fi", while "pt-BR" and "pt_BR" go
    // on as "pt".
    if (code.size() > 2 && std::isalpha(static_cast<unsigned char>(code[2]))) return SystemLanguage::Unknown;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.size() != 2) return SystemLanguage::Unknown;
    // The empty code of the Unknown row cannot match, as lower has exactly two characters by now.
    // "nb" finds no row here either and becomes Norwegian through the aliases.
    for (const Entry& e : kLanguages)
        if (e.code == lower) return e.language;
    for (const auto& [alias, language] : kAliases)
        if (alias == lower) return language;
    return SystemLanguage::Unknown;
}

SystemLanguage DeviceSystemLanguage() { return SystemLanguageFromCode(engine::Platform::Language()); }

}  // namespace Corvane::GDPR
