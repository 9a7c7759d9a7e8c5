/*
 * Forwards a component's enabling and coroutines to the scene of its owner; with no owner or
 * scene, the coroutine calls do nothing.
 */
#include "engine/core/Component.h"

#include "engine/core/Scene.h"

namespace engine {

Scene* Component::scene() const { return owner_ ? owner_->scene() : nullptr; }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // The flag changes before the scene is told, so its handler already sees the new state.
    enabled_ = enabled;
    if (owner_) owner_->transform()->TreeChanged();
    if (Scene* s = scene()) s->OnEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

RoutineHandle Component::StartCoroutine(Routine routine) {
    Scene* s = scene();
    // Handle 0 means nothing was started.
    return s ? s->StartRoutine(this, std::move(routine)) : 0;
}

void Component::StopCoroutine(RoutineHandle handle) {
    if (Scene* s = scene()) s->StopRoutine(handle);
}

void Component::StopAllCoroutines() {
    if (Scene* s = scene()) s->StopRoutines(this);
}

}  // namespace engine
