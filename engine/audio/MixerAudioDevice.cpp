/*
 * Plays clips on SDL2_mixer channels and hands out voice ids for them. The slot table runs
 * parallel to the mixer's channels, so a slot index is also a channel number. Calls that take a
 * voice look its slot up first and do nothing if a later sound has taken it over. Decoded chunks
 * are kept by path until the device is destroyed.
 */
#include "engine/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr int kMixerChannels = 32;
}

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("no sound: {}", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning("no sound: {}", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioDevice> d(new MixerAudioDevice());  // private constructor
    // Sized by the count the mixer reports, so each slot has a channel behind it.
    d->slots_.resize(static_cast<size_t>(Mix_AllocateChannels(kMixerChannels)));
    return d;
}

MixerAudioDevice::~MixerAudioDevice() {
    // Order matters: playing channels still read the chunks, so they halt before the chunks are
    // freed, and the mixer closes before SDL audio quits.
    Mix_HaltChannel(-1);
    for (auto& [_, c] : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudioDevice::SlotOf(AudioVoice voice) const {
    // Id 0 marks an empty slot, so without this check it would match the first free one.
    if (voice == 0) return -1;
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].voice == voice) return static_cast<int>(i);
    return -1;
}

void MixerAudioDevice::ApplyVolume(int slot) {
    const Slot& s = slots_[static_cast<size_t>(slot)];
    // Adding 0.5 rounds to the nearest step: volume 0.6 on a channel at 0.5 gives 0.3 * 128 + 0.5
    // = 38.9, cut to 38.
    Mix_Volume(slot, static_cast<int>(s.volume * ChannelVolume(s.channel) * MIX_MAX_VOLUME + 0.5f));
}

AudioVoice MixerAudioDevice::Play(const AudioClip& clip, AudioChannel channel, bool loop, float volume) {
    const std::string key = clip.path.string();
    // This inserts a null entry for a new path; a failed load erases it again, so the next play
    // retries the file.
    Mix_Chunk*& chunk = chunks_[key];
    if (!chunk) {
        chunk = Mix_LoadWAV(key.c_str());
        if (!chunk) {
            Log::Error("sound {} cannot be decoded: {}", clip.name, Mix_GetError());
            chunks_.erase(key);
            return 0;
        }
    }
    const int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0 || static_cast<size_t>(ch) >= slots_.size()) {
        if (ch >= 0) Mix_HaltChannel(ch);
        return 0;  // every channel busy: the sound is dropped, as a phone mixer would
    }
    const AudioVoice id = next_++;
    // Overwriting the slot retires the finished sound's id. It must be filled before ApplyVolume,
    // which reads it.
    slots_[static_cast<size_t>(ch)] = {id, channel, Clamp01(volume)};
    ApplyVolume(ch);
    return id;
}

void MixerAudioDevice::Stop(AudioVoice voice) {
    if (const int s = SlotOf(voice); s >= 0) {
        Mix_HaltChannel(s);
        slots_[static_cast<size_t>(s)].voice = 0;
    }
}

void MixerAudioDevice::StopChannel(AudioChannel channel) {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].voice && slots_[i].channel == channel) {
            Mix_HaltChannel(static_cast<int>(i));
            slots_[i].voice = 0;
        }
}

void MixerAudioDevice::Pause(AudioVoice voice) {
    if (const int s = SlotOf(voice); s >= 0) Mix_Pause(s);
}

void MixerAudioDevice::Resume(AudioVoice voice) {
    if (const int s = SlotOf(voice); s >= 0) Mix_Resume(s);
}

void MixerAudioDevice::SetVolume(AudioVoice voice, float volume) {
    if (const int s = SlotOf(voice); s >= 0) {
        slots_[static_cast<size_t>(s)].volume = Clamp01(volume);
        ApplyVolume(s);
    }
}

bool MixerAudioDevice::IsPlaying(AudioVoice voice) const {
    const int s = SlotOf(voice);
    // Mix_Playing also counts paused channels, hence the second test.
    return s >= 0 && Mix_Playing(s) && !Mix_Paused(s);
}

void MixerAudioDevice::OnChannelVolumeChanged(AudioChannel channel) {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].voice && slots_[i].channel == channel) ApplyVolume(static_cast<int>(i));
}

}  // namespace engine
