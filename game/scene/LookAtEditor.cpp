/*
 * Turns the object towards its target in every LateUpdate; with no target, the rotation stays as
 * it is.
 */
#include "game/scene/LookAtEditor.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

namespace game {

void LookAtEditor::Configure(engine::Fields& f) { f("lookAt", lookAt); }

void LookAtEditor::LateUpdate() {
    if (const engine::GameObject* t = lookAt.get()) transform()->LookAt(t->transform()->position());
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::LookAtEditor)
