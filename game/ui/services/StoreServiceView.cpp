/*
 * Shows one store service as a card with its texts, price and icon, and sells it. Setup gives the
 * card its service, and UpdateTexts redraws it from the manager's current state whenever the
 * language, the store level or the service changes. While enabled the card listens for services
 * starting and stopping, and a time-based one gets a coroutine that keeps its remaining time up to
 * date. Buy sells an ordinary service on the spot but hands a worker to the hiring screen, and
 * both ways end in AfterPurchase.
 */
#include "game/ui/services/StoreServiceView.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/save/DataSaver.h"
#include "game/sound/SoundEngine.h"
#include "game/store/services/RunServiceContext.h"
#include "game/store/services/StoreService.h"
#include "game/store/services/StoreServiceContextAction.h"
#include "game/store/services/StoreServicesManager.h"
#include "game/store/services/WorkerService.h"
#include "game/text/LocalizationManager.h"
#include "game/text/LocalizationService.h"
#include "game/text/LocalizedString.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/services/BuyWorkerScreen.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::StoreServiceView)

using engine::Log;

namespace {
void SetActive(const engine::Ref<engine::ui::Text>& label, bool on) {
    if (label) label->gameObject()->SetActive(on);
}

void SetActive(const engine::Ref<engine::ui::RectTransform>& rect, bool on) {
    if (rect) rect->gameObject()->SetActive(on);
}

void PlayUI(UIClipType clip) {
    if (SoundEngine* sound = SoundEngine::Instance()) sound->PlayUIClip(clip);
}
}  // namespace

// Built on the first call and then shared by the cards, so it does not depend on the order in
// which static objects of different source files are initialised.
const LocalizedString& StoreServiceView::RemainingTimeString() {
    static const LocalizedString text(LocalizationManager::LocalizationTable, "UI_SERVICE_REMAINING_TIME");
    return text;
}

void StoreServiceView::Configure(engine::Fields& f) {
    f("_nameText", _nameText)("_descriptionText", _descriptionText)("_requiredLevelText", _requiredLevelText)(
        "_serviceStatusText", _serviceStatusText)("_ownedText", _ownedText)("_purchaser", _purchaser)(
        "_requiredLevelTextColorAvailable", _requiredLevelTextColorAvailable)(
        "_requiredLevelTextColorBlocked", _requiredLevelTextColorBlocked)("_priceText", _priceText)(
        "_priceTextColorMoney", _priceTextColorMoney)("_priceTextColorPremium", _priceTextColorPremium)("_icon", _icon)(
        "_contextActionButton", _contextActionButton)("_contextActionButtonText", _contextActionButtonText);
}

void StoreServiceView::Awake() {
    if (auto* buy = _purchaser ? _purchaser->gameObject()->GetComponentInChildren<engine::ui::Button>(true) : nullptr)
        buyToken_ = buy->onClick.Add([this] { Buy(); });
    if (auto* extra =
            _contextActionButton ? _contextActionButton->gameObject()->GetComponent<engine::ui::Button>() : nullptr)
        contextToken_ = extra->onClick.Add([this] { HandleContextAction(); });
}

// Only the tokens are kept, not the buttons, so the buttons are looked up again the same way as in
// Awake.
void StoreServiceView::OnDestroy() {
    if (auto* buy = _purchaser ? _purchaser->gameObject()->GetComponentInChildren<engine::ui::Button>(true) : nullptr)
        buy->onClick.Remove(buyToken_);
    if (auto* extra =
            _contextActionButton ? _contextActionButton->gameObject()->GetComponent<engine::ui::Button>() : nullptr)
        extra->onClick.Remove(contextToken_);
}

void StoreServiceView::Setup(StoreService* service) {
    _storeService = service;
    UpdateTexts();
    ShowIcon();
}

void StoreServiceView::ShowIcon() {
    if (!_icon || !_storeService) return;
    const std::string path = "_Sprites/" + _storeService->Icon;
    // An empty icon name counts as not found before any lookup, since the path would then be just
    // the folder. The name is tried with .png added and then as it stands.
    const bool found =
        !_storeService->Icon.empty() && (engine::Resources::Locate(path, ".png") || engine::Resources::Locate(path));
    _icon->sprite = found ? path : std::string();
    // Without a picture the icon stays the card's coloured tile with the service's mark.
    if (auto* mark = _icon->gameObject()->GetComponentInChildren<engine::ui::Text>(true)) {
        // The mark is the first character of the id in upper case, so an id of cleaner gives C. It
        // is blanked when a picture was found, so the two do not overlap. The cast to unsigned
        // char is needed because toupper is undefined for negative values.
        const std::string& id = _storeService->ServiceID;
        mark->SetText(found || id.empty()
                          ? std::string()
                          : std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(id[0])))));
    }
}

