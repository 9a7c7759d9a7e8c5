#include "game/sound/QualityManager.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace game {

void QualityManager::Configure(engine::Fields& f) { f("DefaultQualityIndex", DefaultQualityIndex); }

void QualityManager::SetLowerResolution(bool flag) {
    engine::Log::Info("Setting lower resolution {}", flag ? "True" : "False");
    // The platform raises its level-changed notice, through which the renderer applies
    // every setting of the new level.
    engine::Platform::SetQualityLevel(flag ? 0 : DefaultQualityIndex);
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::QualityManager)
