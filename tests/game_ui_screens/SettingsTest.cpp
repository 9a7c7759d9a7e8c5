// The settings screen and its language row, driven through their buttons: what a
// launch applies from the save, what a change applies at once, when it reaches the disk,
// the hidden level spot, the language buttons and the consent screens opened from here.
#include "ScreensFixture.h"
#include "engine/core/Screen.h"
#include "engine/input/InputQueue.h"
#include "engine/platform/Platform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/ads/AnalyticsManager.h"
#include "game/consent/GDPRUI.h"
#include "game/player/PlayerInputSystem.h"
#include "game/sound/SoundEngine.h"
#include "game/text/LocalePreference.h"
#include "game/text/LocalizationService.h"
#include "game/ui/screens/LanguageSelect.h"
#include "game/ui/screens/SettingsScreen.h"

using namespace game;

namespace {

// kScreen ends without a slash and kRows with one, so a button of the screen is written kScreen +
// "/CloseButton" and a row kRows + "Music". kRows is built from kScreen, so it has to stay below
// it.
const std::string kScreen = "/UI/Canvas/SettingsScreen";
const std::string kRows = kScreen + "/Content/";

// The helpers look their objects up again on each call instead of keeping them. Launch destroys
// the scene and builds a new one, so a reference taken before it would point at freed objects.
class Settings : public ScreensFixture {
protected:
    SettingsScreen& Screen() { return *Ui().SettingsScreen; }
    void Open() {
        Ui().ShowSettings();
        Frames(20);
    }
    // The row must exist and hold a child named Toggle, as neither lookup is checked for null.
    engine::ui::Toggle& ToggleOf(const char* row) {
        return *scene->Find(kRows + row + "/Toggle")->GetComponent<engine::ui::Toggle>();
    }
    bool On(const char* row) { return ToggleOf(row).isOn(); }
    // Goes through Press rather than writing the value, so the handlers behind the toggle run as
    // they do for a player. False means the press was refused, which is why callers assert it.
    bool Flip(const char* row) { return ToggleOf(row).Press(); }
    PlayerInputSystem& Input() { return *PlayerInputSystem::Instance(); }
    SoundEngine& Sound() { return *SoundEngine::Instance(); }
    LanguageSelect& Language() { return *scene->Find(kRows + "Language")->GetComponent<LanguageSelect>(); }
    // A touch finger taps the middle of an interface object, as on a phone.
    void Tap(int finger, const std::string& path) {
        // The point is worked out once, before the finger goes down, so press and release land on
        // the same spot even if the button moves or shrinks while held. The frame between them
        // lets the press be handled before the release arrives.
        const engine::Vec2 at = scene->Find(path)->GetComponent<engine::ui::RectTransform>()->GetScreenRect().center();
        engine::input::InputQueue::FingerDown(finger, at);
        Frames(1);
        engine::input::InputQueue::FingerUp(finger, at);
        Frames(20);  // the button springs back before it clicks
    }
};

}  // namespace

