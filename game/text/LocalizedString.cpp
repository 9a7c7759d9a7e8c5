/*
 * Binds a table, key and arguments to the language change event, looking the text up anew on each
 * request so that no stale text is kept.
 */
#include "game/text/LocalizedString.h"

#include "game/text/LocalizationService.h"

namespace game {

LocalizedString::LocalizedString(std::string table, std::string key, LocalizedArguments arguments)
    : table_(std::move(table)), key_(std::move(key)), arguments_(std::move(arguments)) {
    // The callback captures this, so the object must stay at one address while subscribed.
    locale_ = LocalizationService::SelectedLocaleChanged().Subscribe([this](const std::string&) {
        if (StringChanged) StringChanged.Raise(GetLocalizedString());
    });
}

LocalizedString::~LocalizedString() = default;

std::string LocalizedString::GetLocalizedString() const {
    return LocalizationService::GetString(table_, key_, arguments_);
}

// The held arguments are neither used nor changed.
std::string LocalizedString::GetLocalizedString(std::vector<LocalizedArgument> positional) const {
    LocalizedArguments arguments;
    for (auto& a : positional) arguments.positional.push_back(std::move(a.text));
    return LocalizationService::GetString(table_, key_, arguments);
}

}  // namespace game
