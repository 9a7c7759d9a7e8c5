#pragma once
// One card of the services list: the service's name, description, icon, price and required
// level, and while it runs its state: owned for a permanent service, the time left for a
// time-based one. It follows the services manager's start and stop notices, level changes
// and language changes while it is shown.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/routine/Routine.h"

namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace game {

class LocalizedString;
class StoreService;
class StoreServicesManager;

class StoreServiceView : public engine::Component {
    ENGINE_COMPONENT(StoreServiceView)
public:
    static constexpr int remainingTimeRefreshFrames = 15;

    engine::Ref<engine::ui::Text> _nameText;
    engine::Ref<engine::ui::Text> _descriptionText;
    engine::Ref<engine::ui::Text> _requiredLevelText;
    engine::Ref<engine::ui::Text> _serviceStatusText;
    engine::Ref<engine::ui::Text> _ownedText;
    // The buy control; its button buys.
    engine::Ref<engine::ui::RectTransform> _purchaser;
    engine::Color _requiredLevelTextColorAvailable{1, 1, 1, 1};
    engine::Color _requiredLevelTextColorBlocked{0.9f, 0.3f, 0.3f, 1};
    engine::Ref<engine::ui::Text> _priceText;
    // The inline currency icon takes the text's colour: each currency keeps its own.
    engine::Color _priceTextColorMoney{1, 0.82f, 0.3f, 1};
    engine::Color _priceTextColorPremium{0.55f, 0.85f, 1, 1};
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::RectTransform> _contextActionButton;
    engine::Ref<engine::ui::Text> _contextActionButtonText;

    // "UI_SERVICE_REMAINING_TIME" of the game's string table, with the time left as {0}.
    static const LocalizedString& RemainingTimeString();

    void Configure(engine::Fields& f) override;

    void Setup(StoreService* service);
    StoreService* Service() const { return _storeService; }
    void UpdateTexts();
    void Buy();
    void HandleContextAction();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowOwned(bool owned);
    void StartRemainingTime();
    void StopRoutines();
    engine::Routine ScheduledRemainingTime();
    void OnServiceDidStarted(StoreService* service);
    void OnServiceDidStopped(StoreService* service);
    // What follows a completed purchase: the card redrawn, the show, the notice.
    void AfterPurchase();
    void ShowIcon();

    StoreService* _storeService = nullptr;
    engine::Ref<StoreServicesManager> manager_;
    engine::RoutineHandle remainingTime_ = 0;
    engine::EventToken buyToken_, contextToken_, localeToken_, startedToken_, stoppedToken_, levelToken_;
    bool listening_ = false;
};

}  // namespace game
