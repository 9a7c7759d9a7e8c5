#pragma once
// Every sound of the game goes through here: one bank per kind of sound among the
// manager's descendants, two switches (effects and music) that silence the two groups.
// The switches start on; the settings screen sets them from the saved settings, so the
// manager itself reads nothing from the save.
#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/Singleton.h"
#include "game/sound/ClipType.h"
#include "game/sound/SoundBank.h"

namespace game {

class SoundEngine : public Singleton<SoundEngine> {
    ENGINE_COMPONENT(SoundEngine)
public:
    std::vector<engine::Ref<SoundBank>> soundBanks;
    bool playingSound = true;
    bool playingMusic = true;
    int step = 0;  // the next footstep clip, 0 or 1
    std::map<ClipType, engine::Ref<SoundBank>> soundBanksDict;

    void Configure(engine::Fields& f) override;

    // Nothing while effects are off; ind -1 plays the bank's next clip in its working order.
    void PlayClip(ClipType type, int ind);
    void PlayUIClip(UIClipType clip);
    void PlayPlayerEffect(PlayerEffect ef);
    void PlayGameEffect(GameplayEffect ef);
    // The footsteps alternate even while effects are off, so the walk keeps its rhythm.
    void PlayWalkEffect();
    void StopClip(ClipType type);

    // Starts the music clip from its start, only while music is on.
    void PlayMusic(MusicType type);
    void SetMusic(bool flag);
    void SwitchMusic();
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();
    void SetSound(bool flag) { playingSound = flag; }

    bool GetMusic() const { return playingMusic; }
    bool ShouldPlayingMusic() const { return playingMusic; }
    bool GetSound() const { return playingSound; }
    bool IsPlayingSound() const { return playingSound; }
    bool ShouldPlaySound() const { return playingSound; }
    bool HasMusicPlaying() const;
    bool IsMusicStopped() const { return !HasMusicPlaying(); }

    // nullptr (logged) when the scene gave no bank of that kind.
    SoundBank* GetBank(ClipType type) const;

protected:
    void AwakeSingleton() override;
};

}  // namespace game
