/*
 * Grows the label from nothing at Start and turns it towards the tracked object, both when
 * tracking is set and in each LateUpdate.
 */
#include "game/scene/Info3dObject.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextLabel3D.h"
#include "engine/tween/Tweens.h"

namespace game {

void Info3dObject::Configure(engine::Fields& f) { f("label", label); }

void Info3dObject::Start() {
    // The scale set in the scene is overwritten: the label grows from 0 to 1 in 0.3 seconds.
    transform()->SetLocalScale(engine::Vec3{0});
    engine::tween::DOScale(transform(), engine::Vec3{1}, 0.3f);
}

void Info3dObject::SetLabel(const std::string& text) {
    if (engine::TextLabel3D* l = label.get()) l->SetText(text);
}

void Info3dObject::SetTracking(engine::Transform* target) {
    tracked = target ? target->gameObject() : nullptr;
    Face();
}

void Info3dObject::LateUpdate() { Face(); }

void Info3dObject::Face() {
    // With nothing tracked the label keeps its last rotation.
    if (const engine::GameObject* t = tracked.get()) transform()->LookAt(t->transform()->position());
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::Info3dObject)
