/*
 * Registers the band table and reads its look point and stand points by field name.
 */
#include "game/expansion/gym/GymBandTable.h"

#include "engine/core/Fields.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::GymBandTable)

void GymBandTable::Configure(engine::Fields& f) { f("NpcLookPoint", NpcLookPoint)("NpcMovePoints", NpcMovePoints); }

}  // namespace game
