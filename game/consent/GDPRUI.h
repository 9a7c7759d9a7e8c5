#pragma once
// The consent panels: an optional age question, the information panel (accept, or
// manage the data) and the manage-data panel with a toggle each for analytics and
// advertising and the partners behind them. They open by themselves on a launch that
// lacks a stored answer, and from the settings on the manage-data panel. Their texts
// come from the consent texts table, not from the game's string table.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/events/Event.h"
#include "game/consent/GDPRLocalization.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class RectTransform;
class ScrollList;
class Slider;
class Text;
}  // namespace engine::ui

namespace Corvane::GDPR {

class GDPRMain;

class GDPRUI : public engine::Component {
    ENGINE_COMPONENT(GDPRUI)
public:
    engine::Ref<GDPRMain> _gdprMain;
    engine::Ref<engine::GameObject> _gdprParentPanel;  // the panels' canvas
    engine::Ref<engine::GameObject> _gdpr1Panel;
    engine::Ref<engine::GameObject> _gdpr2Panel;
    engine::Ref<engine::GameObject> _ageControlPanel;
    engine::Ref<engine::ui::Button> _ageControlOkButton;
    engine::Ref<engine::ui::Button> _gdpr1ManageData;
    engine::Ref<engine::ui::RectTransform> _gdpr1Accept;
    engine::Ref<engine::ui::ScrollList> _layoutGroup;  // stacks the partner lists
    std::unique_ptr<GDPRLocalization> _localization;
    bool _analyticsConsentValue = true;
    bool _advertisementConsentValue = true;
    // Two looks each: the one shown while the toggle is on, the one while it is off.
    std::vector<engine::Ref<engine::GameObject>> _analyticsToggleGroups;
    std::vector<engine::Ref<engine::GameObject>> _advertisementToggleGroups;
    engine::Ref<engine::ui::Text> _ageText;
    int _playerAge = 17;
    bool _isPlayerAnAdult = true;
    engine::Prefab _partnerElementModel;
    engine::Ref<engine::ui::RectTransform> _analyticsPartnersContent;
    engine::Ref<engine::ui::RectTransform> _advertisementPartnersContent;
    bool _partnersPanelInitialized = false;

    engine::Ref<engine::ui::Text> _gdpr1TopText, _gdpr1Description, _gdpr1PolicyPrivacy, _gdpr1TermsOfService,
        _gdpr1AcceptButton, _gdpr1ManageDataButton, _gdpr2TopText, _gdpr2AnalyticsLabel, _gdpr2AnalyticsToggleLabel,
        _gdpr2AdvertisementLabel, _gdpr2AdvertisementToggleLabel, _gdpr2AcceptButton, _gdpr2BackButton,
        _analyticsToggleOn, _advertisementToggleOn, _analyticsToggleOff, _advertisementToggleOff, _ageChoiceLabel;

    // The controls of the panels and what each one runs.
    struct Controls {
        engine::Ref<engine::ui::Button> acceptAll;            // panel 1: OnAcceptConsentsClick
        engine::Ref<engine::ui::Button> acceptChoices;        // panel 2: OnAcceptConsentsClick
        engine::Ref<engine::ui::Button> back;                 // panel 2 back to panel 1
        engine::Ref<engine::ui::Button> analyticsToggle;      // HandleToggleClick(true)
        engine::Ref<engine::ui::Button> advertisementToggle;  // HandleToggleClick(false)
        engine::Ref<engine::ui::Slider> ageSlider;            // HandleAgeChoice
        engine::Ref<engine::ui::Button> privacyPolicy;        // OpenUrl(privacyPolicyUrl)
        engine::Ref<engine::ui::Button> termsOfService;       // OpenUrl(termsOfServiceUrl)
        std::string privacyPolicyUrl;
        std::string termsOfServiceUrl;
    } controls;

    void Configure(engine::Fields& f) override;

    void EnableGdprPanel(bool isSecondLaunch);
    void HandleLocalization();
    void HandlePartnersPanel();
    void HandleButtonFocus();

    void OnAcceptConsentsClick();
    void HandleToggleClick(bool isAnalyticsToggle);
    void OnAgeAccept();
    void HandleAgeChoice(engine::ui::Slider* slider);
    void OpenUrl(const std::string& url);

    // A panel is on screen now, and which one (its object's name); empty when none.
    bool IsShown() const;
    std::string ShownPanelName() const;
    // The button that the enter key presses while the panels are up.
    engine::ui::Button* FocusedButton() const { return _focused.get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowOnlyPanel(engine::GameObject* panel);
    void ShowStoredChoices();
    void UpdateToggleLooks();
    void LayOutPartnerRows(engine::ui::RectTransform* content);
    void Bind(const engine::Ref<engine::ui::Button>& button, std::function<void()> action);
    void OnKey(const std::string& key, bool down);

    engine::Ref<engine::ui::Button> _focused;
    bool ageChosen_ = false;
    engine::Ref<engine::ui::Slider> boundSlider_;
    engine::Subscription key_;
};

}  // namespace Corvane::GDPR