// Subscribes for as long as the card is enabled and catches up on what changed while it was not.
// UpdateTexts covers the labels, but the countdown was stopped in OnDisable, so it is started
// again here for a running time-based service.
void StoreServiceView::OnEnable() {
    SetActive(_ownedText, false);
    manager_ = StoreServicesManager::Instance();
    localeToken_ = LocalizationService::SelectedLocaleChanged().Add([this](const std::string&) { UpdateTexts(); });
    UpdateTexts();
    if (manager_) {
        startedToken_ = manager_->ServiceDidStarted.Add([this](StoreService* s) { OnServiceDidStarted(s); });
        stoppedToken_ = manager_->ServiceDidStopped.Add([this](StoreService* s) { OnServiceDidStopped(s); });
    }
    if (_storeService && manager_ && manager_->IsServiceActive(_storeService)) {
        if (_storeService->ServiceType == StoreServiceType::TimeBasedService) StartRemainingTime();
        else if (_storeService->ServiceType == StoreServiceType::Permanent) ShowOwned(true);
    }
    // A new store level can change the colour of the required-level label, so the texts are
    // redrawn.
    levelToken_ = GameManager::StoreLevelChanged.Add([this] {
        if (_storeService) UpdateTexts();
    });
    listening_ = true;
}

void StoreServiceView::OnDisable() {
    // Without a matching OnEnable the tokens are not current, so nothing is removed.
    if (!listening_) return;
    listening_ = false;
    LocalizationService::SelectedLocaleChanged().Remove(localeToken_);
    // Uses the manager remembered in OnEnable, because the tokens belong to its events and not to
    // those of whichever instance is current now.
    if (manager_) {
        manager_->ServiceDidStarted.Remove(startedToken_);
        manager_->ServiceDidStopped.Remove(stoppedToken_);
    }
    GameManager::StoreLevelChanged.Remove(levelToken_);
    StopRoutines();
}

// Can be called at any time and does nothing until Setup has given a service. Ownership is read
// from the manager on each call rather than remembered, so callers need only change the service's
// state first.
void StoreServiceView::UpdateTexts() {
    if (!_storeService) return;
    StoreService& s = *_storeService;
    if (_nameText) _nameText->SetText(LocalizationManager::GetLocalizedString(s.NameKey));
    if (_descriptionText) _descriptionText->SetText(LocalizationManager::GetLocalizedString(s.DescriptionKey));
    const StoreServicesManager* manager = StoreServicesManager::Instance();
    const bool active = manager && manager->IsServiceActive(&s);
    ShowOwned(active);
    if (_requiredLevelText) {
        _requiredLevelText->color =
            s.HasRequiredStoreLevel() ? _requiredLevelTextColorAvailable : _requiredLevelTextColorBlocked;
        // The level is stored counting from 0 and shown counting from 1: a stored 2 reads as 3,
        // and Buy compares the stored 2 with the saved level.
        _requiredLevelText->SetText(LocalizationManager::GetLocalizedString("UI_REQUIRED_STORE_LEVEL") + " " +
                                    std::to_string(s.RequiredStoreLevel + 1));
    }
    if (_priceText) {
        if (s.PriceType == PriceType::Money) {
            _priceText->SetText("$" + std::to_string(s.Price));
            _priceText->color = _priceTextColorMoney;
        } else if (s.PriceType == PriceType::Premium) {
            _priceText->SetText("<sprite index=1> " + std::to_string(s.Price));
            _priceText->color = _priceTextColorPremium;
        }
    }
    if (!s.ContextAction) {
        SetActive(_contextActionButton, false);
    } else {
        if (_contextActionButtonText)
            _contextActionButtonText->SetText(LocalizationManager::GetLocalizedString(s.ContextAction->ActionKey));
        // The extra action is offered only while the service is active.
        SetActive(_contextActionButton, active);
    }
}

// Swaps the card between two sets of parts: buy button, price and required level when not owned,
// status and owned label when owned. Old status text is cleared on an unowned card, except for a
// time-based service, whose text the countdown writes.
void StoreServiceView::ShowOwned(bool owned) {
    SetActive(_purchaser, !owned);
    SetActive(_priceText, !owned);
    SetActive(_serviceStatusText, owned);
    SetActive(_requiredLevelText, !owned);
    SetActive(_ownedText, owned);
    if (!owned && _serviceStatusText && _storeService &&
        _storeService->ServiceType != StoreServiceType::TimeBasedService)
        _serviceStatusText->SetText("");
}

void StoreServiceView::StartRemainingTime() {
    // Stops the previous countdown first, so two coroutines never write the same label.
    StopRoutines();
    remainingTime_ = StartCoroutine(ScheduledRemainingTime());
}

