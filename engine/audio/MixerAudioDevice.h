#pragma once
// Sound through SDL2_mixer: every clip plays as a chunk on its own mixer channel, music
// and effects alike, so a looped music track and many effects overlap freely.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace engine {

class MixerAudioDevice : public AudioDevice {
public:
    // nullptr (logged) when there is no audio device to open.
    static std::unique_ptr<MixerAudioDevice> Open();
    ~MixerAudioDevice() override;

    AudioVoice Play(const AudioClip& clip, AudioChannel channel, bool loop, float volume) override;
    void Stop(AudioVoice voice) override;
    void StopChannel(AudioChannel channel) override;
    void Pause(AudioVoice voice) override;
    void Resume(AudioVoice voice) override;
    void SetVolume(AudioVoice voice, float volume) override;
    bool IsPlaying(AudioVoice voice) const override;

protected:
    void OnChannelVolumeChanged(AudioChannel channel) override;

private:
    MixerAudioDevice() = default;
    struct Slot {
        AudioVoice voice = 0;
        AudioChannel channel = AudioChannel::Effects;
        float volume = 1;
    };
    int SlotOf(AudioVoice voice) const;
    void ApplyVolume(int slot);

    std::map<std::string, Mix_Chunk*> chunks_;
    std::vector<Slot> slots_;
    AudioVoice next_ = 1;
};

}  // namespace engine
