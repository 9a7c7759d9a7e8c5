#pragma once
// The device's language as the consent texts name it: by its English name ("English",
// "Polish", "Japanese"), which is what the texts table's header uses for its columns.
#include <string>
#include <string_view>

namespace Corvane::GDPR {

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    Hindi,
    Unknown
};

// The English name of the language, the same spelling as the enumeration value.
std::string_view ToString(SystemLanguage language);
// From a two-letter language code of the device ("pl", "PT"); Unknown for a code of no
// language above.
SystemLanguage SystemLanguageFromCode(std::string_view code);
// The device's language now.
SystemLanguage DeviceSystemLanguage();

}  // namespace Corvane::GDPR
