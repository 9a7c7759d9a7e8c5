#pragma once
// A sound by its content name: "Sounds/Click" is content/Sounds/Click.wav. The header is
// read when the clip is first asked for, so its length is known even with no sound device.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct AudioClip {
    std::string name;
    std::filesystem::path path;
    float length = 0;  // seconds
    int frequency = 0;
    int channels = 0;

    // Cached; nullptr (logged once) when the clip is missing or not a PCM WAV file.
    static std::shared_ptr<const AudioClip> Load(std::string_view name);
    // The length of a WAV file's PCM data in seconds; negative when it is not one.
    static float ReadWavLength(const std::filesystem::path& path, int* frequency = nullptr, int* channels = nullptr);
    static void ClearCache();
};

enum class AudioChannel { Music, Effects };

}  // namespace engine
