/*
 * Clamps and stores a channel's volume, then notifies the device.
 */
#include "engine/audio/AudioDevice.h"

namespace engine {

void AudioDevice::SetChannelVolume(AudioChannel c, float volume) {
    channelVolume_[Index(c)] = Clamp01(volume);
    OnChannelVolumeChanged(c);
}

}  // namespace engine