TEST_F(Settings, ALaunchAppliesTheSavedSettingsWithoutWritingThemBack) {
    struct Case {
        // `stored` is what the save holds and `applied` is what the slider and the input system
        // show after the launch. The first two cases sit on either side of the lower limit: 0.29
        // is replaced by 1, while 0.3 is kept.
        bool musicOff, sfxOff, twoSticks, lower;
        float stored, applied;
    };
    for (const Case c : {Case{true, false, true, true, 0.29f, 1.f}, Case{false, true, false, false, 0.3f, 0.3f},
                         Case{false, false, true, false, 1.7f, 1.7f}}) {
        Saver()->SetMusicOff(c.musicOff);
        Saver()->SetSfxOff(c.sfxOff);
        Saver()->SetDoubleJoystick(c.twoSticks);
        Saver()->SetLowerResolution(c.lower);
        Saver()->SetRotationSensitivity(c.stored);
        Saver()->SaveData();
        // The quality level belongs to the platform, not to the scene, so it outlives a launch.
        // Without this reset the 0 left by the first case would still be there in the second,
        // which expects 1.
        engine::Platform::SetQualityLevel(1);
        Launch();
        EXPECT_EQ(On("Music"), !c.musicOff);
        EXPECT_EQ(On("Sfx"), !c.sfxOff);
        EXPECT_EQ(On("DualJoystick"), c.twoSticks);
        EXPECT_EQ(On("LowerResolution"), c.lower);
        EXPECT_EQ(Sound().playingMusic, !c.musicOff);
        EXPECT_EQ(Sound().playingSound, !c.sfxOff);
        // The two are opposites: the alternative rotation controller is on when the player does
        // not use two sticks.
        EXPECT_EQ(Input().IsAlternativeRotationControllerEnabled, !c.twoSticks);
        EXPECT_EQ(engine::Platform::QualityLevel(), c.lower ? 0 : 1) << "the quality is left alone unless lowered";
        EXPECT_FLOAT_EQ(Screen().SensitivitySlider->value(), c.applied);
        EXPECT_FLOAT_EQ(Input().InnerRotationFactor(), c.applied);
        // Reading them changed nothing in the record.
        EXPECT_FLOAT_EQ(Saver()->GetRotationSensitivity(), c.stored);
        EXPECT_EQ(Saver()->HasMusicOff(), c.musicOff);
        EXPECT_EQ(Saver()->HasDoubleJoystick(), c.twoSticks);
    }
}

TEST_F(Settings, AChangeAppliesAtOnceAndReachesTheDiskWithConfirmOrAnyLaterSave) {
    Open();
    ASSERT_TRUE(On("Music"));
    ASSERT_TRUE(Flip("Music"));
    EXPECT_FALSE(Sound().playingMusic);
    EXPECT_TRUE(Saver()->HasMusicOff());
    Launch();  // the game ended before any save
    EXPECT_TRUE(On("Music"));
    EXPECT_TRUE(Sound().playingMusic);

    // The unsaved change was lost in the relaunch, so music is on again and this flip turns it off
    // once more.
    Open();
    ASSERT_TRUE(Flip("Music"));
    ASSERT_TRUE(Flip("DualJoystick"));
    EXPECT_FALSE(Input().IsAlternativeRotationControllerEnabled);
    ASSERT_TRUE(Flip("LowerResolution"));
    EXPECT_EQ(engine::Platform::QualityLevel(), 0);
    // No frame runs between the slider change and the check, so the new factor has to reach the
    // input system within SetValue itself.
    Screen().SensitivitySlider->SetValue(1.5f);
    EXPECT_FLOAT_EQ(Input().InnerRotationFactor(), 1.5f);
    ASSERT_TRUE(Press(kScreen + "/CloseButton"));
    EXPECT_FALSE(Screen().IsVisible());
    Launch();
    EXPECT_FALSE(On("Music"));
    EXPECT_TRUE(On("DualJoystick"));
    EXPECT_TRUE(On("LowerResolution"));
    EXPECT_FLOAT_EQ(Input().InnerRotationFactor(), 1.5f);

    Open();
    ASSERT_TRUE(Flip("Sfx"));
    EXPECT_FALSE(Sound().playingSound);
    // Hiding the screen directly skips the close button, so the change to Sfx is so far only in
    // the record in memory. The premium increase then writes that record, and the setting goes to
    // disk with it.
    Screen().Hide();
    Game().IncreasePremium(1);  // a save for another reason
    Launch();
    EXPECT_FALSE(On("Sfx"));
    EXPECT_FALSE(Sound().playingSound);
}

TEST_F(Settings, FingersOpenTheSettingsFromTheInGameDisplayAndFlipAToggle) {
    engine::Screen::SetSize(1280, 720);
    Game().ShowInGame();
    Frames(20);
    // Finger 1 is used again for the last tap, which works because Tap releases it before
    // returning.
    Tap(1, "/UI/Canvas/ActionsScreen/SettingsButton");
    ASSERT_TRUE(Screen().IsVisible());
    EXPECT_EQ(Ui().CurrentScreenName(), "ActionsScreen") << "on top of the in-game display";
    Tap(2, kRows + "Music/Toggle");
    EXPECT_FALSE(On("Music"));
    EXPECT_FALSE(Sound().playingMusic);
    Tap(1, kScreen + "/CloseButton");
    EXPECT_FALSE(Screen().IsVisible());
    // The input queue is shared by the whole process and is not part of the scene, so it is
    // emptied here to keep leftovers out of the next test.
    engine::input::InputQueue::Clear();
}

