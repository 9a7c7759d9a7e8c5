/*
 * Reads an arrangement's spots and placing type from the content; a missing type keeps the default
 * silently, while an unknown one keeps it and logs an error.
 */
#include "game/store/shelves/ShelfPlacing.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::ShelfPlacing)

void ShelfPlacing::Configure(engine::Fields& f) {
    nlohmann::json type;
    f("PlacingType", type)("spots", spots);
    if (type.is_null()) return;
    if (const auto parsed = ParseShelfPlacingType(type)) PlacingType = *parsed;
    else engine::Log::Error("{}: unknown placing type {}", gameObject()->name(), type.dump());
}

}  // namespace game
