/*
 * Sets one object active or inactive on each trigger entry, after checking that the scene named an
 * object.
 */
#include "game/scene/ObjectSwitch.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void ObjectSwitch::Configure(engine::Fields& f) { f("ObjectToSwitch", ObjectToSwitch)("TurnObject", TurnObject); }

std::string ObjectSwitch::ContentProblem() const { return ObjectToSwitch ? "" : "no ObjectToSwitch"; }

void ObjectSwitch::OnTriggerEnter(engine::Collider*) {
    if (const std::string problem = ContentProblem(); !problem.empty()) {
        engine::Log::Error("{}: ObjectSwitch has {}", gameObject()->name(), problem);
        return;
    }
    // The same value is set on every entry, so it is not a toggle: a second entry repeats the
    // first.
    ObjectToSwitch->SetActive(TurnObject);
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::ObjectSwitch)
