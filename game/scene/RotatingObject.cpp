/*
 * Turns the object by its speed times the frame time: 90 degrees per second over 0.02 seconds
 * gives 1.8 degrees.
 */
#include "game/scene/RotatingObject.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace game {

void RotatingObject::Configure(engine::Fields& f) { f("rotateSpeed", rotateSpeed); }

void RotatingObject::Update() { transform()->Rotate(rotateSpeed * engine::Time::deltaTime()); }

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::RotatingObject)
