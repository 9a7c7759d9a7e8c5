#pragma once
// The silent device: plays nothing, opens nothing, and keeps a record of every play
// (clip name, channel, loop, volume) so tests can see what the game asked to hear.
// A one-shot counts as playing for its clip's length in real time.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class RecordingAudioDevice : public AudioDevice {
public:
    struct Played {
        std::string clip;
        AudioChannel channel;
        bool loop;
        float volume;
        AudioVoice voice;
    };

    AudioVoice Play(const AudioClip& clip, AudioChannel channel, bool loop, float volume) override;
    void Stop(AudioVoice voice) override;
    void StopChannel(AudioChannel channel) override;
    void Pause(AudioVoice voice) override;
    void Resume(AudioVoice voice) override;
    void SetVolume(AudioVoice voice, float volume) override;
    bool IsPlaying(AudioVoice voice) const override;

    const std::vector<Played>& played() const { return played_; }
    void ClearRecord() { played_.clear(); }
    // Voices that are sounding now (not stopped, not finished, not paused).
    std::vector<AudioVoice> PlayingVoices() const;
    // What the voice would sound at: its own volume times its channel's; 0 for no voice.
    float EffectiveVolume(AudioVoice voice) const;
    const std::string& ClipOf(AudioVoice voice) const;

private:
    struct VoiceState {
        std::string clip;
        AudioChannel channel;
        bool loop;
        float volume;
        float length;
        float startedAt;
        float pausedAt = -1;
        bool stopped = false;
    };
    float Elapsed(const VoiceState& v) const;
    std::map<AudioVoice, VoiceState> voices_;
    std::vector<Played> played_;
    AudioVoice next_ = 1;
};

}  // namespace engine
