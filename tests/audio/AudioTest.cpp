#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"
#include "engine/time/Time.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
void Put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Put16(std::string& s, uint16_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8);
}
// A mono 16-bit PCM file of silence, `seconds` long at 8 kHz.
void WriteWav(const fs::path& path, float seconds) {
    const uint32_t rate = 8000, samples = static_cast<uint32_t>(seconds * rate), data = samples * 2;
    std::string s = "RIFF";
    Put32(s, 36 + data);
    s += "WAVEfmt ";
    Put32(s, 16);
    Put16(s, 1);
    Put16(s, 1);
    Put32(s, rate);
    Put32(s, rate * 2);
    Put16(s, 2);
    Put16(s, 16);
    s += "data";
    Put32(s, data);
    s.append(data, '\0');
    std::ofstream(path, std::ios::binary) << s;
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        dir = fs::temp_directory_path() / ("storegame_audio_" + std::to_string(std::random_device{}()));
        fs::create_directories(dir / "Sounds");
        WriteWav(dir / "Sounds" / "Click.wav", 0.25f);
        WriteWav(dir / "Sounds" / "Music.wav", 2.f);
        std::ofstream(dir / "Sounds" / "Broken.wav") << "RIFF....WAVEjunk";
        oldRoot = Resources::Root();
        Resources::SetRoot(dir);
        AudioClip::ClearCache();
        rec = &Audio::UseRecorder();
        Audio::SetChannelVolume(AudioChannel::Music, 1);
        Audio::SetChannelVolume(AudioChannel::Effects, 1);
    }
    void TearDown() override {
        Audio::UseRecorder();
        AudioClip::ClearCache();
        Resources::SetRoot(oldRoot);
        fs::remove_all(dir);
    }
    static void Wait(float seconds) { Time::Advance(seconds); }

    fs::path dir, oldRoot;
    RecordingAudioDevice* rec = nullptr;
};
}  // namespace

TEST_F(AudioTest, TheProgramStartsSilentAndRecordsEveryPlay) {
    ASSERT_NE(Audio::Recorder(), nullptr);
    const AudioVoice click = Audio::Play("Sounds/Click", AudioChannel::Effects, false, 0.5f);
    const AudioVoice music = Audio::Play("Sounds/Music", AudioChannel::Music, true, 2.f);
    ASSERT_NE(click, 0u);
    ASSERT_NE(music, 0u);
    ASSERT_EQ(rec->played().size(), 2u);
    EXPECT_EQ(rec->played()[0].clip, "Sounds/Click");
    EXPECT_EQ(rec->played()[0].channel, AudioChannel::Effects);
    EXPECT_FALSE(rec->played()[0].loop);
    EXPECT_FLOAT_EQ(rec->played()[0].volume, 0.5f);
    EXPECT_EQ(rec->played()[1].channel, AudioChannel::Music);
    EXPECT_TRUE(rec->played()[1].loop);
    EXPECT_FLOAT_EQ(rec->played()[1].volume, 1.f);  // clamped
}

TEST_F(AudioTest, OneShotEndsAfterItsLengthLoopUntilStopped) {
    const AudioVoice click = Audio::Play("Sounds/Click");
    const AudioVoice music = Audio::Play("Sounds/Music", AudioChannel::Music, true);
    EXPECT_TRUE(Audio::IsPlaying(click));
    Wait(0.2f);
    EXPECT_TRUE(Audio::IsPlaying(click));
    Wait(0.1f);
    EXPECT_FALSE(Audio::IsPlaying(click));
    Wait(10.f);
    EXPECT_TRUE(Audio::IsPlaying(music));
    Audio::Play("Sounds/Click");
    Audio::StopChannel(AudioChannel::Music);
    EXPECT_FALSE(Audio::IsPlaying(music));
    EXPECT_EQ(rec->PlayingVoices().size(), 1u);  // the effect is not on the music channel
}

TEST_F(AudioTest, ChannelVolumeMultipliesTheVoiceVolume) {
    const AudioVoice v = Audio::Play("Sounds/Music", AudioChannel::Music, true, 0.8f);
    Audio::SetChannelVolume(AudioChannel::Music, 0.5f);
    EXPECT_FLOAT_EQ(rec->EffectiveVolume(v), 0.4f);
    Audio::SetChannelVolume(AudioChannel::Effects, 0.f);
    EXPECT_FLOAT_EQ(rec->EffectiveVolume(v), 0.4f);
    // A new device keeps the program's channel volumes.
    RecordingAudioDevice& next = Audio::UseRecorder();
    EXPECT_FLOAT_EQ(next.ChannelVolume(AudioChannel::Music), 0.5f);
    EXPECT_FLOAT_EQ(next.ChannelVolume(AudioChannel::Effects), 0.f);
}

TEST_F(AudioTest, MissingOrBrokenClipsPlayNothing) {
    LogCapture log;
    EXPECT_EQ(Audio::Play("Sounds/Nope"), 0u);
    EXPECT_EQ(Audio::Play("Sounds/Broken"), 0u);
    EXPECT_EQ(Audio::Play("../outside"), 0u);
    EXPECT_TRUE(rec->played().empty());
    EXPECT_TRUE(log.Contains("sound Sounds/Nope not found"));
    EXPECT_TRUE(log.Contains("not a PCM WAV"));
    EXPECT_NEAR(AudioClip::Load("Sounds/Music")->length, 2.f, 1e-4f);
}

TEST_F(AudioTest, SourcePlaysOneClipAtATimeAndStopsWithItsObject) {
    Scene scene;
    scene.Load(nlohmann::json::parse(R"({"objects": [{"name": "Bank", "components": [{"type": "AudioSource",
        "clip": "Sounds/Music", "loop": true, "channel": "Music", "volume": 0.6, "playOnAwake": true}]}]})"));
    auto* src = scene.Find("Bank")->GetComponent<AudioSource>();
    ASSERT_NE(src, nullptr);
    ASSERT_TRUE(src->isPlaying());
    EXPECT_EQ(rec->played().back().clip, "Sounds/Music");
    EXPECT_TRUE(rec->played().back().loop);
    EXPECT_FLOAT_EQ(rec->played().back().volume, 0.6f);
    const AudioVoice first = src->voice();
    src->SetClip("Sounds/Click");
    src->loop = false;
    src->Play();  // cuts the music off
    EXPECT_FALSE(Audio::IsPlaying(first));
    EXPECT_TRUE(src->isPlaying());
    src->SetVolume(0.25f);
    EXPECT_FLOAT_EQ(rec->EffectiveVolume(src->voice()), 0.25f);
    src->PlayOneShot("Sounds/Music", 2.f);  // alongside, and clamped
    EXPECT_TRUE(src->isPlaying());
    EXPECT_FLOAT_EQ(rec->played().back().volume, 0.5f);
    src->Pause();
    EXPECT_FALSE(src->isPlaying());
    Wait(5.f);
    src->UnPause();
    EXPECT_TRUE(src->isPlaying());  // a paused one-shot does not run out
    const AudioVoice v = src->voice();
    scene.Destroy(scene.Find("Bank"));
    scene.Tick(0.01f);
    EXPECT_FALSE(Audio::IsPlaying(v));
}
