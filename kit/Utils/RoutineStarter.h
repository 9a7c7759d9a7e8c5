#pragma once
// A host for timed routines that belong to no behaviour of their own.
#include "engine/core/Component.h"

namespace pivra::Utils {

class RoutineStarter : public engine::Component {
    ENGINE_COMPONENT(RoutineStarter)
public:
    void Run(engine::Routine routine) { StartCoroutine(std::move(routine)); }
    void StopAll() { StopAllCoroutines(); }
};

}  // namespace pivra::Utils
