/*
 * Runs the consent panels from opening to submit. Awake binds the controls and opens the panels
 * when an answer is lacking; EnableGdprPanel prepares the texts, the partner lists and the toggles
 * and picks the first page. The toggles and the age question change values held in this component,
 * and nothing is stored until a submit passes all three answers to GDPRMain::HandleConsents, which
 * also hides the panels. HandleButtonFocus has to run after a page change, because the enter key
 * presses the button it picked.
 */
#include "game/consent/GDPRUI.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/net/UrlOpener.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/consent/GDPRMain.h"

namespace Corvane::GDPR {
namespace {

// The gap between two rows of one partner list; the spacing below is the one between the items of
// the scrolling list.
constexpr float kPartnerRowGap = 8.f;
constexpr float kPartnersSpacing = 35.f;

void SetLabel(const engine::Ref<engine::ui::Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

bool ActiveInHierarchy(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }

// An age as the slider shows it: whole numbers without a fraction.
std::string AgeText(float value) {
    // 18.0 gives "18", while 17.5 goes on to the next line and gives "17.5".
    if (value == std::floor(value)) return fmt::format("{}", static_cast<long>(value));
    return fmt::format("{}", value);
}

}  // namespace

void GDPRUI::Configure(engine::Fields& f) {
    f("_gdprMain", _gdprMain)("_gdprParentPanel", _gdprParentPanel)("_gdpr1Panel", _gdpr1Panel)(
        "_gdpr2Panel", _gdpr2Panel)("_ageControlPanel", _ageControlPanel)("_ageControlOkButton", _ageControlOkButton)(
        "_gdpr1ManageData", _gdpr1ManageData)("_gdpr1Accept", _gdpr1Accept)("_layoutGroup", _layoutGroup)(
        "_analyticsToggleGroups", _analyticsToggleGroups)("_advertisementToggleGroups", _advertisementToggleGroups)(
        "_ageText", _ageText)("_playerAge", _playerAge)("_partnerElementModel", _partnerElementModel)(
        "_analyticsPartnersContent", _analyticsPartnersContent)("_advertisementPartnersContent",
                                                                _advertisementPartnersContent);
    f("_gdpr1TopText", _gdpr1TopText)("_gdpr1Description", _gdpr1Description)(
        "_gdpr1PolicyPrivacy", _gdpr1PolicyPrivacy)("_gdpr1TermsOfService", _gdpr1TermsOfService)(
        "_gdpr1AcceptButton", _gdpr1AcceptButton)("_gdpr1ManageDataButton", _gdpr1ManageDataButton)(
        "_gdpr2TopText", _gdpr2TopText)("_gdpr2AnalyticsLabel", _gdpr2AnalyticsLabel)(
        "_gdpr2AnalyticsToggleLabel", _gdpr2AnalyticsToggleLabel)("_gdpr2AdvertisementLabel", _gdpr2AdvertisementLabel)(
        "_gdpr2AdvertisementToggleLabel", _gdpr2AdvertisementToggleLabel)("_gdpr2AcceptButton", _gdpr2AcceptButton)(
        "_gdpr2BackButton", _gdpr2BackButton)("_analyticsToggleOn", _analyticsToggleOn)(
        "_advertisementToggleOn", _advertisementToggleOn)("_analyticsToggleOff", _analyticsToggleOff)(
        "_advertisementToggleOff", _advertisementToggleOff)("_ageChoiceLabel", _ageChoiceLabel);
    // The members of controls are registered under their bare names, without the name of the
    // struct.
    f("acceptAll", controls.acceptAll)("acceptChoices", controls.acceptChoices)("back", controls.back)(
        "analyticsToggle", controls.analyticsToggle)("advertisementToggle", controls.advertisementToggle)(
        "ageSlider", controls.ageSlider)("privacyPolicy", controls.privacyPolicy)(
        "termsOfService", controls.termsOfService)("privacyPolicyUrl", controls.privacyPolicyUrl)(
        "termsOfServiceUrl", controls.termsOfServiceUrl);
}

// Does nothing for a button that is not set, so Awake can bind every control without asking which
// ones exist.
void GDPRUI::Bind(const engine::Ref<engine::ui::Button>& button, std::function<void()> action) {
    if (!button) return;
    button->onClick.Add(this, std::move(action));
}

void GDPRUI::Awake() {
    if (!_gdprMain) _gdprMain = GetComponent<GDPRMain>();
    // The page chosen below depends on the country, so it is known first.
    if (_gdprMain) _gdprMain->CheckCountry();

    Bind(controls.acceptAll, [this] { OnAcceptConsentsClick(); });
    Bind(controls.acceptChoices, [this] { OnAcceptConsentsClick(); });
    // The focus is chosen by which panel is active, so it is renewed after the switch, not before.
    Bind(_gdpr1ManageData, [this] {
        ShowOnlyPanel(_gdpr2Panel.get());
        HandleButtonFocus();
    });
    Bind(controls.back, [this] {
        ShowOnlyPanel(_gdpr1Panel.get());
        HandleButtonFocus();
    });
    Bind(controls.analyticsToggle, [this] { HandleToggleClick(true); });
    Bind(controls.advertisementToggle, [this] { HandleToggleClick(false); });
    Bind(_ageControlOkButton, [this] { OnAgeAccept(); });
    Bind(controls.privacyPolicy, [this] { OpenUrl(controls.privacyPolicyUrl); });
    Bind(controls.termsOfService, [this] { OpenUrl(controls.termsOfServiceUrl); });
    // The slider is kept in a member because the callback reads the value back from it and ignores
    // the float it is handed.
    if ((boundSlider_ = controls.ageSlider))
        boundSlider_->onValueChanged.Add(this, [this](float) { HandleAgeChoice(boundSlider_.get()); });
    // Confirming is possible only once an age was chosen; otherwise an untouched slider
    // would answer for the player.
    if (_ageControlOkButton) _ageControlOkButton->SetInteractable(false);
    // Brings the looks in line with the two values even on a launch that does not open the panels.
    UpdateToggleLooks();

    // Any answer missing (a kill can come between the three writes) asks again.
    if (!GDPRMain::AllConsentsStored()) EnableGdprPanel(false);
}

// Holding the subscription in key_ ties it to the enabled state, as OnDisable resets it. The
// lambda captures this, so it must not outlive the component.
void GDPRUI::OnEnable() {
    key_ = scene()->System<engine::input::InputSystem>().onKey.Subscribe(
        [this](const std::string& key, bool down) { OnKey(key, down); });
}

void GDPRUI::OnDisable() { key_.Reset(); }

void GDPRUI::OnKey(const std::string& key, bool down) {
    // Only the press counts, not the release, and both enter keys act alike. While no panel is
    // visible the key is left alone.
    if (!down || (key != "enter" && key != "numpadEnter") || !IsShown()) return;
    // The button may have been hidden since it got the focus, so its visibility is checked again
    // at the key press.
    if (engine::ui::Button* button = _focused.get(); button && button->gameObject()->activeInHierarchy())
        button->Press();
}

// ---- opening -------------------------------------------------------------------------------------

void GDPRUI::EnableGdprPanel(bool isSecondLaunch) {
    // The parent comes first: HandleButtonFocus asks for activity in the whole hierarchy, and a
    // page under an inactive parent would get no focus.
    SetActive(_gdprParentPanel, true);
    // The table is loaded on the first opening only. Later ones determine the language anew,
    // before the labels are filled again below.
    if (_localization) {
        _localization->DetermineLanguage();
    } else {
        const bool debug = _gdprMain && _gdprMain->EnableDebugMessages;
        _localization = std::make_unique<GDPRLocalization>(debug);
        _localization->LoadLocalization(_gdprMain ? _gdprMain->LoadLocalizationCsv() : std::nullopt,
                                        _gdprMain ? _gdprMain->GameName : std::string());
    }
    HandleLocalization();
    HandlePartnersPanel();
    ShowStoredChoices();

    // Without a GDPRMain the player counts as in the European Union and is not asked for an age.
    const bool isEU = !_gdprMain || _gdprMain->IsEUPlayer;
    // The age is asked only when the target age lies below the limit for the player's region. With
    // TargetAge 16 nobody is asked, since 16 < 16 is false; with 14 only a player in the European
    // Union is; with 12 a player elsewhere is too, as 12 < 13.
    const bool askAge = _gdprMain && _gdprMain->AgeControl && _gdprMain->TargetAge < (isEU ? 16 : 13);
    if (isSecondLaunch) ShowOnlyPanel(_gdpr2Panel.get());
    else if (askAge) ShowOnlyPanel(_ageControlPanel.get());
    else ShowOnlyPanel(_gdpr1Panel.get());
    HandleButtonFocus();
}

// Leaves one of the three pages active at most; a null panel hides them all. The parent panel is
// not touched.
void GDPRUI::ShowOnlyPanel(engine::GameObject* panel) {
    for (const auto* p : {&_gdpr1Panel, &_gdpr2Panel, &_ageControlPanel})
        if (*p && p->get() != panel) (*p)->SetActive(false);
    if (panel) panel->SetActive(true);
}

// A choice stored on an earlier submit is what the toggles show, so an accept without
// touching them keeps it rather than granting again what the player refused.
void GDPRUI::ShowStoredChoices() {
    const auto& prefs = engine::Preferences::Instance();
    // An answer that was never stored leaves the value alone, so on a first opening both toggles
    // show their default, on.
    if (prefs.HasKey(GDPRMain::AnalyticsConsentKey)) _analyticsConsentValue = GDPRMain::IsAnalyticsConsent();
    if (prefs.HasKey(GDPRMain::AdvertisementConsentKey))
        _advertisementConsentValue = GDPRMain::IsAdvertisementConsent();
    UpdateToggleLooks();
}

// Relies on ShowOnlyPanel having left a single page active. With no page visible the focus is
// cleared, and the enter key then presses nothing.
void GDPRUI::HandleButtonFocus() {
    if (ActiveInHierarchy(_gdpr1Panel)) _focused = controls.acceptAll;
    else if (ActiveInHierarchy(_gdpr2Panel)) _focused = controls.acceptChoices;
    else if (ActiveInHierarchy(_ageControlPanel)) _focused = _ageControlOkButton;
    else _focused = nullptr;
}

void GDPRUI::HandleLocalization() {
    // The table exists only after the first EnableGdprPanel; a call before that leaves the labels
    // as they are.
    if (!_localization) return;
    const auto text = [this](const char* key) { return _localization->GetLocalizedString(key); };
    SetLabel(_gdpr1TopText, text("gdpr_help_label"));
    SetLabel(_gdpr1Description, text("gdpr1_description3"));
    SetLabel(_gdpr1PolicyPrivacy, text("gdpr_policy_privacy"));
    SetLabel(_gdpr1TermsOfService, text("gdpr_terms_of_service"));
    SetLabel(_gdpr1AcceptButton, text("gdpr_accept_terms_button"));
    SetLabel(_gdpr1ManageDataButton, text("gdpr_manage_data_button"));
    SetLabel(_gdpr2TopText, text("gdpr3_top_label"));
    SetLabel(_gdpr2AnalyticsLabel, text("gdpr_analytics_support"));
    SetLabel(_gdpr2AnalyticsToggleLabel, text("gdpr_analytics_support"));
    SetLabel(_gdpr2AdvertisementLabel, text("gdpr_advertising"));
    SetLabel(_gdpr2AdvertisementToggleLabel, text("gdpr_advertising"));
    SetLabel(_gdpr2AcceptButton, text("gdpr_accept_button"));
    SetLabel(_gdpr2BackButton, text("gdpr_back_button"));
    SetLabel(_analyticsToggleOn, text("gdpr_toggle_on"));
    SetLabel(_advertisementToggleOn, text("gdpr_toggle_on"));
    SetLabel(_analyticsToggleOff, text("gdpr_toggle_off"));
    SetLabel(_advertisementToggleOff, text("gdpr_toggle_off"));
    SetLabel(_ageChoiceLabel, text("gdpr_age_check"));
}

void GDPRUI::HandlePartnersPanel() {
    // The rows are created as new objects, so a second pass would list every partner twice. An
    // empty partner list returns without setting the flag, and a later opening tries again.
    if (!_gdprMain || _partnersPanelInitialized) return;
    const auto partners = _gdprMain->GetPartnersDataList();
    if (partners.empty()) return;
    for (const PartnerData& partner : partners) {
        if (partner.PartnerName.empty()) continue;
        // The flag alone decides the list, so each partner gets at most one row; if that list is
        // not set, the partner is skipped.
        engine::ui::RectTransform* content =
            partner.IsAnalyticsPartner ? _analyticsPartnersContent.get() : _advertisementPartnersContent.get();
        if (!content) continue;
        engine::GameObject* row = scene()->Instantiate(_partnerElementModel, content->transform());
        if (!row) continue;
        std::string text = "● " + partner.PartnerName;
        if (!partner.PartnerPolicyLink.empty()) {
            text += "\n" + partner.PartnerPolicyLink;
            // The policy link adds a second line, and the row is made 90 high for it. This has to
            // happen before LayOutPartnerRows, which stacks the rows by their sizeDelta.y.
            if (auto* rt = row->GetComponent<engine::ui::RectTransform>()) rt->sizeDelta = {700, 90};
        }
        if (auto* label = row->GetComponentInChildren<engine::ui::Text>(true)) label->SetText(std::move(text));
    }
    LayOutPartnerRows(_analyticsPartnersContent.get());
    LayOutPartnerRows(_advertisementPartnersContent.get());
    if (_layoutGroup) _layoutGroup->spacing = kPartnersSpacing;
    _partnersPanelInitialized = true;
}

// Rows under one another from the top, and the list as tall as its rows, so the panel's
// scrolling list can stack the lists with the texts between them.
void GDPRUI::LayOutPartnerRows(engine::ui::RectTransform* content) {
    if (!content) return;
    // y is the height used so far. For rows 90 and 50 high, the first sits at 0 and y becomes 90;
    // the gap makes it 98, the second sits at -98, and the list ends up 148 high. Without rows it
    // is 0 high.
    float y = 0;
    for (engine::Transform* t : content->transform()->children()) {
        auto* rt = t->gameObject()->GetComponent<engine::ui::RectTransform>();
        // An inactive child takes up no space, and one without a RectTransform cannot be placed.
        if (!rt || !t->gameObject()->activeSelf()) continue;
        if (y > 0) y += kPartnerRowGap;
        // With anchor and pivot at the top centre, the position counts from the top edge of the
        // list, so going down means a negative y.
        rt->anchorMin = rt->anchorMax = engine::Vec2{0.5f, 1};
        rt->pivot = engine::Vec2{0.5f, 1};
        rt->anchoredPosition = engine::Vec2{0, -y};
        y += rt->sizeDelta.y;
    }
    content->sizeDelta.y = y;
}

// ---- the player's answers ------------------------------------------------------------------------

void GDPRUI::HandleAgeChoice(engine::ui::Slider* slider) {
    if (!slider) return;
    const float value = slider->value();
    // 0 stands for no choice yet and shows as blanks; sliding back to it withdraws the choice and
    // disables the button again.
    SetLabel(_ageText, value == 0 ? std::string("_ _") : AgeText(value));
    // The cast drops the fraction: 15.9 counts as 15, and 0.5 becomes 0, which is still no choice.
    _playerAge = static_cast<int>(value);
    ageChosen_ = _playerAge > 0;
    if (_ageControlOkButton) _ageControlOkButton->SetInteractable(ageChosen_);
}

void GDPRUI::OnAgeAccept() {
    // Checked here as well as through the button's interactable state: _playerAge starts at 17,
    // which would pass as an adult's answer.
    if (!ageChosen_) return;
    const bool isEU = !_gdprMain || _gdprMain->IsEUPlayer;
    // The limits match those in EnableGdprPanel: 15 is a minor in the European Union and 16 is
    // not; elsewhere the same step lies between 12 and 13. A player of 14 is thus a minor only in
    // the European Union.
    const bool minor = isEU ? _playerAge <= 15 : _playerAge < 13;
    if (minor) {
        // Both consents are forced off together with the adult flag, so an accept on the next page
        // stores 0 three times. The button to the toggles is hidden below, which keeps them from
        // being switched on again.
        _isPlayerAnAdult = false;
        _analyticsConsentValue = false;
        _advertisementConsentValue = false;
        UpdateToggleLooks();
    } else {
        _isPlayerAnAdult = true;
    }
    // HandleConsents hides the panels, so the return is needed to keep the code below from
    // activating the information page after that.
    if (_gdprMain && _gdprMain->ExpressGDPRPopup && _isPlayerAnAdult) {
        GDPRMain::HandleConsents(true, true, true);
        return;
    }
    // Set both ways, so that a button hidden for a minor comes back for an adult.
    if (_gdpr1ManageData) _gdpr1ManageData->gameObject()->SetActive(_isPlayerAnAdult);
    ShowOnlyPanel(_gdpr1Panel.get());
    HandleButtonFocus();
}

void GDPRUI::HandleToggleClick(bool isAnalyticsToggle) {
    // A reference, so the negation changes the member itself. The choice stays in memory until an
    // accept.
    bool& value = isAnalyticsToggle ? _analyticsConsentValue : _advertisementConsentValue;
    value = !value;
    UpdateToggleLooks();
}

void GDPRUI::UpdateToggleLooks() {
    const auto show = [](const std::vector<engine::Ref<engine::GameObject>>& looks, bool on) {
        // A list with fewer than two entries is allowed; the toggle then merely lacks that look.
        if (looks.size() > 0) SetActive(looks[0], on);
        if (looks.size() > 1) SetActive(looks[1], !on);
    };
    show(_analyticsToggleGroups, _analyticsConsentValue);
    show(_advertisementToggleGroups, _advertisementConsentValue);
}

// Both accept buttons submit the current values, not a fixed yes: a player who turns advertising
// off, goes back and accepts on the first page has 0 stored for advertising.
void GDPRUI::OnAcceptConsentsClick() {
    GDPRMain::HandleConsents(_analyticsConsentValue, _advertisementConsentValue, _isPlayerAnAdult);
}

void GDPRUI::OpenUrl(const std::string& url) {
    if (!engine::net::UrlOpener::Open(url)) engine::Log::Warning("GDPR: cannot open the address {}", url);
}

// ---- what is on screen ---------------------------------------------------------------------------

bool GDPRUI::IsShown() const { return !ShownPanelName().empty(); }

// A page that is active under a hidden parent does not count as shown. IsShown tests this name for
// emptiness, so the page objects need names; with an empty one the enter key would be ignored.
std::string GDPRUI::ShownPanelName() const {
    for (const auto* p : {&_ageControlPanel, &_gdpr1Panel, &_gdpr2Panel})
        if (ActiveInHierarchy(*p)) return (*p)->name();
    return {};
}

}  // namespace Corvane::GDPR

using Corvane::GDPR::GDPRUI;
ENGINE_REGISTER_COMPONENT(GDPRUI)
