/*
 * Carries one tutorial step from activation to retirement and offers helpers that derived steps
 * share. SetActive clears the completion flag and raises the activation notice; NotifyDone sets
 * the flag and has the manager look, and the manager answers a completed step with HandleDone.
 * OnCompletedAndInactiveStep is the other way out, used for steps that a resumed or finished
 * tutorial passes over. The arrow and hand helpers forward to the manager and do nothing when
 * there is none.
 */
#include "game/tutorial/PlayerObjective.h"

#include "engine/core/Fields.h"
#include "game/flow/GameManager.h"
#include "game/store/premises/Environment.h"
#include "game/store/premises/Store.h"
#include "game/store/shelves/Cupboard.h"
#include "game/text/LocalizationManager.h"
#include "game/tutorial/objectives/InteractObjective.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

void PlayerObjective::Configure(engine::Fields& f) {
    f("description", description)("TutorialObjective", TutorialObjective);
    f("showOnActivate", onActivate_.show)("hideOnActivate", onActivate_.hide);
    f("showOnCompleted", onCompleted_.show)("hideOnCompleted", onCompleted_.hide);
    f("showOnInactive", onInactive_.show)("hideOnInactive", onInactive_.hide);
}

void PlayerObjective::Awake() {
    // The notices switch what the content asked for first, then run what code adds.
    OnStepActivate.Add(this, [this] { onActivate_.Apply(); });
    OnStepBecameCompleted.Add(this, [this] { onCompleted_.Apply(); });
    OnInactiveStep.Add(this, [this] { onInactive_.Apply(); });
}

// Showing runs before hiding, so an object listed in both ends up inactive. Entries whose object
// is gone are skipped.
void PlayerObjective::Switches::Apply() const {
    for (const auto& go : show)
        if (go) go->SetActive(true);
    for (const auto& go : hide)
        if (go) go->SetActive(false);
}

// The flag is cleared before the notice, so a listener that completes the step during activation
// is not overwritten.
void PlayerObjective::SetActive() {
    stepCompleted = false;
    OnStepActivate.Raise();
}

void PlayerObjective::HandleDone() { OnStepBecameCompleted.Raise(); }

std::string PlayerObjective::GetDesctiption() { return LocalizationManager::GetLocalizedString(description); }

bool PlayerObjective::IsCompleted() { return stepCompleted; }

void PlayerObjective::OnCompletedAndInactiveStep() { OnInactiveStep.Raise(); }

// The flag must be set first: the manager reads IsCompleted inside the notification and leaves the
// step running if it is still false.
void PlayerObjective::NotifyDone() {
    stepCompleted = true;
    NotifyManager();
}

void PlayerObjective::NotifyManager() {
    if (TutorialManager* t = TutorialManager::Instance()) t->NotifyObjetiveChanged();
}

std::vector<engine::GameObject*> PlayerObjective::ActiveTree(engine::GameObject* root) {
    std::vector<engine::GameObject*> out;
    if (!root || !root->activeInHierarchy()) return out;
    std::vector<engine::GameObject*> stack{root};
    while (!stack.empty()) {
        engine::GameObject* go = stack.back();
        stack.pop_back();
        out.push_back(go);
        const auto& children = go->transform()->children();
        // Children go on the stack in reverse so the first one is popped first: a root with
        // children A and B yields root, A, everything active under A, then B. Checking activeSelf
        // is enough here because the parent is already known to be active.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if ((*it)->gameObject()->activeSelf()) stack.push_back((*it)->gameObject());
    }
    return out;
}

std::vector<Cupboard*> PlayerObjective::StoreCupboards() {
    std::vector<Cupboard*> out;
    const Environment* env = Environment::Instance();
    if (!env || !env->Store) return out;
    for (const auto& cup : env->Store->cupboards)
        if (cup) out.push_back(cup.get());
    return out;
}

void PlayerObjective::ShowArrowOver(const engine::Component* target, bool forceUseTargetTransformPosition,
                                    const engine::Vec3& diff) {
    TutorialManager* t = TutorialManager::Instance();
    if (!t || !target) return;
    t->ShowTutorialArrow(InteractObjective::GetArrowPos(target, forceUseTargetTransformPosition, diff),
                         target->transform());
}

void PlayerObjective::HideArrows() {
    if (TutorialManager* t = TutorialManager::Instance()) t->HideArrows();
}

void PlayerObjective::HideGuiHand() {
    if (TutorialManager* t = TutorialManager::Instance()) t->HideGuiHand();
}

void PlayerObjective::ScheduleDelayedCheck(std::function<bool()> condition) {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    // The callback holds a Ref instead of the bare pointer, so it can tell that the step has gone.
    // The stepCompleted test keeps a step that finished during the wait from notifying twice.
    const engine::Ref<PlayerObjective> self(this);
    gm->DelayedAction(1.f, [self, condition = std::move(condition)] {
        if (!self || self->stepCompleted) return;
        if (condition()) self->NotifyDone();
    });
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::PlayerObjective)
