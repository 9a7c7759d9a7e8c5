/*
 * Visits each root canvas's tree depth first, a parent before its children, so later visits lie on
 * top. The state is passed by value: opacity, blocking and clipping gathered on one branch reach
 * its descendants but not its siblings.
 */
#pragma once
// The walk over the interface tree shared by drawing and the pointer.
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/View.h"

namespace engine::ui::detail {

template <class F>
void Walk(GameObject* go, PointerSystem::Visit state, F& fn) {
    if (!go->activeSelf()) return;
    if (const CanvasGroup* g = go->GetComponent<CanvasGroup>(); g && g->isActiveAndEnabled()) {
        state.alpha *= g->alpha;
        state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
    }
    if (const View* v = go->GetComponent<View>(); v && v->isActiveAndEnabled()) {
        // A hidden view drops its whole subtree, while one still hiding is visited for drawing but
        // lets the pointer through.
        if (v->IsHidden()) return;
        state.alpha *= v->animatedAlpha();
        if (v->IsHiding()) state.blocksRaycasts = false;
    }
    state.object = go;
    fn(state);
    // Done after fn, so the list's own object is not clipped by its own rectangle. Rebuild has to
    // place the children before they are visited, and nested lists clip to the overlap of their
    // rectangles.
    if (ScrollList* list = go->GetComponent<ScrollList>(); list && list->isActiveAndEnabled()) {
        list->Rebuild();
        const Rect r = ComputeLayout(go).rect;
        const float s = state.canvas->scaleFactor();
        const Rect screen{r.min * s, r.max * s};
        state.clip = state.clipped ? state.clip.Intersect(screen) : screen;
        state.clipped = true;
    }
    for (Transform* child : go->transform()->children()) Walk(child->gameObject(), state, fn);
}

}  // namespace engine::ui::detail

namespace engine::ui {

template <class F>
void PointerSystem::ForEachInDrawOrder(F&& fn) const {
    for (Canvas* c : RootCanvases()) {
        Visit state{c->gameObject(), c, 1.f, true, false, Rect{}};
        detail::Walk(c->gameObject(), state, fn);
    }
}

}  // namespace engine::ui
