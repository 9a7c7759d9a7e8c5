/*
 * Turns each call into a LocalizationService lookup in the one table named by LocalizationTable.
 * The overloads differ in how they pack their values: none, one named value, or a positional list.
 */
#include "game/text/LocalizationManager.h"

#include "game/text/LocalizationService.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LocalizationManager)

std::string LocalizationManager::GetLocalizedString(std::string_view key) {
    return LocalizationService::GetString(LocalizationTable, key);
}

std::string LocalizationManager::GetLocalizedString(std::string_view key, std::string_view paramVal) {
    LocalizedArguments arguments;
    arguments.named.emplace_back("X", std::string(paramVal));
    return LocalizationService::GetString(LocalizationTable, key, arguments);
}

std::string LocalizationManager::GetLocalizedStringParams(std::string_view key,
                                                          std::vector<LocalizedArgument> paramVal) {
    LocalizedArguments arguments;
    // The list order becomes the placeholder number: values "a" and "b" fill {0} and {1}.
    for (auto& a : paramVal) arguments.positional.push_back(std::move(a.text));
    return LocalizationService::GetString(LocalizationTable, key, arguments);
}

}  // namespace game
