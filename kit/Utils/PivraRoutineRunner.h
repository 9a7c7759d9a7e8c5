#pragma once
// The kit's own routine host, on a scene object that survives scene loads
// (Pivra::RoutineRunner creates it).
#include "engine/core/Component.h"

namespace pivra::Utils {

class PivraRoutineRunner : public engine::Component {
    ENGINE_COMPONENT(PivraRoutineRunner)
};

}  // namespace pivra::Utils
