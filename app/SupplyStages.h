#pragma once
// The fuel station at a moment of play, for a look at it: the stage switches the pumps on
// with upgrades it owns for the moment (as a test does; the game owns none), binds their
// labels, puts fuel in the petrol cistern and leaves the diesel one nearly empty, so the
// base pump shows its low-fuel sign, and stands the player before the forecourt. With a
// car, a client car drives to the first pump and its driver waits there for help.
#include <string>

namespace engine {
class Scene;
}

namespace storegame {

bool IsSupplyStage(const std::string& name);
// Acts at the stage's set-up frame.
void StepSupplyStage(engine::Scene& scene, const std::string& name, long frame, long setUpFrame);

}  // namespace storegame
