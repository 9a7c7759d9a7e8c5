/*
 * Switches a list of scene objects on or off together, skipping empty references. The objects are
 * hidden at Start and stay so until a caller shows them.
 */
#include "game/devtools/VexaTestAccessoriesPack.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

namespace game {

void VexaTestAccessoriesPack::Configure(engine::Fields& f) { f("gameObjectsArray", gameObjectsArray); }

void VexaTestAccessoriesPack::Start() { SetAllObjectsVisibility(false); }

void VexaTestAccessoriesPack::SetAllObjectsVisibility(bool visible) {
    for (const auto& o : gameObjectsArray)
        if (engine::GameObject* go = o.get()) go->SetActive(visible);
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::VexaTestAccessoriesPack)
