#pragma once
// The one step SetColorImage and SetColorText share: take the graphic of the component's
// own object (once), then give it the colour at an index of the list set in the scene.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace game {

template <class Graphic>
void ApplyColorChoice(const engine::Component& self, engine::Ref<Graphic>& cached,
                      const std::vector<engine::Color>& colors, int index) {
    if (!cached) cached = self.gameObject()->GetComponent<Graphic>();
    Graphic* graphic = cached.get();
    if (!graphic) {
        engine::Log::Error("{}: {} finds no {} on its object", self.gameObject()->name(), self.TypeName(),
                           Graphic::kTypeName);
        return;
    }
    if (index < 0 || static_cast<size_t>(index) >= colors.size()) {
        engine::Log::Error("{}: {} has no colour {} (it has {})", self.gameObject()->name(), self.TypeName(), index,
                           colors.size());
        return;
    }
    graphic->color = colors[static_cast<size_t>(index)];
}

}  // namespace game