void StoreServiceView::StopRoutines() {
    if (remainingTime_) StopCoroutine(remainingTime_);
    // Zero stands for no countdown, which makes a repeated stop do nothing.
    remainingTime_ = 0;
}

// Writes the time left at once, then again after every remainingTimeRefreshFrames frames, as
// formatting a localized text each frame would be wasted work. It ends by itself when the card is
// no longer active in the hierarchy or has no service.
engine::Routine StoreServiceView::ScheduledRemainingTime() {
    SetActive(_requiredLevelText, false);
    SetActive(_serviceStatusText, true);
    while (gameObject()->activeInHierarchy() && _storeService) {
        const StoreServicesManager* manager = StoreServicesManager::Instance();
        if (_serviceStatusText && manager)
            _serviceStatusText->SetText(RemainingTimeString().GetLocalizedString(
                {manager->GetServiceTimeLeft(_storeService).ToLocalizedString()}));
        for (int i = 0; i < remainingTimeRefreshFrames; ++i) co_await engine::NextFrame{};
    }
}

// The manager's events carry the service concerned, so each card ignores those of the others. A
// time-based start only begins the countdown here; the buy button and price are hidden by the
// UpdateTexts in AfterPurchase.
void StoreServiceView::OnServiceDidStarted(StoreService* service) {
    if (!_storeService || service != _storeService) return;
    if (service->ServiceType == StoreServiceType::Permanent) ShowOwned(true);
    else if (service->ServiceType == StoreServiceType::TimeBasedService) StartRemainingTime();
}

// The countdown is stopped before the redraw so it cannot write over it. The redraw asks the
// manager again, so the service must already count as inactive when this event is raised.
void StoreServiceView::OnServiceDidStopped(StoreService* service) {
    if (!_storeService || service != _storeService) return;
    StopRoutines();
    UpdateTexts();
}

// Checks everything that can refuse the sale before any money moves: first whether the service can
// run and the store level is reached, then whether the player can afford it. Refusals play the
// wrong sound and leave the card as it is.
void StoreServiceView::Buy() {
    if (!_storeService) {
        Log::Error("Store Service is not set");
        return;
    }
    StoreService* service = _storeService;
    StoreServicesManager* manager = StoreServicesManager::Instance();
    DataSaver* saver = DataSaver::Instance();
    if (!manager || !saver || !manager->CanRunService(service) ||
        saver->GetStoreLevel() < service->RequiredStoreLevel) {
        PlayUI(UIClipType::WRONG);
        return;
    }
    if (!service->CanAfford()) {
        PlayUI(UIClipType::WRONG);
        return;
    }
    auto* worker = dynamic_cast<WorkerService*>(service);
    // Only the hiring screen gives a time-based run the days it needs; any other would be
    // charged here and then refused by the manager.
    if (!worker && service->ServiceType == StoreServiceType::TimeBasedService) {
        Log::Error("store service {} is time-based but not a worker hire: not sold", service->ServiceID);
        PlayUI(UIClipType::WRONG);
        return;
    }
    PlayUI(UIClipType::CLICK);
    if (worker) {
        GameManager* gm = GameManager::Instance();
        BuyWorkerScreen* screen = gm && gm->mainUIManager ? gm->mainUIManager->BuyWorkerScreen.get() : nullptr;
        if (!screen) {
            Log::Error("no worker hiring screen to hire {}", service->ServiceID);
            return;
        }
        // The hire is charged and run by the hiring screen, so nothing is paid here. The callback
        // holds a Ref and tests it, because the card may be gone by the time the player confirms.
        screen->Show(worker, [ref = engine::Ref<StoreServiceView>(this)] {
            if (ref) ref->AfterPurchase();
        });
        return;
    }
    // The price is taken before the run, which the CanRunService check above has already allowed.
    service->ConsumePriceCurrency();
    manager->RunService(service, EmptyServiceContext{});
    AfterPurchase();
}

// Runs once the service has started, for both a direct sale and a hire. The card is redrawn before
// the unlock sequence plays and the purchase is announced, so it already shows the service as
// owned by then.
void StoreServiceView::AfterPurchase() {
    if (!_storeService) return;
    Log::Info("store service bought: {}", LocalizationManager::GetLocalizedString(_storeService->DoneKey));
    UpdateTexts();
    _storeService->PlayUnlockSequence();
    if (StoreServicesManager::OnServiceBuy) StoreServicesManager::OnServiceBuy.Raise(_storeService);
}

// Both checks are repeated at the press because the button is attached in Awake, before a service
// is known, and not every service has an extra action.
void StoreServiceView::HandleContextAction() {
    if (!_storeService) {
        Log::Error("Store service is not set");
        return;
    }
    if (!_storeService->ContextAction) {
        Log::Error("Store service doesn't support context action");
        return;
    }
    _storeService->ContextAction->HandleAction();
}

}  // namespace game
