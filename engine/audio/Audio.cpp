/*
 * Holds the program's one output device and sends playback to it. OpenMixer and UseRecorder both
 * switch through UseDevice, which carries the channel volumes over. Play resolves the name through
 * the clip cache before it reaches the device.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/RecordingAudioDevice.h"

namespace engine {
namespace {
std::unique_ptr<AudioDevice>& Current() {
    static std::unique_ptr<AudioDevice> device = std::make_unique<RecordingAudioDevice>();
    return device;
}
}  // namespace

AudioDevice& Audio::Device() { return *Current(); }

void Audio::UseDevice(std::unique_ptr<AudioDevice> device) {
    // Null becomes a silent device, so Device() can always dereference the pointer.
    if (!device) device = std::make_unique<RecordingAudioDevice>();
    // The channel volumes belong to the program, not to the device.
    const float music = Device().ChannelVolume(AudioChannel::Music);
    const float effects = Device().ChannelVolume(AudioChannel::Effects);
    // Must come before the assignment, which destroys the old device.
    Current()->StopAll();
    Current() = std::move(device);
    Current()->SetChannelVolume(AudioChannel::Music, music);
    Current()->SetChannelVolume(AudioChannel::Effects, effects);
}

bool Audio::OpenMixer() {
    auto mixer = MixerAudioDevice::Open();
    if (!mixer) return false;
    UseDevice(std::move(mixer));
    return true;
}

RecordingAudioDevice& Audio::UseRecorder() {
    auto rec = std::make_unique<RecordingAudioDevice>();
    // Moving the unique_ptr leaves the object in place, so this reference holds until the next
    // switch.
    RecordingAudioDevice& ref = *rec;
    UseDevice(std::move(rec));
    return ref;
}

RecordingAudioDevice* Audio::Recorder() { return dynamic_cast<RecordingAudioDevice*>(Current().get()); }

AudioVoice Audio::Play(std::string_view clip, AudioChannel channel, bool loop, float volume) {
    auto c = AudioClip::Load(clip);
    if (!c) return 0;
    return Device().Play(*c, channel, loop, volume);
}

}  // namespace engine
