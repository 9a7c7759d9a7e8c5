/*
 * Only registers the component; its one method is empty.
 */
#include "game/text/RtlChangePreserveNumbers.h"

namespace game {
ENGINE_REGISTER_COMPONENT(RtlChangePreserveNumbers)
}  // namespace game
