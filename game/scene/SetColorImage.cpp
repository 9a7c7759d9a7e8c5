/*
 * Passes the scene's colour list and a given index to ApplyColorChoice, together with the
 * reference to the image.
 */
#include "game/scene/SetColorImage.h"

#include "engine/core/Fields.h"
#include "engine/ui/Image.h"
#include "game/scene/ColorChoice.h"

namespace game {

void SetColorImage::Configure(engine::Fields& f) { f("colors", colors); }

void SetColorImage::SetColor(int index) { ApplyColorChoice(*this, image, colors, index); }

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::SetColorImage)
