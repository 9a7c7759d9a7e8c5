#pragma once
// A reference to one text of a string table that a text field can hold: it gives the
// text in the selected language on request and announces the new text when the
// language changes.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "game/text/LocalizedArgument.h"

namespace game {

class LocalizedString {
public:
    LocalizedString(std::string table, std::string key, LocalizedArguments arguments = {});
    ~LocalizedString();
    LocalizedString(const LocalizedString&) = delete;
    LocalizedString& operator=(const LocalizedString&) = delete;

    const std::string& TableReference() const { return table_; }
    const std::string& EntryReference() const { return key_; }
    LocalizedArguments& Arguments() { return arguments_; }

    std::string GetLocalizedString() const;
    // With these positional values in place of the held arguments.
    std::string GetLocalizedString(std::vector<LocalizedArgument> positional) const;

    // Raised with the text in the new language after the selection changed.
    engine::Event<const std::string&> StringChanged;

private:
    std::string table_;
    std::string key_;
    LocalizedArguments arguments_;
    engine::Subscription locale_;
};

}  // namespace game
