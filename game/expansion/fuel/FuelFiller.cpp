/*
 * Carries a client car's fuel flap through one fuelling. Initialize puts it in its resting state,
 * OnPickupFuelingPistol makes it tappable, and two taps in OnInteractionAction open the flap and
 * then start the minigame; OnFuelingFinish or OnPickdownFuelingPistol closes it again. IsOpen
 * decides what a tap means and CanInteract whether taps are wanted. The car, fuel and finish
 * handler must be set before the second tap, which passes them on.
 */
#include "game/expansion/fuel/FuelFiller.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/catalogue/Catalogue.h"
#include "game/expansion/cars/ClientCar.h"
#include "game/expansion/fuel/FuelType.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerManager.h"
#include "game/player/PlayerObject.h"
#include "game/ui/ActionsScreen.h"
#include "game/ui/MainUIManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::FuelFiller)

void FuelFiller::Configure(engine::Fields& f) {
    Interactable::Configure(f);
    f("flap", flap)("arrow", arrow)("camera", camera)("lineEndPoint", lineEndPoint);
    f("pairRenderers", content_.renderers)("pairMaterialIndices", content_.indices);
    f("pistolObjects", content_.objects)("pistolEnds", content_.ends)("pistolLines", content_.lines);
    f("pistolFuelTypes", content_.fuels);
}

// The slots and the nozzle models are lists side by side in the content (a renderer with
// its material index; a model with its fuels, its tip and its hose), put together once
// their references are found.
void FuelFiller::Awake() {
    // Empty content lists leave pairs and pistols as they are. Otherwise the renderers and the
    // models set the number of entries, and the shorter side lists leave defaults: material index
    // 0, no tip, no hose or no fuels. A nozzle without fuels is never picked by SetPistolActive.
    if (!content_.renderers.empty()) {
        pairs.clear();
        for (size_t i = 0; i < content_.renderers.size(); ++i)
            pairs.push_back({content_.renderers[i], i < content_.indices.size() ? content_.indices[i] : 0});
    }
    if (content_.objects.empty()) return;
    pistols.clear();
    for (size_t i = 0; i < content_.objects.size(); ++i) {
        Pistol p;
        p.PistolObject = content_.objects[i];
        if (i < content_.ends.size()) p.End = content_.ends[i];
        if (i < content_.lines.size()) p.Line = content_.lines[i];
        if (i < content_.fuels.size())
            for (int id : content_.fuels[i]) {
                // An unknown id is logged and left out, so the list of accepted fuels gets no null
                // from here.
                if (const auto* fuel = Catalogue::Main().Get<game::FuelType>(id)) p.AcceptableFuelTypes.push_back(fuel);
                else engine::Log::Error("{}: no fuel {} in the catalogue", gameObject()->name(), id);
            }
        pistols.push_back(std::move(p));
    }
}

void FuelFiller::Initialize(game::ClientCar* car, const std::shared_ptr<engine::Material>& material,
                            engine::GameObject* lineEnd) {
    // The short form does the whole reset but leaves lineEndPoint alone; the hose's far end is set
    // afterwards.
    Initialize(car, material);
    lineEndPoint = lineEnd;
}

void FuelFiller::Initialize(game::ClientCar* car, const std::shared_ptr<engine::Material>& material) {
    CanInteract = false;
    clientCar = car;
    // Closed at once rather than swung shut, so a newly set up car does not show a moving flap.
    SetIsOpen(false, true);
    SetArrowActive(false);
    // Hides every nozzle directly instead of through SetPistolActive, which would reach just the
    // one for the current fuel.
    for (const Pistol& p : pistols) {
        if (p.PistolObject) p.PistolObject->SetActive(false);
        if (p.Line) p.Line->SetVisible(false);
    }
    SetCameraActive(false);
    for (const RendererToMaterialPair& pair : pairs) {
        if (!pair.MeshRenderer || !material) continue;
        // The list is edited as a local and then set back on the renderer; changing the local
        // alone would not alter what is drawn.
        auto materials = pair.MeshRenderer->sharedMaterials();
        // Must come before the cast to size_t, where a negative index would become enormous.
        if (pair.MaterialIndex < 0) continue;
        // Grows the list to reach the slot: index 2 on a renderer with 1 material makes 3 slots,
        // with slot 1 left empty.
        if (static_cast<size_t>(pair.MaterialIndex) >= materials.size())
            materials.resize(static_cast<size_t>(pair.MaterialIndex) + 1);
        materials[static_cast<size_t>(pair.MaterialIndex)] = material;
        pair.MeshRenderer->SetSharedMaterials(std::move(materials));
    }
}

