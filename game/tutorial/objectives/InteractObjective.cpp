/*
 * Completes the step when one of a set of objects reports a finished interaction, with an optional
 * arrow over the first of them. SetActive subscribes to the listed objects; Update notices when
 * all of those have gone and asks CollectTargets, which a subclass may override, for a new set.
 * Handlers are removed through subscribed_ and not through InteractObjects, since a refill
 * replaces the latter. The static helpers at the end work out where an arrow goes.
 */
#include "game/tutorial/objectives/InteractObjective.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "game/interaction/Interactable.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

void InteractObjective::Configure(engine::Fields& f) {
    PlayerObjective::Configure(f);
    f("InteractObjects", InteractObjects)("ArrowPosDiff", ArrowPosDiff)("ShowArrow", ShowArrow);
    f("ForceUseTargetTransformPosition", ForceUseTargetTransformPosition);
}

void InteractObjective::SetActive() {
    PlayerObjective::SetActive();
    active_ = Subscribe();
    // Nothing to tap: the step is passed (the manager goes on once this activation ends).
    if (!active_) NotifyDone();
}

bool InteractObjective::Subscribe() {
    // Callers must have unsubscribed before: clearing the list drops the record of old targets
    // without removing their handlers.
    subscribed_.clear();
    for (const auto& target : InteractObjects) {
        if (!target) continue;
        target->OnInteractionDone.Add(this, &InteractObjective::OnInteracted);
        subscribed_.push_back(target);
    }
    if (subscribed_.empty()) return false;
    if (ShowArrow)
        if (TutorialManager* t = TutorialManager::Instance())
            t->ShowTutorialArrow(GetArrowPos(subscribed_.front().get(), ForceUseTargetTransformPosition, ArrowPosDiff),
                                 subscribed_.front()->transform());
    return true;
}

void InteractObjective::Unsubscribe() {
    for (const auto& target : subscribed_)
        if (target) target->OnInteractionDone.Remove(this, &InteractObjective::OnInteracted);
    subscribed_.clear();
}

// A target that is inactive or being destroyed counts as gone. An empty list also gives true,
// which keeps Update trying after a collection that found nothing.
bool InteractObjective::AllTargetsGone() const {
    return std::none_of(subscribed_.begin(), subscribed_.end(), [](const engine::Ref<Interactable>& t) {
        return t && t->gameObject()->activeInHierarchy() && !t->gameObject()->IsDestroying();
    });
}

void InteractObjective::Update() {
    if (!active_ || stepCompleted || !AllTargetsGone()) return;
    // Every target went (boxes taken into the warehouse, say) while the step waits for a
    // tap on one: a step that finds its targets by kind takes the new ones, so the player
    // is never left with nothing to tap.
    const float now = engine::Time::time();
    if (now - lastCollectTime_ < recollectInterval) return;
    lastCollectTime_ = now;
    // The old handlers and arrows are dropped once; on later tries the list is already empty and
    // only the collection is repeated.
    if (!subscribed_.empty()) {
        Unsubscribe();
        HideArrows();
    }
    if (CollectTargets()) Subscribe();
}

void InteractObjective::HandleDone() {
    PlayerObjective::HandleDone();
    active_ = false;
    Unsubscribe();
    if (TutorialManager* t = TutorialManager::Instance()) t->HideArrows();
}

void InteractObjective::OnInteracted() {
    engine::Log::Info("Current tutorial step interaction!");
    NotifyDone();
}

engine::Bounds InteractObjective::getRenderBounds(const engine::GameObject* object) {
    if (object)
        if (const auto* r = object->GetComponent<engine::MeshRenderer>()) return r->bounds();
    return engine::Bounds{};
}

namespace {
// Makes box the smallest one holding both. On one axis, spans 0 to 2 and 1 to 5 give lo 0 and hi
// 5, so centre 2.5 and extent 2.5.
void Grow(engine::Bounds& box, const engine::Bounds& other) {
    const engine::Vec3 lo = glm::min(box.min(), other.min()), hi = glm::max(box.max(), other.max());
    box.center = (lo + hi) * 0.5f;
    box.extents = (hi - lo) * 0.5f;
}
}  // namespace

engine::Bounds InteractObjective::getBounds(const engine::GameObject* object) {
    const engine::Bounds own = getRenderBounds(object);
    // A zero width is taken to mean that the object has no rendered bounds of its own, and the box
    // is then built from its children.
    if (own.size().x != 0.f || !object) return own;
    // The box starts as a point at the object's position, so the result includes that position
    // even when all the children lie to one side.
    engine::Bounds box{object->transform()->position(), engine::Vec3{0}};
    for (const engine::Transform* child : object->transform()->children()) {
        const engine::GameObject* go = child->gameObject();
        // A child with a renderer adds just its own bounds, without its descendants; a child
        // without one is searched further down.
        if (go->GetComponent<engine::MeshRenderer>()) Grow(box, getRenderBounds(go));
        else Grow(box, getBounds(go));
    }
    return box;
}

engine::Vec3 InteractObjective::GetArrowPos(const engine::Component* target, bool forceUseTargetTransformPosition,
                                            const engine::Vec3& arrowPosDiff) {
    if (!target) return arrowPosDiff;
    const engine::Bounds box = getBounds(target->gameObject());
    engine::Vec3 pos = target->transform()->position();
    // A box centred at height 1 and 2 units tall has its top at 2, and the default offset of 0.2
    // puts the arrow at 2.2. Without rendered bounds, or when forced, the offset is added to the
    // transform position.
    if (box.size().x != 0.f && !forceUseTargetTransformPosition)
        pos = box.center + engine::Vec3{0, 1, 0} * (box.size().y / 2.f);
    return pos + arrowPosDiff;
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::InteractObjective)
