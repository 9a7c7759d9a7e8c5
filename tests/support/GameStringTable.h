#pragma once
// The game's own string table, in English, whatever an earlier test put in its place.
#include "engine/platform/Resources.h"
#include "game/text/LocalePreference.h"
#include "game/text/LocalizationManager.h"
#include "game/text/LocalizationService.h"
#include "game/text/StringTable.h"

namespace testing_support {

// False when the content has no readable table.
inline bool UseGameStringTable() {
    game::LocalePreference::Clear();
    const auto text = engine::Resources::LoadText(game::LocalizationService::TableResource);
    if (!text) return false;
    auto table = game::StringTable::Parse(*text);
    if (!table) return false;
    game::LocalizationService::UseTable(std::move(*table), game::LocalizationManager::LocalizationTable);
    game::LocalizationService::SetSelectedLocale("en");
    return true;
}

}  // namespace testing_support
