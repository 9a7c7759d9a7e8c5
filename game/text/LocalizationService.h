#pragma once
// The text service under LocalizationManager: the game's string table, the selected
// language and the notice of its change. Lookups are synchronous; the table is read from
// the content the first time anything asks for it.
//
// A key the table lacks gives the key itself, so the gap is visible on screen, and one
// warning per key in the log. A key whose text is empty in the selected language falls
// back to the first language of the table (English). The language is the player's
// stored choice, else the device's when the table has it, else English.
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"
#include "game/text/LocalizedArgument.h"
#include "game/text/StringTable.h"

namespace game {

class LocalizationService {
public:
    // The content resource of the game's one table.
    static constexpr const char* TableResource = "Text/strings";

    // Reads the table if it is not read yet; false when the content has no usable table
    // (every lookup then falls back to its key).
    static bool Initialize();
    // Replaces the table (tools and tests); the selected language is chosen again and
    // the list of reported missing keys starts afresh.
    static void UseTable(StringTable table, std::string tableName);
    static bool IsInitialized();

    static const std::vector<std::string>& AvailableLocales();
    static const std::string& SelectedLocale();
    // False (and nothing changes) for a language the table does not have. A change is
    // stored as the player's choice and announced.
    static bool SetSelectedLocale(std::string_view locale);
    // Raised with the new locale code after the selection changed.
    static engine::Event<const std::string&>& SelectedLocaleChanged();

    static std::string GetString(std::string_view table, std::string_view key,
                                 const LocalizedArguments& arguments = {});
    static bool HasEntry(std::string_view table, std::string_view key);
    static const StringTable* Table();

    // "{name}" and "{0}" placeholders filled; "{{" and "}}" are literal braces; a
    // placeholder without a value stays as written.
    static std::string Format(std::string_view pattern, const LocalizedArguments& arguments);
};

}  // namespace game
