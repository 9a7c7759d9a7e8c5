#include "game/scene/RandomActiveObject.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "kit/Utils/ListExtensions.h"

namespace game {

void RandomActiveObject::Configure(engine::Fields& f) { f("objects", objects); }

std::string RandomActiveObject::ContentProblem() const {
    if (objects.empty()) return "no objects";
    if (std::any_of(objects.begin(), objects.end(), [](const auto& o) { return !o; })) return "a missing object";
    return "";
}

void RandomActiveObject::Start() {
    // Hiding them all with none to show would empty the place; leave it as the scene has it.
    if (const std::string problem = ContentProblem(); !problem.empty()) {
        engine::Log::Error("{}: RandomActiveObject has {}", gameObject()->name(), problem);
        return;
    }
    for (const auto& o : objects) o->SetActive(false);
    pivra::Utils::ListExtensions::RandomItem(objects)->SetActive(true);
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::RandomActiveObject)
