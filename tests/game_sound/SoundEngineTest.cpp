/*
 * Drives the sound engine against a recording audio device, so a test can compare the clips,
 * channels and voices that a call started. Sound comes from the game scene's own engine object or
 * from small banks written as JSON; loading either into the scene makes SoundEngine::Instance()
 * usable, and what it plays lands in the recorder's list. That list keeps growing until it is
 * cleared, so counts and positions in it depend on where a test last called ClearRecord. Two
 * further tests stand apart from the fixture: one switches the platform's quality level, the other
 * runs the clip script twice and compares the bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Resources.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "game/flow/GameManager.h"
#include "game/sound/QualityManager.h"
#include "game/sound/SoundEngine.h"
#include "support/TempFolder.h"
#include "support/NoticeRecorder.h"
#include "support/GameManagers.h"

using namespace game;
using engine::AudioChannel;
namespace fs = std::filesystem;

namespace {

// Builds one child object for LoadBanks. The AudioSource comes first and the SoundBank second, an
// order to keep, because a test below reaches the bank as components[1]. The kind is written by
// name here; the same field also loads as a number.
nlohmann::json Bank(const std::string& name, const std::string& kind, std::vector<std::string> clips,
                    bool random = false) {
    return {{"name", name},
            {"components",
             {{{"type", "AudioSource"}},
              {{"type", "SoundBank"}, {"clipType", kind}, {"randomClips", random}, {"clips", clips}}}}};
}

// The recorder is owned by the audio system and merely pointed to from here, while the scene
// belongs to the fixture, so each test starts with an empty one.
class SoundTest : public ::testing::Test {
protected:
    // Clock, clip cache and audio device are process-wide, so they are put back before each test;
    // otherwise a clip cached or a sound recorded by one test would show up in the next. The
    // console stays quiet because several tests provoke log messages on purpose.
    void SetUp() override {
        engine::Time::Reset();
        engine::Log::SetConsole(false);
        engine::AudioClip::ClearCache();
        rec = &engine::Audio::UseRecorder();
    }
    void TearDown() override { engine::Log::SetConsole(true); }

    // Uses EXPECT rather than ASSERT because a fatal assertion returns without a value, which a
    // function returning a pointer cannot do. Callers that need the engine check the result
    // themselves.
    SoundEngine* LoadGameSound() {
        const nlohmann::json engineObject = testing_support::GameSceneSoundEngine();
        EXPECT_FALSE(engineObject.is_null()) << "the game scene holds no SoundEngine";
        scene.Load({{"objects", {engineObject}}});
        return SoundEngine::Instance();
    }
    // The banks become children of the object that carries the SoundEngine, in the order given.
    // That order counts when two banks have the same kind: the earlier one is kept.
    SoundEngine* LoadBanks(nlohmann::json banks) {
        scene.Load(
            {{"objects", {{{"name", "Sound"}, {"components", {{{"type", "SoundEngine"}}}}, {"children", banks}}}}});
        return SoundEngine::Instance();
    }
    // Clip names in the order they started since the last ClearRecord, repeats included, so one
    // comparison checks number, order and names together.
    std::vector<std::string> PlayedClips() const {
        std::vector<std::string> out;
        for (const auto& p : rec->played()) out.push_back(p.clip);
        return out;
    }
    // Gives 0 when nothing was played, as back() on an empty list is undefined.
    engine::AudioVoice LastVoice() const { return rec->played().empty() ? 0 : rec->played().back().voice; }

    engine::RecordingAudioDevice* rec = nullptr;
    engine::Scene scene;
};

}  // namespace

TEST_F(SoundTest, EveryClipTypePlaysItsOwnClipFromTheGameScene) {
    SoundEngine* sound = LoadGameSound();
    ASSERT_NE(sound, nullptr);
    ASSERT_EQ(sound->soundBanks.size(), 5u);

    // One call and the resource name it must start. The call is a function, so the table can mix
    // the different play methods and their enums.
    struct Case {
        std::function<void(SoundEngine&)> play;
        const char* clip;
    };
    // The order matters for the three walk rows: each PlayWalkEffect moves on to the other
    // footstep, so they give 0, 1 and 0 again. Another walk call placed before or between them
    // would shift the expected names.
    const std::vector<Case> cases = {
        {[](SoundEngine& s) { s.PlayUIClip(UIClipType::TERMINAL_CLICK); }, "Sounds/UI/TerminalClick"},
        {[](SoundEngine& s) { s.PlayUIClip(UIClipType::CLICK); }, "Sounds/UI/Click"},
        {[](SoundEngine& s) { s.PlayUIClip(UIClipType::SHOW_SHOP); }, "Sounds/UI/ShowShop"},
        {[](SoundEngine& s) { s.PlayUIClip(UIClipType::NOTIFICATION); }, "Sounds/UI/Notification"},
        {[](SoundEngine& s) { s.PlayUIClip(UIClipType::COMPLETED); }, "Sounds/UI/Completed"},
        {[](SoundEngine& s) { s.PlayUIClip(UIClipType::WRONG); }, "Sounds/UI/Wrong"},
        {[](SoundEngine& s) { s.PlayPlayerEffect(PlayerEffect::OPEN); }, "Sounds/Player/Open"},
        {[](SoundEngine& s) { s.PlayPlayerEffect(PlayerEffect::THROW); }, "Sounds/Player/Throw"},
        {[](SoundEngine& s) { s.PlayPlayerEffect(PlayerEffect::PUT_ON_SHELF); }, "Sounds/Player/PutOnShelf"},
        {[](SoundEngine& s) { s.PlayPlayerEffect(PlayerEffect::DROP); }, "Sounds/Player/Drop"},
        {[](SoundEngine& s) { s.PlayPlayerEffect(PlayerEffect::SCAN); }, "Sounds/Player/Scan"},
        {[](SoundEngine& s) { s.PlayPlayerEffect(PlayerEffect::CASHIER_DRAWER); }, "Sounds/Player/CashierDrawer"},
        {[](SoundEngine& s) { s.PlayPlayerEffect(PlayerEffect::PAYMENT_OK); }, "Sounds/Player/PaymentOk"},
        {[](SoundEngine& s) { s.PlayPlayerEffect(PlayerEffect::PAYMENT_WRONG); }, "Sounds/Player/PaymentWrong"},
        {[](SoundEngine& s) { s.PlayPlayerEffect(PlayerEffect::BILL); }, "Sounds/Player/Bill"},
        {[](SoundEngine& s) { s.PlayPlayerEffect(PlayerEffect::COIN); }, "Sounds/Player/Coin"},
        {[](SoundEngine& s) { s.PlayPlayerEffect(PlayerEffect::PICK_UP); }, "Sounds/Player/PickUp"},
        {[](SoundEngine& s) { s.PlayPlayerEffect(PlayerEffect::TERMINAL_START); }, "Sounds/Player/TerminalStart"},
        {[](SoundEngine& s) { s.PlayGameEffect(GameplayEffect::PUT_ON_CHECKOUT); }, "Sounds/Gameplay/PutOnCheckout"},
        {[](SoundEngine& s) { s.PlayGameEffect(GameplayEffect::TUTORIAL_DONE); }, "Sounds/Gameplay/TutorialDone"},
        {[](SoundEngine& s) { s.PlayWalkEffect(); }, "Sounds/Walk/Footstep0"},
        {[](SoundEngine& s) { s.PlayWalkEffect(); }, "Sounds/Walk/Footstep1"},
        {[](SoundEngine& s) { s.PlayWalkEffect(); }, "Sounds/Walk/Footstep0"},
        {[](SoundEngine& s) { s.PlayMusic(MusicType::DEFAULT); }, "Sounds/Music/Default"},
        {[](SoundEngine& s) { s.PlayMusic(MusicType::LEVEL1); }, "Sounds/Music/Level1"},
    };
    // Captured after the load, so the check at the end concerns messages logged while playing and
    // loading the clips in the table.
    engine::LogCapture log;
    for (const Case& c : cases) {
        // Clearing before each call makes the count of one below prove that this call alone
        // started exactly one sound.
        rec->ClearRecord();
        c.play(*sound);
        // Fatal, because the next line reads the first entry and there would be none to read.
        ASSERT_EQ(rec->played().size(), 1u) << c.clip;
        EXPECT_EQ(rec->played()[0].clip, c.clip);
        EXPECT_TRUE(rec->IsPlaying(LastVoice())) << c.clip;
        // Every committed clip is a mono 16-bit file at 22050 Hz.
        const auto clip = engine::AudioClip::Load(c.clip);
        ASSERT_NE(clip, nullptr) << c.clip;
        EXPECT_EQ(clip->frequency, 22050);
        EXPECT_EQ(clip->channels, 1);
        EXPECT_GT(clip->length, 0.f);
    }
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;

    // Music goes to the music channel and loops; effects do not.
    rec->ClearRecord();
    sound->PlayMusic(MusicType::DEFAULT);
    sound->PlayUIClip(UIClipType::CLICK);
    // Entries 0 and 1 follow the order of the two calls above: the music, then the click.
    EXPECT_EQ(rec->played()[0].channel, AudioChannel::Music);
    EXPECT_TRUE(rec->played()[0].loop);
    EXPECT_EQ(rec->played()[1].channel, AudioChannel::Effects);
    EXPECT_FALSE(rec->played()[1].loop);
}

// Scan and coin come from the same player bank, so the second ends the first, while the click
// comes from the UI bank and sounds alongside. The last check ties the bank's index to the enum
// value: the clips in the scene must therefore stay in the enum's order.
TEST_F(SoundTest, ABankCutsOffItsOwnClipButBanksOverlap) {
    SoundEngine* sound = LoadGameSound();
    sound->PlayPlayerEffect(PlayerEffect::SCAN);
    const auto first = LastVoice();
    sound->PlayPlayerEffect(PlayerEffect::COIN);
    const auto second = LastVoice();
    sound->PlayUIClip(UIClipType::CLICK);
    const auto ui = LastVoice();
    EXPECT_FALSE(rec->IsPlaying(first));
    EXPECT_TRUE(rec->IsPlaying(second));
    EXPECT_TRUE(rec->IsPlaying(ui));
    EXPECT_EQ(sound->GetBank(ClipType::PLAYER)->currentClipIndex, static_cast<int>(PlayerEffect::COIN));
}

TEST_F(SoundTest, SoundOffSilencesEveryEffectWhileFootstepsKeepAlternating) {
    SoundEngine* sound = LoadGameSound();
    sound->SetSound(false);
    EXPECT_FALSE(sound->GetSound());
    sound->PlayUIClip(UIClipType::CLICK);
    sound->PlayPlayerEffect(PlayerEffect::DROP);
    sound->PlayGameEffect(GameplayEffect::TUTORIAL_DONE);
    // A clip number of -1 asks for the next clip in sequence, a separate way in that has to obey
    // the switch as well.
    sound->PlayClip(ClipType::UI_EFFECT, -1);
    sound->PlayWalkEffect();
    sound->PlayWalkEffect();
    EXPECT_TRUE(rec->played().empty());
    // Two silent steps take the counter from 0 to 1 and back to 0, so the next audible step is
    // footstep 0.
    EXPECT_EQ(sound->step, 0);

    // Music has its own switch.
    sound->PlayMusic(MusicType::DEFAULT);
    EXPECT_TRUE(sound->HasMusicPlaying());

    sound->SetSound(true);
    rec->ClearRecord();
    // Footstep 0 sounds here, which leaves footstep 1 as the next one for the silent step further
    // down to use up.
    sound->PlayWalkEffect();
    EXPECT_EQ(PlayedClips(), std::vector<std::string>{"Sounds/Walk/Footstep0"});

    // A silent step counts too: after footstep 0 and one silent step, footstep 0 again.
    sound->SetSound(false);
    sound->PlayWalkEffect();
    sound->SetSound(true);
    rec->ClearRecord();
    sound->PlayWalkEffect();
    EXPECT_EQ(PlayedClips(), std::vector<std::string>{"Sounds/Walk/Footstep0"});
}

TEST_F(SoundTest, MusicSwitchStopsAndRestartsTheDefaultMusic) {
    SoundEngine* sound = LoadGameSound();
    sound->PlayMusic(MusicType::DEFAULT);
    const auto first = LastVoice();
    ASSERT_TRUE(sound->HasMusicPlaying());

    // Switched on while playing: the default music starts again from its start.
    sound->SetMusic(true);
    // A restart shows as a new voice: the first has ended, the latest is playing, and the record
    // holds two starts.
    EXPECT_FALSE(rec->IsPlaying(first));
    EXPECT_TRUE(rec->IsPlaying(LastVoice()));
    EXPECT_EQ(rec->played().size(), 2u);

    sound->SwitchMusic();
    EXPECT_FALSE(sound->GetMusic());
    EXPECT_TRUE(sound->IsMusicStopped());
    rec->ClearRecord();
    // Requests made while music is off are dropped, not kept for later. The last one asks for
    // LEVEL1, yet switching music on again below starts the default clip.
    sound->PlayMusic(MusicType::DEFAULT);
    sound->PlayMusic(MusicType::LEVEL1);
    sound->ResumeMusic();
    EXPECT_TRUE(rec->played().empty());
    EXPECT_TRUE(sound->IsMusicStopped());

    // The settings screen's pitch changes never outlast a new start of the music.
    sound->GetBank(ClipType::MUSIC)->setPitch(1.5f);
    sound->SwitchMusic();
    EXPECT_TRUE(sound->ShouldPlayingMusic());
    EXPECT_EQ(PlayedClips(), std::vector<std::string>{"Sounds/Music/Default"});
    EXPECT_TRUE(sound->HasMusicPlaying());
    EXPECT_FLOAT_EQ(sound->GetBank(ClipType::MUSIC)->audSource->pitch, 1.f);
}

TEST_F(SoundTest, PausedMusicContinuesWhereItWasAndStaysPausedWhileMusicIsOff) {
    SoundEngine* sound = LoadGameSound();
    sound->PlayMusic(MusicType::DEFAULT);
    // Keeping the voice lets the test tell a continued clip from a restarted one, since a restart
    // would add an entry to the record.
    const auto voice = LastVoice();
    sound->PauseMusic();
    EXPECT_TRUE(sound->IsMusicStopped());
    sound->ResumeMusic();
    EXPECT_TRUE(rec->IsPlaying(voice));
    EXPECT_EQ(rec->played().size(), 1u);  // continued, not started again

    // Pausing works whatever the switch says; resuming only while music is on.
    sound->playingMusic = false;
    sound->PauseMusic();
    sound->ResumeMusic();
    EXPECT_FALSE(rec->IsPlaying(voice));
    sound->playingMusic = true;
    sound->ResumeMusic();
    EXPECT_TRUE(rec->IsPlaying(voice));

    // A stopped source plays its clip again from the start.
    sound->StopMusic();
    sound->ResumeMusic();
    EXPECT_EQ(rec->played().size(), 2u);
    EXPECT_EQ(rec->played().back().clip, "Sounds/Music/Default");
}

TEST_F(SoundTest, AClipOrBankThatIsNotThereIsLoggedAndPlaysNothing) {
    // Three situations in one scene: a UI bank with two clips, a walk bank with none, and no
    // player or music bank at all.
    SoundEngine* sound =
        LoadBanks({Bank("UI", "UI_EFFECT", {"Sounds/UI/TerminalClick", "Sounds/UI/Click"}), Bank("Empty", "WALK", {})});
    engine::LogCapture log;
    // WRONG has the value 5, past the two clips of this bank, hence "no clip 5 among its 2" below.
    sound->PlayUIClip(UIClipType::WRONG);
    // Of the negative numbers tried here, -1 means the next in sequence, while -7 is taken as a
    // clip number and refused.
    sound->PlayClip(ClipType::UI_EFFECT, -7);
    sound->PlayWalkEffect();
    // Sequential play on an empty bank fails at its position, 0 of 0, and logs a different message
    // from the numbered walk clip above.
    sound->PlayClip(ClipType::WALK, -1);
    sound->PlayPlayerEffect(PlayerEffect::COIN);
    sound->PlayMusic(MusicType::DEFAULT);
    sound->SetMusic(false);
    sound->PauseMusic();
    EXPECT_TRUE(rec->played().empty());
    EXPECT_FALSE(sound->HasMusicPlaying());
    EXPECT_TRUE(log.Contains("no clip 5 among its 2"));
    EXPECT_TRUE(log.Contains("no clip -7 among its 2"));
    EXPECT_TRUE(log.Contains("no clip 0 among its 0"));
    EXPECT_TRUE(log.Contains("no clip at position 0 of 0"));
    EXPECT_TRUE(log.Contains("no PLAYER bank"));
    EXPECT_TRUE(log.Contains("no MUSIC bank"));
    // Refused numbers leave the bank's position alone; had 5 or -7 been stored, the next
    // sequential play would start from there.
    EXPECT_EQ(sound->GetBank(ClipType::UI_EFFECT)->currentClipIndex, 0);

    // The bank still plays what it has.
    sound->PlayUIClip(UIClipType::CLICK);
    EXPECT_EQ(PlayedClips(), std::vector<std::string>{"Sounds/UI/Click"});
}

TEST_F(SoundTest, ABankByNumberOrWithASecondBankOfItsKind) {
    // Set up before the load, because the messages about odd and duplicate banks are logged while
    // the scene loads.
    engine::LogCapture log;
    nlohmann::json byNumber = Bank("Gameplay", "GAMEPLAY", {"Sounds/Gameplay/PutOnCheckout"});
    // Replaces the kind's name with its number; 3 must be read as GAMEPLAY, which the duplicate
    // message below confirms.
    byNumber["components"][1]["clipType"] = 3;
    SoundEngine* sound = LoadBanks(
        {byNumber, Bank("Again", "GAMEPLAY", {"Sounds/UI/Wrong"}), Bank("Odd", "NOISE", {"Sounds/UI/Wrong"})});
    EXPECT_TRUE(log.Contains("unknown clip type \"NOISE\""));
    EXPECT_TRUE(log.Contains("a second GAMEPLAY bank (Again) is ignored"));
    sound->PlayGameEffect(GameplayEffect::PUT_ON_CHECKOUT);
    // The clip of the first GAMEPLAY bank, not the Wrong clip of the ignored second one.
    EXPECT_EQ(PlayedClips(), std::vector<std::string>{"Sounds/Gameplay/PutOnCheckout"});
}

TEST_F(SoundTest, SequentialPlayGoesThroughEveryClipBeforeAnyRepeats) {
    // A fixed seed gives the same shuffles on each run, so the check that the orders differ cannot
    // fail by chance.
    engine::Random::Seed(7);
    const std::vector<std::string> three = {"Sounds/UI/Click", "Sounds/UI/Wrong", "Sounds/UI/Completed"};
    SoundEngine* sound = LoadBanks({Bank("Shuffled", "PLAYER", three, true), Bank("InOrder", "UI_EFFECT", three)});
    const std::set<std::string> all(three.begin(), three.end());
    std::vector<std::vector<std::string>> rounds;
    // Each round plays as many times as the bank has clips, so rounds line up with the bank's own
    // shuffles. Three plays whose set equals all three names mean no clip was repeated.
    for (int round = 0; round < 6; ++round) {
        rec->ClearRecord();
        for (int i = 0; i < 3; ++i) sound->PlayClip(ClipType::PLAYER, -1);
        const auto played = PlayedClips();
        EXPECT_EQ(played.size(), 3u);
        EXPECT_EQ(std::set<std::string>(played.begin(), played.end()), all) << "round " << round;
        rounds.push_back(played);
    }
    // A new order is drawn for each round, so six rounds do not all repeat the first.
    EXPECT_TRUE(std::any_of(rounds.begin(), rounds.end(), [&](const auto& r) { return r != rounds[0]; }));

    rec->ClearRecord();
    // The fourth play wraps round to the first clip.
    for (int i = 0; i < 4; ++i) sound->PlayClip(ClipType::UI_EFFECT, -1);
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{three[0], three[1], three[2], three[0]}));

    // Playing by number moves the sequential position too.
    rec->ClearRecord();
    // Clip 1 is heard twice: playing by number sets the position to 1 without stepping past it,
    // and the sequential play then starts there.
    sound->PlayClip(ClipType::UI_EFFECT, 1);
    sound->PlayClip(ClipType::UI_EFFECT, -1);
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{three[1], three[1]}));
    sound->GetBank(ClipType::UI_EFFECT)->reinit();
    EXPECT_EQ(sound->GetBank(ClipType::UI_EFFECT)->currentClipIndex, 0);
}

TEST_F(SoundTest, ASecondSoundEngineRemovesItself) {
    nlohmann::json first = testing_support::GameSceneSoundEngine();
    // Assigning JSON copies it, so renaming the second object leaves the first as it was.
    nlohmann::json second = first;
    second["name"] = "SoundEngine2";
    scene.Load({{"objects", {first, second}}});
    SoundEngine* kept = SoundEngine::Instance();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->gameObject()->name(), "SoundEngine");
    // The duplicate is looked up after one frame has run. The engine loaded first must survive as
    // the instance and still be able to play.
    scene.Tick(1.f / 60);
    EXPECT_EQ(scene.Find("SoundEngine2"), nullptr);
    EXPECT_EQ(SoundEngine::Instance(), kept);
    kept->PlayUIClip(UIClipType::CLICK);
    EXPECT_EQ(PlayedClips(), std::vector<std::string>{"Sounds/UI/Click"});
}

TEST_F(SoundTest, TheGameStartsItsMusicOnLoadAndClicksOnTheWelcome) {
    nlohmann::json engineObject = testing_support::GameSceneSoundEngine();
    scene.Load({{"objects", {engineObject, {{"name", "GameManager"}, {"components", {{{"type", "GameManager"}}}}}}}});
    GameManager* gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    gm->OnDataLoaded();
    EXPECT_EQ(PlayedClips(), std::vector<std::string>{"Sounds/Music/Default"});
    rec->ClearRecord();
    gm->CofirmWelcomeMessage();
    EXPECT_EQ(PlayedClips(), std::vector<std::string>{"Sounds/UI/Click"});

    // With music switched off before the load, the load stays silent.
    scene.Load({{"objects", {engineObject, {{"name", "GameManager"}, {"components", {{{"type", "GameManager"}}}}}}}});
    rec->ClearRecord();
    // The instance is fetched again after the second load instead of reusing pointers from the
    // first, and music is switched off before OnDataLoaded, the call that would start it.
    SoundEngine::Instance()->SetMusic(false);
    GameManager::Instance()->OnDataLoaded();
    EXPECT_TRUE(rec->played().empty());
}

// Runs without the sound fixture, so it resets the platform itself at both ends and turns the
// console back on.
TEST(QualitySwitch, LowerResolutionTakesTheLowestLevelAndOffTheDefaultOne) {
    engine::Platform::Reset();
    engine::Log::SetConsole(false);
    engine::Scene scene;
    scene.Load(nlohmann::json::parse(R"({"objects": [
        {"name": "QualityManager", "components": [{"type": "QualityManager"}]}]})"));
    QualityManager* quality = QualityManager::Instance();
    ASSERT_NE(quality, nullptr);
    EXPECT_EQ(quality->DefaultQualityIndex, 1);
    engine::Platform::SetQualityLevel(2);  // the engine may start on any level
    // Attached after the level was set to 2, so the record holds just the two changes made by the
    // quality manager, 0 and then 1.
    testing_support::NoticeRecorder changes(engine::Platform::QualityLevelChanged());
    engine::LogCapture log;
    quality->SetLowerResolution(true);
    EXPECT_EQ(engine::Platform::QualityLevel(), 0);
    quality->SetLowerResolution(false);
    EXPECT_EQ(engine::Platform::QualityLevel(), 1);  // the default, not the level it started on
    EXPECT_EQ(changes.values(), (std::vector<int>{0, 1}));
    EXPECT_EQ(log.Count("Setting lower resolution True"), 1);
    EXPECT_EQ(log.Count("Setting lower resolution False"), 1);
    changes.Stop();
    engine::Platform::Reset();
    engine::Log::SetConsole(true);
}

// The committed clips come from the project's own script, which writes the same bytes on
// every run, so regenerating them never shows as a change.
TEST(SoundScript, WritesTheSameClipsOnEveryRun) {
    const fs::path script = fs::path(STOREGAME_TEST_DIR) / ".." / ".." / "scripts" / "make_sounds.py";
    // Without a python3 to run, the test is skipped rather than failed.
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
    testing_support::TempFolder a, b;
    // Looping over addresses avoids copying the folders into the list. The two runs write to
    // separate folders, so neither can overwrite the other's output.
    for (const auto* dir : {&a, &b}) {
        const std::string cmd = "python3 '" + script.string() + "' --out '" + dir->path().string() + "' > /dev/null";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
    // Reads in binary so no byte is translated. A file that cannot be opened reads as empty, which
    // makes a clip absent from the second run differ from a non-empty one.
    auto read = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const fs::path committed = engine::Resources::Root() / "Sounds";
    std::uintmax_t total = 0;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(a.path())) {
        if (!entry.is_regular_file()) continue;
        // The path below the output folder finds the same clip in the second run and among the
        // committed files.
        const fs::path rel = fs::relative(entry.path(), a.path());
        EXPECT_EQ(read(entry.path()), read(b.path() / rel)) << rel;
        EXPECT_TRUE(fs::exists(committed / rel)) << rel << " is not committed";
        total += fs::file_size(committed / rel);
        ++files;
    }
    // Matches the clips named in the table at the top: 6 for the UI, 12 for the player, 2 for
    // gameplay, 2 footsteps and 2 pieces of music.
    EXPECT_EQ(files, 24);
    EXPECT_LT(total, 1024u * 1024u);
}
