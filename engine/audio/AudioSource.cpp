/*
 * Plays a named clip as a component, tracking at most one voice in voice_, where 0 means none.
 * Play replaces that voice, while volume, mute and pause act on it. One-shots are not tracked, so
 * Stop, disabling and destruction do not reach them.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Fields.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(AudioSource)

void AudioSource::Configure(Fields& f) {
    f("clip", clipName_)("loop", loop)("playOnAwake", playOnAwake)("pitch", pitch)("volume", volume_)("mute", mute_);
    // Configured values bypass SetVolume, so its range is applied here.
    volume_ = std::clamp(volume_, 0.f, 1.f);
    std::string ch;
    f("channel", ch);
    if (ch == "Music" || ch == "music") channel = AudioChannel::Music;
    else if (ch == "Effects" || ch == "effects") channel = AudioChannel::Effects;
    else if (!ch.empty()) Log::Warning("AudioSource: unknown channel {}", ch);
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::SetClip(std::string_view name) { clipName_ = std::string(name); }

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.f, 1.f);
    // Muting leaves volume_ alone, so unmuting restores it.
    if (voice_) Audio::Device().SetVolume(voice_, mute_ ? 0.f : volume_);
}

void AudioSource::SetMute(bool m) {
    mute_ = m;
    if (voice_) Audio::Device().SetVolume(voice_, mute_ ? 0.f : volume_);
}

void AudioSource::Play() {
    Stop();
    if (clipName_.empty()) return;
    voice_ = Audio::Play(clipName_, channel, loop, mute_ ? 0.f : volume_);
}

void AudioSource::PlayOneShot(std::string_view clip, float volumeScale) {
    // The product is clamped: 0.5 scaled by 3 plays at 1.
    Audio::Play(clip, channel, false, mute_ ? 0.f : std::clamp(volume_ * volumeScale, 0.f, 1.f));
}

void AudioSource::Stop() {
    if (voice_) Audio::Stop(voice_);
    // Clearing the number makes a repeated Stop do nothing, as when OnDestroy follows OnDisable.
    voice_ = 0;
}

void AudioSource::Pause() {
    if (voice_) Audio::Device().Pause(voice_);
}

void AudioSource::UnPause() {
    if (voice_) Audio::Device().Resume(voice_);
}

bool AudioSource::isPlaying() const { return voice_ && Audio::IsPlaying(voice_); }

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
