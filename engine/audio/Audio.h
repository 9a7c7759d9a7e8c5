#pragma once
// The sound output of the program. It starts as the silent recording device, so tests
// and headless runs never open a sound device; the desktop runner calls OpenMixer.
#include <memory>
#include <string_view>

#include "engine/audio/AudioDevice.h"

namespace engine {

class RecordingAudioDevice;

class Audio {
public:
    static AudioDevice& Device();
    static void UseDevice(std::unique_ptr<AudioDevice> device);
    // Switches to SDL2_mixer; false (logged) when no sound device can be opened, and the
    // silent device stays.
    static bool OpenMixer();
    // Back to a fresh silent device (the record starts empty); returns it.
    static RecordingAudioDevice& UseRecorder();
    // The silent device when it is the one in use, else nullptr.
    static RecordingAudioDevice* Recorder();

    // Plays a clip by content name; 0 when the clip is missing.
    static AudioVoice Play(std::string_view clip, AudioChannel channel = AudioChannel::Effects, bool loop = false,
                           float volume = 1.f);
    static void Stop(AudioVoice voice) { Device().Stop(voice); }
    static void StopChannel(AudioChannel channel) { Device().StopChannel(channel); }
    static void StopAll() { Device().StopAll(); }
    static bool IsPlaying(AudioVoice voice) { return Device().IsPlaying(voice); }
    static float ChannelVolume(AudioChannel channel) { return Device().ChannelVolume(channel); }
    static void SetChannelVolume(AudioChannel channel, float volume) { Device().SetChannelVolume(channel, volume); }
};

}  // namespace engine
