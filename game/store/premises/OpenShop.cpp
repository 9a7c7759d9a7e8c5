/*
 * Flips the sign between its two faces and passes the new state on. A tap toggles the flag through
 * ShowOpened, which swaps the faces, moves the focus outline, tells Environment and then raises
 * OnOpen or OnClose. Store calls ShowOpened too, after loading and when closing.
 */
#include "game/store/premises/OpenShop.h"

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/Outline.h"
#include "engine/time/Time.h"
#include "game/sound/SoundEngine.h"
#include "game/store/premises/Environment.h"
#include "game/store/premises/PlateModel.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::OpenShop)

void OpenShop::Configure(engine::Fields& f) {
    Interactable::Configure(f);
    f("innerModelOpened", innerModelOpened)("innerModelClosed", innerModelClosed);
    if (f.Has("closeAction")) {
        std::vector<std::string> problems;
        closeAction.Load(f.Raw()["closeAction"], problems);
        for (const auto& p : problems) engine::Log::Error("open sign: closeAction: {}", p);
    }
}

// The events are raised on each call, even when the flag already had that value, so a listener
// must tolerate repeats, such as the call made after loading. Environment is told first, before
// any listener runs.
void OpenShop::ShowOpened(bool flag) {
    shopOpen = flag;
    PlateModel* shown = flag ? innerModelOpened.get() : innerModelClosed.get();
    PlateModel* hidden = flag ? innerModelClosed.get() : innerModelOpened.get();
    if (shown) shown->Show();
    if (hidden) hidden->Hide();
    if (shown && shown->toOutline && ToOutline != shown->toOutline) {
        // The outline belongs to the face in view.
        const bool wasShown = ReadyForInteraction;
        // The old outline is switched off before the pointer is dropped; afterwards nothing here
        // could reach it and the hidden face would stay outlined.
        if (outline) outline->SetEnabled(false);
        outline = nullptr;
        ToOutline = shown->toOutline;
        if (wasShown) ShowOutlineImpl(true);
    }
    if (Environment* env = Environment::Instance()) env->SetMarketaOpen(shopOpen);
    if (shopOpen) OnOpen.Raise();
    else OnClose.Raise();
}

void OpenShop::OnInteractionAction(InteractionSystem*) {
    engine::Log::Info("Open interaction {}", engine::Time::realtimeSinceStartup());
    if (SoundEngine* sound = SoundEngine::Instance()) sound->PlayPlayerEffect(PlayerEffect::OPEN);
    ShowOpened(!shopOpen);
}

const ActionData* OpenShop::GetDefaultAction(InteractionSystem* context) {
    engine::Log::Info("Get action {}", engine::Time::realtimeSinceStartup());
    // A closed shop falls through to the action configured in the base class.
    if (shopOpen) return &closeAction;
    return Interactable::GetDefaultAction(context);
}

}  // namespace game
