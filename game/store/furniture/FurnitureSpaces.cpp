/*
 * Lets a zone's kind of space be set through the SpaceType field.
 */
#include "game/store/furniture/FurnitureSpaces.h"

#include "engine/core/Fields.h"

namespace game {

void SpecialSpace::Configure(engine::Fields& f) { f("SpaceType", spaceType_); }

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::SpecialSpace)
