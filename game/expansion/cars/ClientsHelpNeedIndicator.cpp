/*
 * Drives a lamp's colour from the number of vehicle buyers. Each change of the count goes to
 * TryStartBlinkingForClientHelp, which either starts an endless tween sequence or stops the
 * running one. The sequence does nothing but switch between two colours through SetColor, which
 * writes into the renderer's shared material; that is why Start must first give the renderer a
 * copy.
 */
#include "game/expansion/cars/ClientsHelpNeedIndicator.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/people/ClientManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::ClientsHelpNeedIndicator)

void ClientsHelpNeedIndicator::Configure(engine::Fields& f) {
    f("renderer", renderer)("enabledColor", enabledColor)("suppliesLeftColor", suppliesLeftColor)("disabledColor",
                                                                                                  disabledColor);
    // A read that yields nothing leaves the material already set.
    if (auto m = engine::ReadMaterial(f, "material")) material = std::move(m);
}

void ClientsHelpNeedIndicator::Start() {
    if (!renderer) renderer = GetComponent<engine::MeshRenderer>();
    // A material of its own: the colour changes must not reach other lamps.
    if (renderer) {
        // The configured material comes before the renderer's present one; with neither, a default
        // material is made, so that SetColor has something to write to.
        const std::shared_ptr<engine::Material>& from = material ? material : renderer->sharedMaterial();
        auto own = from ? std::make_shared<engine::Material>(*from) : std::make_shared<engine::Material>();
        renderer->SetSharedMaterials({std::move(own)});
    }
    ClientManager::VehicleClientsCountChanged.Add(this, &ClientsHelpNeedIndicator::OnVehicleClientsCountChanged);
    subscribed_ = true;
    StopBlinking();
}

void ClientsHelpNeedIndicator::OnDestroy() {
    if (subscribed_)
        ClientManager::VehicleClientsCountChanged.Remove(this, &ClientsHelpNeedIndicator::OnVehicleClientsCountChanged);
    // The sequence loops without end, so it has to be ended along with the lamp.
    blinkingSequence.Kill();
}

void ClientsHelpNeedIndicator::OnVehicleClientsCountChanged() { TryStartBlinkingForClientHelp(); }

bool ClientsHelpNeedIndicator::TryStartBlinkingForClientHelp() {
    const ClientManager* clients = ClientManager::Instance();
    if (clients && clients->VehicleClientsCount() > 0) {
        // This runs on every change while buyers remain: going from 1 to 2 starts the cycle afresh
        // at its lit half.
        StartBlinking();
        return true;
    }
    if (IsBlinking()) StopBlinking();
    return false;
}

void ClientsHelpNeedIndicator::StartBlinking() {
    engine::Log::Info("StartBlinking");
    // The old sequence must end before its handle is overwritten, or two loops would write the
    // colour by turns.
    blinkingSequence.Kill();
    // The callbacks hold a reference they can test instead of a bare this, so one that runs after
    // the lamp is gone does nothing.
    engine::Ref<ClientsHelpNeedIndicator> self(this);
    // One round is lit at 0 s, dark at 0.5 s and over at 1 s. The closing interval is what makes
    // the dark half last; without it the restart would light the lamp again at once.
    blinkingSequence = engine::tween::NewSequence(scene())
                           .AppendCallback([self] {
                               if (self) self->SetEnabledColor();
                           })
                           .AppendInterval(blinkHalfPeriod)
                           .AppendCallback([self] {
                               if (self) self->SetDisabledColor();
                           })
                           .AppendInterval(blinkHalfPeriod);
    blinkingSequence.SetLoops(-1, engine::LoopType::Restart);
}

void ClientsHelpNeedIndicator::StopBlinking() {
    engine::Log::Info("StopBlinking");
    blinkingSequence.Kill();
    blinkingSequence = {};
    // Killing the sequence leaves the colour where it was, perhaps in the lit half, so the dark
    // colour is set explicitly.
    SetDisabledColor();
}

bool ClientsHelpNeedIndicator::IsBlinking() const { return blinkingSequence.IsActive(); }

void ClientsHelpNeedIndicator::SetEnabledColor() { SetColor(enabledColor); }

void ClientsHelpNeedIndicator::SetDisabledColor() { SetColor(disabledColor); }

void ClientsHelpNeedIndicator::SetColor(const engine::Color& c) {
    if (!renderer || !renderer->sharedMaterial()) return;
    renderer->sharedMaterial()->color = c;
}

engine::Color ClientsHelpNeedIndicator::CurrentColor() const {
    // With no renderer or material to ask, the lamp counts as dark.
    return renderer && renderer->sharedMaterial() ? renderer->sharedMaterial()->color : disabledColor;
}

}  // namespace game
