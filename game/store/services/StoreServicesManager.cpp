/*
 * Runs bought services and keeps the list of active ones, which it saves and restores. Init loads
 * the saved list, drops entries that no longer hold, restarts the rest and subscribes to the start
 * of the day. After that RunService adds time-based and permanent entries, ExpireServices removes
 * those whose end has come, and OnDayBegin starts unexpired hires again. Services and event
 * listeners run in the middle of these passes, so the order of list changes and calls matters.
 */
#include "game/store/services/StoreServicesManager.h"

#include <stdexcept>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/flow/GameTimeManager.h"
#include "game/save/DataSaver.h"
#include "game/store/services/RunServiceContext.h"
#include "game/store/services/StoreService.h"
#include "game/store/services/StoreServiceCatalogue.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::StoreServicesManager)

using engine::Log;

namespace {
// The end itself counts as reached: a hire ending on day 5 at time 0.5 is over at exactly that
// moment.
bool Reached(const GameTimeSpan& now, const GameTimeSpan& end) { return now.AsTimeSpan() >= end.AsTimeSpan(); }
}  // namespace

void StoreServicesManager::Configure(engine::Fields& f) {
    std::vector<std::string> names;
    f("Services", names);
    // Without the key the current list is kept; with it the list is rebuilt in the order of the
    // names.
    if (!f.Has("Services")) return;
    Services.clear();
    const StoreServiceCatalogue& catalogue = StoreServiceCatalogue::Main();
    for (const std::string& name : names) {
        if (StoreService* s = catalogue.Get(name)) Services.push_back(s);
        else Log::Error("store services: no service asset {}", name);
    }
}

void StoreServicesManager::OnDestroy() {
    // The handler captures this and DayBegin is static, so a handler left behind would run on a
    // destroyed manager. The flag covers a manager whose Init never ran.
    if (subscribed_) GameTimeManager::DayBegin.Remove(dayBeginToken_);
}

GameTimeSpan StoreServicesManager::Now() const {
    const GameTimeManager* clock = GameTimeManager::Instance();
    return clock ? clock->Now() : GameTimeSpan::Zero;
}

void StoreServicesManager::Save(bool force) {
    if (DataSaver* saver = DataSaver::Require()) saver->SaveActiveStoreServices(_activeStoreServices, force);
}

// Searches the scene's Services, not the catalogue, so a saved entry for a service the scene does
// not list counts as unknown and is dropped.
StoreService* StoreServicesManager::GetByID(std::string_view id) const {
    for (StoreService* s : Services)
        if (s && s->ServiceID == id) return s;
    return nullptr;
}

// Services has to be configured before this runs, since unmatched entries are removed and the
// shortened list is saved.
void StoreServicesManager::Init() {
    if (DataSaver* saver = DataSaver::Instance()) _activeStoreServices = saver->LoadActiveStoreServices();
    const GameTimeSpan now = Now();
    bool changed = false;
    // Going backwards, an erase at i shifts only entries already handled. The test comes before
    // the decrement, so i runs from size - 1 down to 0 and an empty list skips the loop.
    for (size_t i = _activeStoreServices.size(); i-- > 0;) {
        const std::string id = _activeStoreServices[i].ServiceID();
        StoreService* service = GetByID(id);
        const auto remove = [&] {
            _activeStoreServices.erase(_activeStoreServices.begin() + static_cast<std::ptrdiff_t>(i));
            changed = true;
        };
        if (!service) {
            Log::Error("Couldn't find service with id: {}. Removing entry from active store services", id);
            remove();
        } else if (service->ServiceType == StoreServiceType::TimeBasedService &&
                   Reached(now, _activeStoreServices[i].End())) {
            // It never started in this run, so there is nothing to stop.
            remove();
            ServiceDidStopped.Raise(service);
        } else if (service->ServiceType == StoreServiceType::TimeBasedService ||
                   service->ServiceType == StoreServiceType::Permanent) {
            service->StartService();
            ServiceDidStarted.Raise(service);
        } else {
            static constexpr const char* wrongKind =
                " is not set as TimeBasedService or Permanent. Removing entry from active store services";
            Log::Error("Service with id: " + id + wrongKind);
            remove();
        }
    }
    if (changed) Save(false);
    // The flag keeps a second Init from adding the handler again, which would start each hire
    // twice every morning.
    if (!subscribed_) {
        dayBeginToken_ = GameTimeManager::DayBegin.Add([this] { OnDayBegin(); });
        subscribed_ = true;
    }
}