void FuelFiller::SetIsOpen(bool value, bool instant) {
    // The state changes at once, even while the flap is still swinging for 0.3 seconds, so a tap
    // during the swing already counts as the second one. It also changes when there is no flap
    // model.
    IsOpen = value;
    if (!flap) return;
    const engine::Vec3 angles{0, 0, value ? flapOpenAngle : 0.f};
    // Stops a swing in progress, which would otherwise keep turning the flap against the new
    // target.
    flapTween_.Kill();
    if (instant) flap->transform()->SetLocalRotation(engine::math::Euler(angles));
    else flapTween_ = engine::tween::DOLocalRotate(flap->transform(), angles, flapTweenTime);
}

void FuelFiller::SetArrowActive(bool value) {
    if (arrow) arrow->SetActive(value);
}

void FuelFiller::SetCameraActive(bool value) {
    if (camera) camera->SetActive(value);
}

void FuelFiller::SetPistolActive(bool value) {
    // Picks the first nozzle that accepts the current fuel, and does nothing if none does. The
    // fuel must stay the same between showing and hiding, or the second call would look up a
    // different nozzle.
    const auto it = std::find_if(pistols.begin(), pistols.end(), [this](const Pistol& p) {
        return std::find(p.AcceptableFuelTypes.begin(), p.AcceptableFuelTypes.end(), fuelType) !=
               p.AcceptableFuelTypes.end();
    });
    if (it == pistols.end()) return;
    if (it->PistolObject) it->PistolObject->SetActive(value);
    if (!it->Line) return;
    it->Line->SetVisible(value);
    // The hose's ends are placed once, when it is shown; they do not follow later movement of the
    // tip or the end point.
    if (value && it->End && lineEndPoint)
        it->Line->SetPositions(it->End->transform()->position(), lineEndPoint->transform()->position());
}

void FuelFiller::OnPickupFuelingPistol() {
    CanInteract = true;
    // The flap has to be closed here, since an open one would make the player's first tap put the
    // nozzle in.
    SetIsOpen(false, true);
    SetArrowActive(true);
}

void FuelFiller::OnPickdownFuelingPistol() {
    CanInteract = false;
    SetIsOpen(false, false);
    SetArrowActive(false);
}

void FuelFiller::OnFuelingFinish() {
    CanInteract = false;
    // Needs fuelType as it was when the nozzle went in, to find the one to hide.
    SetPistolActive(false);
    SetArrowActive(false);
    SetIsOpen(false, false);
    SetCameraActive(false);
}

void FuelFiller::OnInteractionAction(InteractionSystem*) {
    if (!IsOpen) {
        SetIsOpen(true, false);
        return;
    }
    // Taps are switched off before anything else, so the handlers raised below cannot find the
    // flap still ready for another tap.
    CanInteract = false;
    OnPistolPutIn.Raise();
    SetPistolActive(true);
    SetArrowActive(false);
    if (PlayerManager* players = PlayerManager::Instance())
        if (PlayerObject* player = players->GetPlayerObject()) {
            // The tool, the player's camera and the actions screen give way to the close-up.
            // OnFuelingFinish undoes just the flap's own part, so whoever handles the end of the
            // fuelling has to bring these back.
            player->HideCurrentTool();
            player->SetCameraActive(false);
        }
    if (GameManager* gm = GameManager::Instance(); gm && gm->mainUIManager && gm->mainUIManager->ActionsScreen)
        gm->mainUIManager->ActionsScreen->gameObject()->SetActive(false);
    SetCameraActive(true);
    // Comes last, when the view is ready. Without a minigame manager the steps above have still
    // been taken.
    if (FuelingMinigameManager* minigame = FuelingMinigameManager::Instance())
        minigame->StartNew(clientCar.get(), fuelType, finishHandler);
}

}  // namespace game
