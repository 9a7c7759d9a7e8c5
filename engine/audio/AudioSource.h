#pragma once
// A sound player on a scene object: one clip at a time (playing again cuts the last one
// off), with its own volume and loop flag, on the music or the effects channel.
//   {"type": "AudioSource", "clip": "Sounds/Music", "loop": true, "channel": "Music", "volume": 0.6}
// Pitch is kept for content but not applied: the mixer plays clips at their own rate.
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
    ENGINE_COMPONENT(AudioSource)
public:
    bool loop = false;
    bool playOnAwake = false;
    float pitch = 1.f;
    AudioChannel channel = AudioChannel::Effects;

    void Configure(Fields& f) override;

    const std::string& clipName() const { return clipName_; }
    void SetClip(std::string_view name);
    float volume() const { return volume_; }
    void SetVolume(float v);
    bool mute() const { return mute_; }
    void SetMute(bool m);

    void Play();
    // Plays a clip alongside whatever this source plays, without changing its clip.
    void PlayOneShot(std::string_view clip, float volumeScale = 1.f);
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    AudioVoice voice() const { return voice_; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::string clipName_;
    float volume_ = 1.f;
    bool mute_ = false;
    AudioVoice voice_ = 0;
};

}  // namespace engine
