/*
 * Ties the settings controls to the save record and to the sound, quality and input systems.
 * DataLoaded copies the saved values into the controls and applies them; after that each handler
 * writes its change to DataSaver and passes it on at once. The toggle handlers are detached while
 * DataLoaded fills the toggles, so that reading the settings does not count as changing them.
 * ConfirmSettigns saves the data and hides the screen.
 */
#include "game/ui/screens/SettingsScreen.h"

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/consent/GDPRMain.h"
#include "game/flow/GameManager.h"
#include "game/player/PlayerInputSystem.h"
#include "game/save/DataSaver.h"
#include "game/sound/QualityManager.h"
#include "game/sound/SoundEngine.h"

namespace game {

void SettingsScreen::Configure(engine::Fields& f) {
    BaseUIScreen::Configure(f);
    f("MusicToggle", MusicToggle)("SfxToggle", SfxToggle)("DualJoystickToggle", DualJoystickToggle)("LoweRes", LoweRes)(
        "SensitivitySlider", SensitivitySlider)("ConfirmButton", ConfirmButton)("PrivacyButton", PrivacyButton)(
        "HackButton", HackButton);
}

void SettingsScreen::Awake() {
    BaseUIScreen::Awake();
    // Subscribed in Awake, so a load between Awake and Start is heard; Start catches one that came
    // earlier.
    DataSaver::OnDataLoaded.Add(this, &SettingsScreen::DataLoaded);
    if (SensitivitySlider) SensitivitySlider->onValueChanged.Add(this, [this](float) { SensitivityValueChange(); });
    if (ConfirmButton) ConfirmButton->onClick.Add(this, [this] { ConfirmSettigns(); });
    if (PrivacyButton) PrivacyButton->onClick.Add(this, [this] { ShowPrivacy(); });
    if (HackButton) HackButton->onClick.Add(this, [this] { HandleHack(); });
}

void SettingsScreen::Start() {
    // A screen made after the save was read has missed the notice.
    if (DataSaver* saver = DataSaver::Instance(); saver && saver->IsDataLoaded() && !dataLoaded) DataLoaded();
}

void SettingsScreen::OnDestroy() {
    // The event is static and can outlive the screen, so a handler left behind would be called on
    // a destroyed object.
    DataSaver::OnDataLoaded.Remove(this, &SettingsScreen::DataLoaded);
    DetachToggleHandlers();
}

void SettingsScreen::DataLoaded() {
    DataSaver* saver = DataSaver::Instance();
    if (!saver) return;
    // From here on SensitivityValueChange may write to the record; a slider event before the load
    // must not replace the stored value.
    dataLoaded = true;
    // A second load (the save read again) sets the toggles with the handlers off, as the first did.
    DetachToggleHandlers();
    const bool musicOff = saver->HasMusicOff();
    const bool sfxOff = saver->HasSoundOff();
    const bool doubleJoystick = saver->HasDoubleJoystick();
    const bool lowerResolution = saver->HasLowerResolution();
    // The record says whether music and sound are off while the toggles say whether they are on,
    // hence the negation. The joystick and resolution flags go in as they are.
    if (MusicToggle) MusicToggle->SetIsOn(!musicOff);
    if (SfxToggle) SfxToggle->SetIsOn(!sfxOff);
    if (DualJoystickToggle) DualJoystickToggle->SetIsOn(doubleJoystick);
    if (LoweRes) LoweRes->SetIsOn(lowerResolution);

    float sensitivity = saver->GetRotationSensitivity();
    // A stored value under the minimum falls back to 1, not to the minimum itself.
    if (sensitivity < minimumSensitivity) sensitivity = 1.f;
    // Reading the settings does not write them: the slider shows the value, the look
    // factor takes it, the record stays as the save holds it.
    if (SensitivitySlider) SensitivitySlider->SetValueWithoutNotify(sensitivity);
    if (PlayerInputSystem* input = PlayerInputSystem::Instance()) input->ChangeRotationSensitivity(sensitivity);

    if (lowerResolution)
        if (QualityManager* quality = QualityManager::Instance()) quality->SetLowerResolution(true);
    if (SoundEngine* sound = SoundEngine::Instance()) {
        sound->SetMusic(!musicOff);
        sound->playingSound = !sfxOff;
    }
    // Takes the opposite of the double joystick flag, as in ControlsSwitch.
    if (PlayerInputSystem* input = PlayerInputSystem::Instance()) input->ChangeControllerType(!doubleJoystick);
    // Comes after the last SetIsOn; attached earlier, the handlers would write the values just
    // read back into the record.
    AttachToggleHandlers();
}

void SettingsScreen::AttachToggleHandlers() {
    if (MusicToggle) MusicToggle->onValueChanged.Add(this, &SettingsScreen::MusicSwitch);
    if (SfxToggle) SfxToggle->onValueChanged.Add(this, &SettingsScreen::SoundSwitch);
    if (DualJoystickToggle) DualJoystickToggle->onValueChanged.Add(this, &SettingsScreen::ControlsSwitch);
    if (LoweRes) LoweRes->onValueChanged.Add(this, &SettingsScreen::SwitchLower);
}

// Also runs at the first load, when nothing is attached yet. At a later load it keeps each handler
// from being attached twice, which would run it twice for one change.
void SettingsScreen::DetachToggleHandlers() {
    if (MusicToggle) MusicToggle->onValueChanged.Remove(this, &SettingsScreen::MusicSwitch);
    if (SfxToggle) SfxToggle->onValueChanged.Remove(this, &SettingsScreen::SoundSwitch);
    if (DualJoystickToggle) DualJoystickToggle->onValueChanged.Remove(this, &SettingsScreen::ControlsSwitch);
    if (LoweRes) LoweRes->onValueChanged.Remove(this, &SettingsScreen::SwitchLower);
}

void SettingsScreen::MusicSwitch(bool on) {
    DataSaver* saver = DataSaver::Instance();
    if (!saver) return;
    saver->SetMusicOff(!on);
    // Reads the flag back from the saver, so the music follows what the record holds.
    if (SoundEngine* sound = SoundEngine::Instance()) sound->SetMusic(!saver->HasMusicOff());
}

void SettingsScreen::SoundSwitch(bool on) {
    DataSaver* saver = DataSaver::Instance();
    if (!saver) return;
    saver->SetSfxOff(!on);
    if (SoundEngine* sound = SoundEngine::Instance()) sound->playingSound = !saver->HasSoundOff();
}

void SettingsScreen::ControlsSwitch(bool on) {
    DataSaver* saver = DataSaver::Instance();
    if (!saver) return;
    saver->SetDoubleJoystick(on);
    if (PlayerInputSystem* input = PlayerInputSystem::Instance())
        input->ChangeControllerType(!saver->HasDoubleJoystick());
}

void SettingsScreen::SwitchLower(bool on) {
    DataSaver* saver = DataSaver::Instance();
    if (!saver) return;
    saver->SetLowerResolution(on);
    if (QualityManager* quality = QualityManager::Instance()) quality->SetLowerResolution(on);
}

// Passes the value to the input system at once, even before the save is loaded, but records it
// only afterwards.
void SettingsScreen::SensitivityValueChange() {
    if (!SensitivitySlider) return;
    const float value = SensitivitySlider->value();
    if (PlayerInputSystem* input = PlayerInputSystem::Instance()) input->ChangeRotationSensitivity(value);
    if (dataLoaded)
        if (DataSaver* saver = DataSaver::Instance()) saver->SetRotationSensitivity(value);
}

void SettingsScreen::ConfirmSettigns() {
    // The handlers have already given their changes to the saver, so nothing is collected from the
    // controls here.
    if (DataSaver* saver = DataSaver::Instance()) saver->SaveData();
    Hide();
}

// Without a game manager the consent panel is opened directly.
void SettingsScreen::ShowPrivacy() {
    // Through the game manager, so that a choice changed on the consent screens reaches
    // analytics and ads at once, not at the next launch.
    if (GameManager* gm = GameManager::Instance()) gm->ShowGDPRFromOptions();
    else Corvane::GDPR::GDPRMain::EnableGdprPanel();
}

void SettingsScreen::HandleHack() {
    ++taps;
    // Acts on each multiple of tapsPerLevel: if that were 5, taps 5, 10 and 15 would pass. The
    // count is not reset here, so taps from separate visits to the screen add up.
    if (taps % tapsPerLevel != 0) return;
    if (GameManager* gm = GameManager::Instance()) gm->HackStoreLevel();
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::SettingsScreen)
