/*
 * Registers the right-to-left text component; its constructor sets the paragraph direction.
 */
#include "engine/ui/RtlText.h"

ENGINE_REGISTER_COMPONENT(engine::ui::RtlText)