TEST_F(Settings, EveryFifthTapOnTheHiddenSpotRaisesTheStoreLevel) {
    Open();
    const int level = Saver()->GetStoreLevel();
    for (int tap = 1; tap <= 10; ++tap) {
        ASSERT_TRUE(Press(kScreen + "/Title"));
        // Integer division gives the expected rise: taps 1 to 4 add 0, taps 5 to 9 add 1 and tap
        // 10 adds 2.
        EXPECT_EQ(Saver()->GetStoreLevel(), level + tap / 5) << tap;
    }
    // The test makes no save of its own, so the level is found after the launch only if the taps
    // saved it.
    Launch();
    EXPECT_EQ(Saver()->GetStoreLevel(), level + 2) << "saved";
}

TEST_F(Settings, TheLanguageButtonsGoRoundBothWaysAndTheChoiceIsKept) {
    // The steps below depend on this order: going back from "en" wraps to "ar", and going on from
    // "en" gives "fr".
    ASSERT_EQ(LocalizationService::AvailableLocales(), (std::vector<std::string>{"en", "fr", "ar"}));
    // The selected locale is static and survives a launch, so it is set before the screen is built
    // and put back to "en" at the end for the tests that follow.
    LocalizationService::SetSelectedLocale("en");
    Launch();
    Open();
    ASSERT_TRUE(Language().inited);
    const auto name = [&] { return scene->Find(kRows + "Language/Name")->GetComponent<engine::ui::Text>()->text(); };
    EXPECT_EQ(name(), "English");
    ASSERT_TRUE(Press(kRows + "Language/PreviousButton"));
    EXPECT_EQ(LocalizationService::SelectedLocale(), "ar") << "back from the first to the last";
    EXPECT_EQ(LocalePreference::Load(), "ar");
    ASSERT_TRUE(Press(kRows + "Language/NextButton"));
    EXPECT_EQ(LocalizationService::SelectedLocale(), "en") << "on from the last to the first";
    ASSERT_TRUE(Press(kRows + "Language/NextButton"));
    EXPECT_EQ(LocalizationService::SelectedLocale(), "fr");
    EXPECT_EQ(name(), "Français");
    EXPECT_EQ(LocalePreference::Load(), "fr");
    LocalizationService::SetSelectedLocale("en");
}

TEST_F(Settings, AConsentWithdrawnFromTheSettingsStopsAnalyticsAtOnce) {
    // The fixture stores a full consent, so submission starts on. Without this check the false
    // expected below could pass for the wrong reason.
    ASSERT_TRUE(analytics->submission);
    Open();
    ASSERT_TRUE(Press(kRows + "PrivacyButton"));
    auto* consent = scene->Find("GDPR")->GetComponent<Corvane::GDPR::GDPRUI>();
    ASSERT_TRUE(consent->IsShown());
    EXPECT_EQ(consent->ShownPanelName(), "Gdpr2Panel");
    ASSERT_TRUE(Press("/GDPR/Canvas/Gdpr2Panel/Scroll/Content/AnalyticsRow/Toggle"));
    ASSERT_TRUE(Press("/GDPR/Canvas/Gdpr2Panel/AcceptButton"));
    EXPECT_FALSE(Corvane::GDPR::GDPRMain::IsAnalyticsConsent());
    EXPECT_FALSE(analytics->submission) << "this run, not the next launch";
    EXPECT_FALSE(AnalyticsManager::lastConsent);
    // The recorder drops events while submission is off, so an empty list shows that this one did
    // not get through.
    AnalyticsManager::ReportCustomEvent("AFTER_WITHDRAWAL");
    EXPECT_TRUE(analytics->events.empty());
}
