/*
 * Simulates playback with timestamps: a voice is a start time and a length, and whether it sounds
 * is worked out when asked. Voice states are pruned on the next Play, while the list of plays
 * stays until it is cleared. Queries on a forgotten voice answer false, 0 or an empty name.
 */
#include "engine/audio/RecordingAudioDevice.h"

#include "engine/time/Time.h"

namespace engine {

AudioVoice RecordingAudioDevice::Play(const AudioClip& clip, AudioChannel channel, bool loop, float volume) {
    // Finished one-shots and stopped voices are forgotten so a long run does not pile them up.
    std::erase_if(voices_, [this](const auto& kv) {
        const VoiceState& v = kv.second;
        // Paused one-shots are kept however long they wait, since they can still be resumed; loops
        // go only once stopped.
        return v.stopped || (!v.loop && v.pausedAt < 0 && Elapsed(v) >= v.length);
    });
    const AudioVoice id = next_++;
    volume = Clamp01(volume);
    voices_[id] = {clip.name, channel, loop, volume, clip.length, Time::unscaledTime()};
    played_.push_back({clip.name, channel, loop, volume, id});
    return id;
}

float RecordingAudioDevice::Elapsed(const VoiceState& v) const {
    // A paused voice's clock stands still at the moment of the pause.
    const float now = v.pausedAt >= 0 ? v.pausedAt : Time::unscaledTime();
    return now - v.startedAt;
}

void RecordingAudioDevice::Stop(AudioVoice voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.stopped = true;
}

void RecordingAudioDevice::StopChannel(AudioChannel channel) {
    for (auto& [_, v] : voices_)
        if (v.channel == channel) v.stopped = true;
}

void RecordingAudioDevice::Pause(AudioVoice voice) {
    // A second Pause is ignored, because a newer time would count the wait as played.
    if (auto it = voices_.find(voice); it != voices_.end() && it->second.pausedAt < 0)
        it->second.pausedAt = Time::unscaledTime();
}

void RecordingAudioDevice::Resume(AudioVoice voice) {
    if (auto it = voices_.find(voice); it != voices_.end() && it->second.pausedAt >= 0) {
        // Moves the start forward by the length of the pause: started at 10, paused at 12 and
        // resumed at 15, it now starts at 13, so 2 seconds have been played, as before.
        it->second.startedAt += Time::unscaledTime() - it->second.pausedAt;
        it->second.pausedAt = -1;
    }
}

void RecordingAudioDevice::SetVolume(AudioVoice voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = Clamp01(volume);
}

bool RecordingAudioDevice::IsPlaying(AudioVoice voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end() || it->second.stopped || it->second.pausedAt >= 0) return false;
    return it->second.loop || Elapsed(it->second) < it->second.length;
}

std::vector<AudioVoice> RecordingAudioDevice::PlayingVoices() const {
    std::vector<AudioVoice> out;
    for (const auto& [id, _] : voices_)
        if (IsPlaying(id)) out.push_back(id);
    return out;
}

float RecordingAudioDevice::EffectiveVolume(AudioVoice voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return 0;
    return it->second.volume * ChannelVolume(it->second.channel);
}

const std::string& RecordingAudioDevice::ClipOf(AudioVoice voice) const {
    // Static, so the returned reference outlives the call. A reference to a real voice's name
    // lasts until a later Play prunes that voice.
    static const std::string none;
    auto it = voices_.find(voice);
    return it == voices_.end() ? none : it->second.clip;
}

}  // namespace engine
