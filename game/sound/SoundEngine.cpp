/*
 * Collects the banks below its object and routes each request to the bank of its kind. The effect
 * calls pass through PlayClip, which checks `playingSound`; starting or resuming music checks
 * `playingMusic`. Stopping and pausing ignore both switches. AwakeSingleton has to run first,
 * since the lookups use the dictionary it fills.
 */
#include "game/sound/SoundEngine.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

using engine::Log;

void SoundEngine::Configure(engine::Fields& f) { f("playingSound", playingSound)("playingMusic", playingMusic); }

void SoundEngine::AwakeSingleton() {
    soundBanks.clear();
    soundBanksDict.clear();
    for (SoundBank* bank : gameObject()->GetComponentsInChildren<SoundBank>()) soundBanks.emplace_back(bank);
    for (const auto& bank : soundBanks) {
        // init comes before any play request, because a bank's working order is empty until then.
        bank->init();
        // One bank per kind: a second one would leave the first's clips unreachable.
        if (!soundBanksDict.emplace(bank->type, bank).second)
            Log::Error("SoundEngine: a second {} bank ({}) is ignored", ToString(bank->type),
                       bank->gameObject()->name());
    }
}

SoundBank* SoundEngine::GetBank(ClipType type) const {
    auto it = soundBanksDict.find(type);
    // An entry whose bank reference has gone empty counts as missing too.
    if (it == soundBanksDict.end() || !it->second) {
        Log::Error("SoundEngine: no {} bank", ToString(type));
        return nullptr;
    }
    return it->second.get();
}

void SoundEngine::PlayClip(ClipType type, int ind) {
    if (!playingSound) return;
    SoundBank* bank = GetBank(type);
    if (!bank) return;
    if (ind == -1) bank->play();
    else bank->play(ind);
}

void SoundEngine::PlayUIClip(UIClipType clip) { PlayClip(ClipType::UI_EFFECT, static_cast<int>(clip)); }
void SoundEngine::PlayPlayerEffect(PlayerEffect ef) { PlayClip(ClipType::PLAYER, static_cast<int>(ef)); }
void SoundEngine::PlayGameEffect(GameplayEffect ef) { PlayClip(ClipType::GAMEPLAY, static_cast<int>(ef)); }

void SoundEngine::PlayWalkEffect() {
    // The clips go 0, 1, 0, 1, so the WALK bank needs two; with one, every second step logs an
    // error.
    PlayClip(ClipType::WALK, step);
    step = (step + 1) % 2;
}

void SoundEngine::StopClip(ClipType type) {
    if (SoundBank* bank = GetBank(type)) bank->stop();
}

void SoundEngine::PlayMusic(MusicType type) {
    if (!playingMusic) return;
    SoundBank* bank = GetBank(ClipType::MUSIC);
    if (!bank) return;
    bank->setPitch(1.f);
    bank->play(static_cast<int>(type));
}

void SoundEngine::SetMusic(bool flag) {
    // Set before PlayMusic, which returns at once while the switch is off.
    playingMusic = flag;
    if (flag) PlayMusic(MusicType::DEFAULT);
    else StopMusic();
}

void SoundEngine::SwitchMusic() { SetMusic(!playingMusic); }

void SoundEngine::StopMusic() { StopClip(ClipType::MUSIC); }

void SoundEngine::PauseMusic() {
    if (SoundBank* bank = GetBank(ClipType::MUSIC)) bank->pause();
}

void SoundEngine::ResumeMusic() {
    if (!playingMusic) return;
    if (SoundBank* bank = GetBank(ClipType::MUSIC)) bank->resume();
}

bool SoundEngine::HasMusicPlaying() const {
    // Looks in the dictionary itself, since GetBank would log an error for a missing bank on each
    // query.
    auto it = soundBanksDict.find(ClipType::MUSIC);
    return it != soundBanksDict.end() && it->second && it->second->isPlaying();
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::SoundEngine)
