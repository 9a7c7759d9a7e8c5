#include "kit/Utils/RoutineStarter.h"

ENGINE_REGISTER_COMPONENT(pivra::Utils::RoutineStarter)
