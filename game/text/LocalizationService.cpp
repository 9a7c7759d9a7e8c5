/*
 * Serves texts from one string table in the selected language, with all state held in a single
 * State object. Public lookups call Initialize first, which reads the table once and then picks
 * the language; UseTable replaces both steps. GetString goes through Lookup, which tries the
 * selected language and then the table's first one, and passes the result to Format when there are
 * arguments. Nothing here takes a lock, so calls have to come from one thread at a time.
 */
#include "game/text/LocalizationService.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "game/text/LocalePreference.h"
#include "game/text/LocalizationManager.h"

namespace game {
namespace {
struct State {
    bool initialized = false;
    std::optional<StringTable> table;
    std::string tableName = LocalizationManager::LocalizationTable;
    std::string selected;
    std::set<std::string, std::less<>> reportedMissing;
    engine::Event<const std::string&> changed;
};

// The state is built on first use, so code that runs during static initialisation can already
// reach it.
State& S() {
    static State state;
    return state;
}

// Sets the selection without storing it or raising the change event. A stored language the table
// lacks is passed over but not erased. Without a table, "en" is selected, so the selection is
// never left unset.
void ChooseLocale() {
    State& s = S();
    const auto& locales = s.table ? s.table->Locales() : std::vector<std::string>{};
    const std::string device = LocalePreference::DeviceLanguage();
    if (const auto stored = LocalePreference::Load(); stored && s.table && s.table->HasLocale(*stored))
        s.selected = *stored;
    else if (s.table && !device.empty() && s.table->HasLocale(device)) s.selected = device;
    else if (s.table && s.table->HasLocale("en")) s.selected = "en";
    else s.selected = locales.empty() ? std::string("en") : locales.front();
}

const std::string* Lookup(std::string_view key) {
    State& s = S();
    if (!s.table) return nullptr;
    // Find gives null both for an unknown key and for an empty cell, so either one leads to the
    // first language.
    if (const std::string* text = s.table->Find(key, s.selected)) return text;
    const auto& locales = s.table->Locales();
    return locales.empty() ? nullptr : s.table->Find(key, locales.front());
}
}  // namespace

bool LocalizationService::Initialize() {
    State& s = S();
    if (s.initialized) return s.table.has_value();
    // Set before reading, so a missing or broken table is reported once and not read again on
    // every lookup.
    s.initialized = true;
    const auto text = engine::Resources::LoadText(TableResource);
    if (!text) {
        engine::Log::Error("string table {} is missing from the content", TableResource);
    } else {
        std::string error;
        std::vector<std::string> warnings;
        s.table = StringTable::Parse(*text, &error, &warnings);
        if (!s.table) engine::Log::Error("string table {} cannot be read: {}", TableResource, error);
        for (const auto& w : warnings) engine::Log::Warning("string table {}: {}", TableResource, w);
    }
    ChooseLocale();
    if (s.table)
        engine::Log::Info("string table {}: {} keys, languages {}, selected {}", TableResource, s.table->Keys().size(),
                          fmt::join(s.table->Locales(), " "), s.selected);
    return s.table.has_value();
}

void LocalizationService::UseTable(StringTable table, std::string tableName) {
    State& s = S();
    // Marking the service as initialized keeps a later Initialize from loading the content's table
    // over this one.
    s.initialized = true;
    s.table = std::move(table);
    s.tableName = std::move(tableName);
    s.reportedMissing.clear();
    ChooseLocale();
}

bool LocalizationService::IsInitialized() { return S().initialized; }

const std::vector<std::string>& LocalizationService::AvailableLocales() {
    Initialize();
    static const std::vector<std::string> none;
    return S().table ? S().table->Locales() : none;
}

const std::string& LocalizationService::SelectedLocale() {
    Initialize();
    return S().selected;
}

bool LocalizationService::SetSelectedLocale(std::string_view locale) {
    Initialize();
    State& s = S();
    if (!s.table || !s.table->HasLocale(locale)) {
        engine::Log::Warning("language {} is not in the string table", locale);
        return false;
    }
    // Choosing the current language again succeeds without storing or announcing it. A language
    // that was only picked from the device is therefore not turned into a stored choice this way.
    if (s.selected == locale) return true;
    s.selected = std::string(locale);
    LocalePreference::Store(s.selected);
    // Listeners get a copy, because one that selects another language would otherwise change the
    // string while the remaining listeners are still being called.
    const std::string code = s.selected;
    s.changed.Raise(code);
    return true;
}

engine::Event<const std::string&>& LocalizationService::SelectedLocaleChanged() { return S().changed; }

const StringTable* LocalizationService::Table() {
    Initialize();
    // The pointer leads into the shared state, so its contents change when UseTable replaces the
    // table.
    return S().table ? &*S().table : nullptr;
}

bool LocalizationService::HasEntry(std::string_view table, std::string_view key) {
    Initialize();
    return table == S().tableName && Lookup(key) != nullptr;
}

std::string LocalizationService::GetString(std::string_view table, std::string_view key,
                                           const LocalizedArguments& arguments) {
    Initialize();
    State& s = S();
    // A table name other than the current one is treated like a missing key: the caller gets the
    // key back.
    const std::string* text = table == s.tableName ? Lookup(key) : nullptr;
    if (!text) {
        std::string id = std::string(table) + "/" + std::string(key);
        // insert reports whether the id is new, which limits the warning to once per table and key
        // until UseTable clears the set.
        if (s.reportedMissing.insert(id).second) engine::Log::Warning("no text for key '{}' in table {}", key, table);
        return std::string(key);
    }
    // Without arguments the text is returned as stored, so placeholders and doubled braces stay as
    // written.
    return arguments.empty() ? *text : Format(*text, arguments);
}

// Goes through the pattern once; inserted values are not scanned again, so braces inside a value
// stay plain text. With "5" as the first positional value, "{{{0:N2}}}" gives "{5}": the doubled
// brace becomes "{", the placeholder becomes "5", and the last pair becomes "}".
std::string LocalizationService::Format(std::string_view pattern, const LocalizedArguments& arguments) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Doubled braces have to be tested before placeholders, or "{{" would be taken as the
        // start of a name.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        const size_t close = pattern.find('}', i + 1);
        // An opening brace that is never closed makes the rest of the pattern plain text.
        if (close == std::string_view::npos) {
            out.append(pattern.substr(i));
            break;
        }
        const std::string_view inside = pattern.substr(i + 1, close - i - 1);
        // "{0:N2}": the part after ':' is a format this table does not use; the value
        // is written as given.
        const std::string_view name = inside.substr(0, inside.find(':'));
        const std::string* value = nullptr;
        // The loop has no early exit, so the last of several values with the same name is used.
        for (const auto& [n, v] : arguments.named)
            if (n == name) value = &v;
        // Named values take precedence, even for a name made of digits. The limit of 9 digits
        // keeps stoul in range, as 999999999 fits in 32 bits; longer numbers stay as written.
        if (!value && !name.empty() && name.size() <= 9 &&
            std::all_of(name.begin(), name.end(), [](char d) { return std::isdigit(static_cast<unsigned char>(d)); })) {
            const size_t index = std::stoul(std::string(name));
            if (index < arguments.positional.size()) value = &arguments.positional[index];
        }
        if (value) out += *value;
        else out.append(pattern.substr(i, close - i + 1));
        // Continues at the closing brace, which the loop's increment then steps over.
        i = close;
    }
    return out;
}

}  // namespace game
