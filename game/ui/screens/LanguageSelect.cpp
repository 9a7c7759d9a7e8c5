/*
 * Steps the language through the available locales in a ring. Start launches a coroutine that
 * waits for the localization service, finds the index of the selected locale and sets inited;
 * until then both buttons do nothing. Each later press moves the index and hands the locale found
 * there to the service.
 */
#include "game/ui/screens/LanguageSelect.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "game/text/LocalizationManager.h"
#include "game/text/LocalizationService.h"
#include "game/text/LocalizedString.h"

namespace game {

LanguageSelect::LanguageSelect()
    : LanguageName(std::make_unique<LocalizedString>(LocalizationManager::LocalizationTable, "SETTINGS_LANGUAGE")) {}

// Defined here because the unique_ptr needs the complete LocalizedString type to delete it.
LanguageSelect::~LanguageSelect() = default;

void LanguageSelect::Configure(engine::Fields& f) { f("NextButton", NextButton)("PreviousButton", PreviousButton); }

void LanguageSelect::Awake() {
    if (NextButton) NextButton->onClick.Add(this, [this] { SetNextLocaleSelected(); });
    if (PreviousButton) PreviousButton->onClick.Add(this, [this] { SetPrevLocaleSelected(); });
}

void LanguageSelect::Start() { StartCoroutine(FindSelectedLocale()); }

engine::Routine LanguageSelect::FindSelectedLocale() {
    co_await engine::WaitUntil{[] { return LocalizationService::IsInitialized(); }};
    const auto& locales = LocalizationService::AvailableLocales();
    const auto it = std::find(locales.begin(), locales.end(), LocalizationService::SelectedLocale());
    // A selected locale that is not in the list leaves inited false, so the buttons stay without
    // effect.
    if (it == locales.end()) co_return;
    selected = static_cast<int>(it - locales.begin());
    inited = true;
}

void LanguageSelect::SetNextLocaleSelected() {
    if (!inited) return;
    const int count = static_cast<int>(LocalizationService::AvailableLocales().size());
    if (count == 0) return;
    // With three languages the index runs 0, 1, 2, 0.
    selected = (selected + 1) % count;
    SelectLocale();
}

void LanguageSelect::SetPrevLocaleSelected() {
    if (!inited) return;
    const int count = static_cast<int>(LocalizationService::AvailableLocales().size());
    if (count == 0) return;
    // Going back from 0 gives -1, which wraps to the last locale; an index beyond a list that has
    // become shorter lands there too.
    if (--selected < 0 || selected >= count) selected = count - 1;
    SelectLocale();
}

void LanguageSelect::SelectLocale() {
    const auto& locales = LocalizationService::AvailableLocales();
    LocalizationService::SetSelectedLocale(locales[static_cast<size_t>(selected)]);
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::LanguageSelect)
