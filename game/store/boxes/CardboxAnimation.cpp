/*
 * Looks up a clip by name and tweens the target's local rotation to that clip's angles; target and
 * clips are read from the component's JSON fields.
 */
#include "game/store/boxes/CardboxAnimation.h"

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonTypes.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::CardboxAnimation)

void from_json(const nlohmann::json& j, CardboxAnimation::Clip& c) {
    c.name = j.value("name", std::string());
    if (j.contains("rotation")) c.rotation = j["rotation"].get<engine::Vec3>();
    // A missing length keeps the value already in the clip, 0.25 for a fresh one.
    c.length = j.value("length", c.length);
}

void CardboxAnimation::Configure(engine::Fields& f) { f("target", target)("clips", clips); }

bool CardboxAnimation::Play(std::string_view name) {
    for (const Clip& clip : clips) {
        if (clip.name != name) continue;
        // Recorded before the target is tested, so without a target the call still returns true
        // though nothing turns.
        lastPlayed_ = clip.name;
        if (target) engine::tween::DOLocalRotate(target->transform(), clip.rotation, clip.length);
        return true;
    }
    engine::Log::Warning("{}: no clip {}", gameObject()->name(), name);
    return false;
}

}  // namespace game
