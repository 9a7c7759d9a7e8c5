/*
 * Waits for the store to be open with stocked shelves, then raises the notice and runs the
 * operations that the content bound to it by name. The wait is either a poll begun in Start or a
 * check made when the game manager reports initialization, which falls back to the same poll. Both
 * ways end in Met.
 */
#include "game/tutorial/WaitingClient.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/flow/GameManager.h"
#include "game/people/ClientManager.h"
#include "game/store/premises/Environment.h"
#include "game/store/premises/Store.h"

namespace game {

namespace {
// The operations a waiting NPC's notice can run.
const std::vector<std::string>& KnownCalls() {
    // A name added here also needs its branch in Met; otherwise it passes the content check but
    // does nothing.
    static const std::vector<std::string> calls = {"ClientManager.StartWaitingClientMoveToProducts"};
    return calls;
}
}  // namespace

bool WaitingClient::IsKnownCall(const std::string& name) {
    const auto& calls = KnownCalls();
    return std::find(calls.begin(), calls.end(), name) != calls.end();
}

void WaitingClient::Configure(engine::Fields& f) {
    f("startWaitOnStart", startWaitOnStart)("startWaitOnInitialize", startWaitOnInitialize);
    f("onConditionMet", onConditionMetCalls);
    // Unknown names are logged and removed while the content is read, so Met only meets names from
    // the known list.
    std::erase_if(onConditionMetCalls, [this](const std::string& call) {
        if (IsKnownCall(call)) return false;
        engine::Log::Error("{}: WaitingClient cannot run \"{}\"", gameObject()->name(), call);
        return true;
    });
}

void WaitingClient::Start() {
    // If both flags are set, the poll from Start wins and the initialization event is not used.
    if (startWaitOnStart) StartCoroutine(WaitForProductsAndOpenShop());
    else if (startWaitOnInitialize) GameManager::Initialized.Add(this, &WaitingClient::GameManagerOnInitialized);
}

void WaitingClient::GameManagerOnInitialized() {
    if (CheckCondition()) Met();
    else StartCoroutine(WaitForProductsAndOpenShop());
}

engine::Routine WaitingClient::WaitForProductsAndOpenShop() {
    // The wait comes before the first check, so this path reports after 1 s at the earliest, even
    // if the store is ready. The loop ends at the first success, so one run raises the notice
    // once.
    do { co_await engine::Wait{1.f}; } while (!CheckCondition());
    Met();
}

bool WaitingClient::CheckCondition() {
    const Environment* env = Environment::Instance();
    const Store* store = env ? env->Store.get() : nullptr;
    // A missing environment or store counts as not ready, so the poll simply goes on.
    return store && store->opened && !store->GetFullCupboardParts().empty();
}

void WaitingClient::Met() {
    // Listeners bound in code run before the operations named in the content.
    onConditionMet.Raise(this);
    for (const std::string& call : onConditionMetCalls)
        if (call == "ClientManager.StartWaitingClientMoveToProducts")
            if (ClientManager* clients = ClientManager::Instance()) clients->StartWaitingClientMoveToProducts(this);
}

void WaitingClient::Disconnect() {
    engine::Log::Info("WaitingClient Disconnect");
    // The event is static and can outlive this NPC, so the handler has to be removed before the
    // object goes.
    GameManager::Initialized.Remove(this, &WaitingClient::GameManagerOnInitialized);
}

void WaitingClient::OnDestroy() { Disconnect(); }

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::WaitingClient)
