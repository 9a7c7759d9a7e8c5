/*
 * Shows a machine's state on two lamps by swapping their materials, with an endless tween for the
 * blink. SetState stores the state and has UpdateRenderers stop the old blink before it sets both
 * lamps anew. The tween's callbacks then repaint the ready lamp until the state changes or the
 * object goes.
 */
#include "game/store/cooking/CookingMachineWorkingStatusLights.h"

#include "engine/core/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::CookingMachineWorkingStatusLights)

void CookingMachineWorkingStatusLights::Configure(engine::Fields& f) {
    // A material is written in place, like a renderer's: {"color": "#rrggbb", ...}.
    if (auto m = engine::ReadMaterial(f, "disabledMaterial")) disabledMaterial = m;
    if (auto m = engine::ReadMaterial(f, "workingMaterial")) workingMaterial = m;
    if (auto m = engine::ReadMaterial(f, "readyMaterial")) readyMaterial = m;
    f("workingRenderer", workingRenderer)("readyRenderer", readyRenderer);
}

// A state set before Start runs is replaced by Disabled.
void CookingMachineWorkingStatusLights::Start() { SetState(States::Disabled); }

void CookingMachineWorkingStatusLights::OnDestroy() { blinkingSequence.Kill(); }

void CookingMachineWorkingStatusLights::SetState(States value) {
    state = value;
    UpdateRenderers();
}

void CookingMachineWorkingStatusLights::Show(engine::MeshRenderer* renderer,
                                             const std::shared_ptr<engine::Material>& material) {
    // A lamp without a renderer or a material keeps the look it has.
    if (renderer && material) renderer->SetSharedMaterial(material);
}

void CookingMachineWorkingStatusLights::UpdateRenderers() {
    // Must come before the lamps are set: a blink left running would relight the ready lamp in the
    // Working or Disabled state.
    blinkingSequence.Kill();
    blinkingSequence.Reset();
    switch (state) {
        case States::Disabled:
            Show(workingRenderer.get(), disabledMaterial);
            Show(readyRenderer.get(), disabledMaterial);
            break;
        case States::Working:
            Show(workingRenderer.get(), workingMaterial);
            Show(readyRenderer.get(), disabledMaterial);
            break;
        case States::Ready: {
            Show(workingRenderer.get(), disabledMaterial);
            Show(readyRenderer.get(), readyMaterial);
            const engine::Ref<CookingMachineWorkingStatusLights> self(this);
            blinkingSequence = engine::tween::NewSequence();
            // The lamp is already lit here, so the loop opens with its lit half: dark at 0.5 s,
            // lit at 1.0 s, dark again at 1.5 s.
            blinkingSequence.AppendInterval(blinkHalf)
                .AppendCallback([self] {
                    if (self) Show(self->readyRenderer.get(), self->disabledMaterial);
                })
                .AppendInterval(blinkHalf)
                .AppendCallback([self] {
                    if (self) Show(self->readyRenderer.get(), self->readyMaterial);
                })
                .SetLoops(-1)
                .SetLink(gameObject());
            break;
        }
    }
}

}  // namespace game
