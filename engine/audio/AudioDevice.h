#pragma once
// Where sounds go: the SDL2_mixer device in the desktop window, or the silent recording
// device everywhere else. A voice is one playing of one clip; 0 is no voice.
#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine {

using AudioVoice = uint32_t;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // volume is the voice's own, 0..1; the channel's volume multiplies it.
    virtual AudioVoice Play(const AudioClip& clip, AudioChannel channel, bool loop, float volume) = 0;
    virtual void Stop(AudioVoice voice) = 0;
    virtual void StopChannel(AudioChannel channel) = 0;
    virtual void Pause(AudioVoice voice) = 0;
    virtual void Resume(AudioVoice voice) = 0;
    virtual void SetVolume(AudioVoice voice, float volume) = 0;
    virtual bool IsPlaying(AudioVoice voice) const = 0;
    void StopAll() {
        StopChannel(AudioChannel::Music);
        StopChannel(AudioChannel::Effects);
    }

    float ChannelVolume(AudioChannel c) const { return channelVolume_[Index(c)]; }
    void SetChannelVolume(AudioChannel c, float volume);

protected:
    static int Index(AudioChannel c) { return c == AudioChannel::Music ? 0 : 1; }
    static float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
    // The channel volume changed: voices already playing follow it.
    virtual void OnChannelVolumeChanged(AudioChannel) {}

private:
    float channelVolume_[2] = {1, 1};
};

}  // namespace engine
