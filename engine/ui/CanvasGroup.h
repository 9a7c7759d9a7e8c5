#pragma once
// Opacity and interaction of a whole group of widgets at once: its alpha multiplies
// every widget below it, and a group that is not interactable or does not block
// raycasts takes every widget below it out of the pointer's reach.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine::ui {

class CanvasGroup : public Component {
    ENGINE_COMPONENT(CanvasGroup)
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;

    void Configure(Fields& f) override {
        f("alpha", alpha)("interactable", interactable)("blocksRaycasts", blocksRaycasts);
    }
};

}  // namespace engine::ui
