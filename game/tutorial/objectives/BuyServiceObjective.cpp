/*
 * Completes the step on a StoreServicesManager::OnServiceBuy event, whichever service was bought.
 * The service named in content matters only to the optional check scheduled on activation, which
 * passes the step if that service is already running.
 */
#include "game/tutorial/objectives/BuyServiceObjective.h"

#include "engine/core/Fields.h"
#include "game/save/ActiveStoreServiceDatabox.h"
#include "game/store/services/StoreService.h"
#include "game/store/services/StoreServiceCatalogue.h"
#include "game/store/services/StoreServicesManager.h"

namespace game {

void BuyServiceObjective::Configure(engine::Fields& f) {
    PlayerObjective::Configure(f);
    f("service", serviceName_)("checkIfAlreadyOwn", checkIfAlreadyOwn);
    // A step may name no service: the pointer is left unset and a purchase still completes it.
    if (serviceName_.empty()) return;
    const StoreServiceCatalogue& catalogue = StoreServiceCatalogue::Main();
    // The name lookup goes first, so it wins if the text would fit one service by name and another
    // by id. When both fail the pointer is null, which ContentError reports.
    service = catalogue.Get(serviceName_);
    if (!service) service = catalogue.GetByID(serviceName_);
}

std::string BuyServiceObjective::ContentError() const {
    if (!serviceName_.empty() && !service) return "\"" + serviceName_ + "\" is not a store service";
    if (checkIfAlreadyOwn && !service) return "it checks for a running service but names none";
    return {};
}

void BuyServiceObjective::SetActive() {
    PlayerObjective::SetActive();
    StoreServicesManager::OnServiceBuy.Add(this, &BuyServiceObjective::OnServiceBuy);
    if (checkIfAlreadyOwn)
        ScheduleDelayedCheck([this] {
            const StoreServicesManager* m = StoreServicesManager::Instance();
            if (!m || !service) return false;
            // Running services are databox records, so they are matched by ServiceID and not by
            // pointer.
            for (const ActiveStoreServiceDatabox& running : m->ActiveStoreServices())
                if (running.ServiceID() == service->ServiceID) return true;
            return false;
        });
}

void BuyServiceObjective::HandleDone() {
    PlayerObjective::HandleDone();
    StoreServicesManager::OnServiceBuy.Remove(this, &BuyServiceObjective::OnServiceBuy);
}

void BuyServiceObjective::OnServiceBuy(StoreService*) { NotifyDone(); }

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::BuyServiceObjective)
