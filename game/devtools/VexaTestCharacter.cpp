/*
 * Cross-fades a character to an animation state looked up by name. The animator is sought at Start
 * and, while none is known, again on a change request, so a request may come before Start.
 */
#include "game/devtools/VexaTestCharacter.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ClipAnimator.h"

namespace game {

void VexaTestCharacter::Configure(engine::Fields& f) { f("characterAnimator", characterAnimator); }

void VexaTestCharacter::Start() { TakeAnimator(); }

// The found animator is kept in characterAnimator, so the search is not repeated once it succeeds.
engine::ClipAnimator* VexaTestCharacter::TakeAnimator() {
    // A look keeps its animator on its model, below the object the showcase holds.
    if (!characterAnimator) characterAnimator = gameObject()->GetComponentInChildren<engine::ClipAnimator>(true);
    return characterAnimator.get();
}

void VexaTestCharacter::ChangeCharacterAnimation(const std::string& stateName) {
    engine::ClipAnimator* animator = TakeAnimator();
    if (!animator) {
        engine::Log::Error("{}: VexaTestCharacter has no animator", gameObject()->name());
        return;
    }
    const int index = animator->IndexOf(stateName);
    if (index < 0) {
        engine::Log::Warning("{}: no animation state {}", gameObject()->name(), stateName);
        return;
    }
    // The negative index was turned away above, so the access is in range. A clip of length 2
    // fades in over 0.1.
    animator->CrossFade(index, 0.05f * animator->clips[static_cast<size_t>(index)].length);
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::VexaTestCharacter)
