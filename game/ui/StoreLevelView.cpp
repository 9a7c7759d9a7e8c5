/*
 * Writes the level and passes the fill on to the bar. The level is kept in lastLevel so that the
 * label can be written again when the language changes.
 */
#include "game/ui/StoreLevelView.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/ui/Text.h"
#include "game/text/LocalizationService.h"
#include "game/ui/ProgressBar.h"

namespace game {

void StoreLevelView::Configure(engine::Fields& f) { f("label", label)("progress", progress); }

void StoreLevelView::Start() {
    // A change before the first UpdateValue writes lastLevel's starting value, 1.
    LocalizationService::SelectedLocaleChanged().Add(this, [this](const std::string&) { WriteLabel(); });
}

void StoreLevelView::UpdateValue(int level, float value) {
    lastLevel = level;
    WriteLabel();
    if (progress) progress->UpdateValue(value);
}

void StoreLevelView::WriteLabel() {
    if (label) label->SetText(std::to_string(lastLevel));
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::StoreLevelView)
