/*
 * Works out whether a widget can be used and remembers whether a pointer holds it. IsInteractable
 * joins the widget's own state with a walk up its parents. OnPointerDown asks it before setting
 * pressed_, while OnPointerUp clears the flag without asking, so a widget switched off mid-press
 * is still released.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/View.h"

namespace engine::ui {

// The walk starts at go itself; a null go gives true, and disabled groups or views do not block.
bool IsInteractableInHierarchy(const GameObject* go) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        const GameObject* g = t->gameObject();
        if (const CanvasGroup* cg = g->GetComponent<CanvasGroup>(); cg && cg->isActiveAndEnabled() && !cg->interactable)
            return false;
        if (const View* v = g->GetComponent<View>(); v && v->isActiveAndEnabled() && (v->IsHidden() || v->IsHiding()))
            return false;
    }
    return true;
}

void Selectable::Configure(Fields& f) { f("interactable", interactable); }

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && IsInteractableInHierarchy(gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }

}  // namespace engine::ui
