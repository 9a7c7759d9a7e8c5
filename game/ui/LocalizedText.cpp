/*
 * Looks up the text of a key and writes it to the label on the same object. Awake, SetKey and a
 * change of language all end in Refresh, which reads the key anew each time.
 */
#include "game/ui/LocalizedText.h"

#include "engine/core/Fields.h"
#include "engine/render/TextLabel3D.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextShaper.h"
#include "game/text/LocalizationManager.h"
#include "game/text/LocalizationService.h"

namespace game {

void LocalizedText::Configure(engine::Fields& f) { f("key", key)("upperCase", upperCase); }

void LocalizedText::Awake() {
    LocalizationService::SelectedLocaleChanged().Add(this, [this](const std::string&) { Refresh(); });
    Refresh();
}

void LocalizedText::SetKey(std::string newKey) {
    key = std::move(newKey);
    Refresh();
}

void LocalizedText::Refresh() {
    // Without a key the label keeps the text it has.
    if (key.empty()) return;
    auto* text = GetComponent<engine::ui::Text>();
    // A caption in the 3D store (the counter's cash labels) is localised the same way.
    auto* label = text ? nullptr : GetComponent<engine::TextLabel3D>();
    if (!text && !label) return;
    const std::string value = LocalizationManager::GetLocalizedString(key);
    if (text) text->SetText(upperCase ? ToUpper(value) : value);
    else label->SetText(upperCase ? ToUpper(value) : value);
}

std::string LocalizedText::ToUpper(std::string_view text) {
    // Decoded first, because an accented letter takes several bytes in UTF-8 and could not be
    // shifted byte by byte.
    std::u32string s = engine::ui::TextShaper::FromUtf8(text);
    for (char32_t& c : s) {
        if (c >= U'a' && c <= U'z') c -= 0x20;
        else if (c >= 0xE0 && c <= 0xFE && c != 0xF7) c -= 0x20;  // à..þ, not ÷
    }
    return engine::ui::TextShaper::ToUtf8(s);
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::LocalizedText)
