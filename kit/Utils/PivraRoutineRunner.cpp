#include "kit/Utils/PivraRoutineRunner.h"

ENGINE_REGISTER_COMPONENT(pivra::Utils::PivraRoutineRunner)
