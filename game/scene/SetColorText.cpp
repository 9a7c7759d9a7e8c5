/*
 * Does for a text what SetColorImage does for an image: ApplyColorChoice gets the colours and the
 * index.
 */
#include "game/scene/SetColorText.h"

#include "engine/core/Fields.h"
#include "engine/ui/Text.h"
#include "game/scene/ColorChoice.h"

namespace game {

void SetColorText::Configure(engine::Fields& f) { f("colors", colors); }

void SetColorText::SetColor(int index) { ApplyColorChoice(*this, text, colors, index); }

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::SetColorText)
