/*
 * Holds the list of fuels a nozzle fits and redraws its hose each frame as a line between two
 * points. The line shows only while a tracked point is set and the tool is enabled.
 */
#include "game/expansion/fuel/FuelingPistolTool.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "game/catalogue/Catalogue.h"
#include "game/expansion/fuel/FuelType.h"
#include "game/expansion/supplies/AssetFields.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::FuelingPistolTool)

void FuelingPistolTool::Configure(engine::Fields& f) {
    ReadAssetIds(f, "acceptableFuelTypes", acceptableFuelTypes, gameObject()->name());
    f("pistolEnd", pistolEnd)("lineRenderer", lineRenderer)("trackedPoint", trackedPoint);
}

// Compares addresses, so the fuel must be the same object as the one in the list.
bool FuelingPistolTool::Accepts(const FuelType* fuel) const {
    return std::find(acceptableFuelTypes.begin(), acceptableFuelTypes.end(), fuel) != acceptableFuelTypes.end();
}

// After the body and the camera moved this frame, so the hose leaves from where the tip is.
void FuelingPistolTool::LateUpdate() {
    if (!lineRenderer) return;
    if (!trackedPoint) {
        lineRenderer->SetVisible(false);
        return;
    }
    // Without a separate tip object the hose starts at the tool's own position.
    const engine::Vec3 tip = (pistolEnd ? pistolEnd->transform() : transform())->position();
    lineRenderer->SetPositions(tip, trackedPoint->transform()->position());
    lineRenderer->SetVisible(true);
}

// LateUpdate no longer runs once the tool is disabled, so the line must be hidden here.
void FuelingPistolTool::OnDisable() {
    if (lineRenderer) lineRenderer->SetVisible(false);
}

}  // namespace game
