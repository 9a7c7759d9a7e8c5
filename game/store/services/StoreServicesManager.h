#pragma once
// Knows every store service of the scene, runs a bought one by its kind, keeps the running
// time-based and permanent ones (the only saved part of services: workers and other
// effects are rebuilt from it), ends time-based ones when game time reaches their end,
// starts the still-valid ones again every morning, and re-applies the saved list at
// start-up. Game time does not advance at night, so neither does a hire.
#include <string_view>
#include <vector>

#include "engine/events/Event.h"
#include "game/core/Singleton.h"
#include "game/flow/GameTimeSpan.h"
#include "game/save/ActiveStoreServiceDatabox.h"

namespace game {

class RunServiceContext;
class StoreService;

class StoreServicesManager : public Singleton<StoreServicesManager> {
    ENGINE_COMPONENT(StoreServicesManager)
public:
    // Every service of the scene, in its order; set in the scene by asset name.
    std::vector<StoreService*> Services;
    engine::Event<StoreService*> ServiceDidStarted;
    engine::Event<StoreService*> ServiceDidStopped;
    // Raised by the purchase screens after a completed purchase.
    static inline engine::Event<StoreService*> OnServiceBuy;

    void Configure(engine::Fields& f) override;

    // Re-applies the saved services; once, by the start-up sequence.
    void Init();
    bool CanRunService(StoreService* storeService) const;
    // Runs a bought service by its kind; takes no price and checks no level. A time-based
    // service needs a worker context: anything else is a programming error, raised before
    // anything changes.
    void RunService(StoreService* service, const RunServiceContext& runServiceContext);
    bool IsServiceActive(const StoreService* storeService) const;
    // End minus now of the service's entry; zero, logged, when it does not run.
    GameTimeSpan GetServiceTimeLeft(const StoreService* storeService) const;
    StoreService* GetByID(std::string_view id) const;
    const std::vector<ActiveStoreServiceDatabox>& ActiveStoreServices() const { return _activeStoreServices; }

    // The expiry pass of one frame.
    void ExpireServices();

protected:
    void Update() override { ExpireServices(); }
    void OnDestroy() override;

private:
    void OnDayBegin();
    GameTimeSpan Now() const;
    void Save(bool force);

    std::vector<ActiveStoreServiceDatabox> _activeStoreServices;
    bool subscribed_ = false;
    engine::EventToken dayBeginToken_;
};

}  // namespace game
