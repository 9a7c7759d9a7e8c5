#pragma once
// The settings, opened on top of the game: music, sound effects, the controller layout
// and a lower resolution as toggles, the look sensitivity as a slider, the consent
// screens again, and a hidden spot for the developers that raises the store level.
// Every change applies at once and goes into the save's settings record, which reaches
// the disk with the confirm button or with any later save.
#include "engine/core/Object.h"
#include "game/ui/BaseUIScreen.h"

namespace engine::ui {
class Button;
class Slider;
class Toggle;
}  // namespace engine::ui

namespace game {

class SettingsScreen : public BaseUIScreen {
    ENGINE_COMPONENT(SettingsScreen)
public:
    // A stored sensitivity below this is read as 1.
    static constexpr float minimumSensitivity = 0.3f;
    static constexpr int tapsPerLevel = 5;

    engine::Ref<engine::ui::Toggle> MusicToggle;
    engine::Ref<engine::ui::Toggle> SfxToggle;
    engine::Ref<engine::ui::Toggle> DualJoystickToggle;
    engine::Ref<engine::ui::Toggle> LoweRes;
    engine::Ref<engine::ui::Slider> SensitivitySlider;
    bool dataLoaded = false;
    int taps = 0;
    engine::Ref<engine::ui::Button> ConfirmButton;
    engine::Ref<engine::ui::Button> PrivacyButton;
    engine::Ref<engine::ui::Button> HackButton;

    void Configure(engine::Fields& f) override;

    void DataLoaded();
    void SensitivityValueChange();
    void MusicSwitch(bool on);
    void SoundSwitch(bool on);
    void ControlsSwitch(bool on);
    void SwitchLower(bool on);
    void ConfirmSettigns();
    void ShowPrivacy();
    void HandleHack();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void AttachToggleHandlers();
    void DetachToggleHandlers();
};

}  // namespace game
