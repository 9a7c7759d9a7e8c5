/*
 * Turns content names into shared clips, taking their length from the WAV header without decoding
 * samples. Load holds one mutex across lookup, file reading and insertion, so simultaneous
 * requests for a name read its file once. Failures are cached as null as well, and stay so until
 * ClearCache.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace engine {
namespace {
std::mutex& CacheMutex() {
    static std::mutex m;
    return m;
}
// The transparent comparator lets Load search by string_view without building a string.
std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> cache;
    return cache;
}
uint32_t Le32(const unsigned char* p) {
    // The top byte is widened first, because shifting a value of 128 or more by 24 would not fit a
    // signed int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
}  // namespace

// Length is data bytes over bytes per second: 176400 at 88200 gives 2 seconds.
float AudioClip::ReadWavLength(const std::filesystem::path& path, int* frequency, int* channels) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), 12)) return -1;
    if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0) return -1;
    uint32_t byteRate = 0, dataSize = 0;
    uint16_t format = 0, chans = 0;
    uint32_t rate = 0;
    bool haveFmt = false, haveData = false;
    // Walk the chunks; a damaged size ends the walk instead of seeking into nowhere.
    for (int guard = 0; guard < 64 && !(haveFmt && haveData); ++guard) {
        // A chunk starts with a four-byte id and a little-endian size. The walk stops once both
        // needed chunks are seen, in either order, or after 64.
        unsigned char ch[8];
        if (!in.read(reinterpret_cast<char*>(ch), 8)) break;
        const uint32_t size = Le32(ch + 4);
        if (std::memcmp(ch, "fmt ", 4) == 0) {
            // The upper bound matches the buffer below, so the read cannot overrun it.
            if (size < 16 || size > 1024) return -1;
            unsigned char fmt[1024];
            if (!in.read(reinterpret_cast<char*>(fmt), size)) return -1;
            format = Le16(fmt);
            chans = Le16(fmt + 2);
            rate = Le32(fmt + 4);
            byteRate = Le32(fmt + 8);
            haveFmt = true;
            // Chunks are padded to an even length: a size of 17 takes up 18 bytes.
            if (size & 1) in.seekg(1, std::ios::cur);
        } else if (std::memcmp(ch, "data", 4) == 0) {
            dataSize = size;
            haveData = true;
            in.seekg(size + (size & 1), std::ios::cur);
        } else {
            in.seekg(static_cast<std::streamoff>(size) + (size & 1), std::ios::cur);
        }
    }
    // PCM (1) or IEEE float (3): the formats the mixer plays.
    if (!haveFmt || !haveData || byteRate == 0 || (format != 1 && format != 3)) return -1;
    // Reached only on success, so a failed read leaves the caller's values untouched.
    if (frequency) *frequency = static_cast<int>(rate);
    if (channels) *channels = chans;
    return static_cast<float>(dataSize) / static_cast<float>(byteRate);
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view name) {
    const std::lock_guard lock(CacheMutex());
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::shared_ptr<const AudioClip> result;
    auto path = Resources::Locate(name, ".wav");
    if (!path && name.ends_with(".wav")) path = Resources::Locate(name);
    if (!path) {
        Log::Error("sound {} not found", name);
    } else {
        auto clip = std::make_shared<AudioClip>();
        clip->name = std::string(name);
        clip->path = *path;
        clip->length = ReadWavLength(*path, &clip->frequency, &clip->channels);
        if (clip->length < 0) Log::Error("sound {} is not a PCM WAV file", name);
        else result = clip;
    }
    // A null result is stored too, which keeps a bad name from being searched for and logged
    // again.
    cache.emplace(std::string(name), result);
    return result;
}

void AudioClip::ClearCache() {
    const std::lock_guard lock(CacheMutex());
    // Clips still held elsewhere live on through their shared_ptr.
    Cache().clear();
}

}  // namespace engine