void StoreServicesManager::ExpireServices() {
    // Without a clock Now gives zero, which says nothing about an end, so no entry is judged.
    if (_activeStoreServices.empty() || !GameTimeManager::Instance()) return;
    const GameTimeSpan now = Now();
    bool changed = false;
    for (size_t i = _activeStoreServices.size(); i-- > 0;) {
        // StopService and the listeners may shorten the list during the pass, so the next index
        // can lie past its end.
        if (i >= _activeStoreServices.size()) continue;
        const ActiveStoreServiceDatabox entry = _activeStoreServices[i];
        StoreService* service = GetByID(entry.ServiceID());
        if (!service) {
            Log::Error("Service doesnt exists! ID: {}", entry.ServiceID());
            _activeStoreServices.erase(_activeStoreServices.begin() + static_cast<std::ptrdiff_t>(i));
            changed = true;
        } else if (service->ServiceType == StoreServiceType::TimeBasedService && Reached(now, entry.End())) {
            // Erased before the stop, so IsServiceActive already answers false inside StopService
            // and the listeners.
            _activeStoreServices.erase(_activeStoreServices.begin() + static_cast<std::ptrdiff_t>(i));
            service->StopService();
            ServiceDidStopped.Raise(service);
            changed = true;
        }
    }
    if (changed) Save(false);
}

// Repeats the start of hires only; permanent services start at purchase and in Init. A hire bought
// on day 1 for 3 days ends on day 4 at the same time of day, so it starts again on the mornings of
// days 2 and 3, and on day 4 if that day begins before the time of purchase.
void StoreServicesManager::OnDayBegin() {
    const GameTimeSpan now = Now();
    for (size_t i = _activeStoreServices.size(); i-- > 0;) {
        if (i >= _activeStoreServices.size()) continue;
        const ActiveStoreServiceDatabox entry = _activeStoreServices[i];
        StoreService* service = GetByID(entry.ServiceID());
        if (service && service->ServiceType == StoreServiceType::TimeBasedService && !Reached(now, entry.End())) {
            service->StartService();
            ServiceDidStarted.Raise(service);
        }
    }
}

bool StoreServicesManager::IsServiceActive(const StoreService* storeService) const {
    if (!storeService) return false;
    for (const auto& e : _activeStoreServices)
        if (e.ServiceID() == storeService->ServiceID) return true;
    return false;
}

// An active service is refused, so a service has one entry at a time and a second purchase cannot
// extend a running hire.
bool StoreServicesManager::CanRunService(StoreService* storeService) const {
    return storeService && !IsServiceActive(storeService) && storeService->CanRun();
}

void StoreServicesManager::RunService(StoreService* service, const RunServiceContext& runServiceContext) {
    if (!CanRunService(service)) return;
    const GameTimeSpan now = Now();
    switch (service->ServiceType) {
        // Starts and stops within one call and leaves no entry, so the service never counts as
        // active and can be run again whenever its CanRun allows it.
        case StoreServiceType::Instant:
            service->StartService();
            ServiceDidStarted.Raise(service);
            service->StopService();
            ServiceDidStopped.Raise(service);
            return;
        case StoreServiceType::TimeBasedService: {
            const auto* worker = dynamic_cast<const RunWorkerServiceContext*>(&runServiceContext);
            if (!worker)
                throw std::invalid_argument(
                    "StoreServicesManager::RunService: a time-based service needs a "
                    "RunWorkerServiceContext");
            // Whole days are added and the time of day is kept: 2 days bought on day 4 at 0.5 end
            // on day 6 at 0.5.
            const GameTimeSpan end{now.Day + worker->DaysDuration, now.DayTime};
            // The entry goes in before the start, so the service already counts as active while
            // StartService and the listeners run.
            _activeStoreServices.emplace_back(service->ServiceID, now, end);
            service->StartService();
            ServiceDidStarted.Raise(service);
            Save(false);
            return;
        }
        case StoreServiceType::Permanent: {
            // The expiry tests look at time-based services only, so this end never removes the
            // entry; GetServiceTimeLeft does count down to it.
            const GameTimeSpan end(now.AsTimeSpan() + service->TimeBasedServiceDuration.AsTimeSpan());
            _activeStoreServices.emplace_back(service->ServiceID, now, end);
            service->StartService();
            ServiceDidStarted.Raise(service);
            Save(true);
            return;
        }
    }
}

// The difference is not clamped here: it falls below zero once now is past the stored end, as for
// a permanent service that outlives it.
GameTimeSpan StoreServicesManager::GetServiceTimeLeft(const StoreService* storeService) const {
    if (storeService)
        for (const auto& e : _activeStoreServices)
            if (e.ServiceID() == storeService->ServiceID)
                return GameTimeSpan(e.End().AsTimeSpan() - Now().AsTimeSpan());
    Log::Error("Service is not active! Service ID: {}", storeService ? storeService->ServiceID : std::string());
    return GameTimeSpan::Zero;
}

}  // namespace game
