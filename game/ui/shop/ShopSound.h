#pragma once
// The store screens' one way to play an interface sound.
#include "game/sound/ClipType.h"
#include "game/sound/SoundEngine.h"

namespace game {

inline void PlayShopClip(UIClipType clip) {
    if (SoundEngine* sound = SoundEngine::Instance()) sound->PlayUIClip(clip);
}

}  // namespace game
