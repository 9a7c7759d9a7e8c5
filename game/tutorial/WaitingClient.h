#pragma once
// A tutorial NPC that waits until the store is open with goods on a shelf, then raises a
// notice once; the scene binds it to what turns the NPC into a shopping customer.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/routine/Routine.h"

namespace game {

class WaitingClient : public engine::Component {
    ENGINE_COMPONENT(WaitingClient)
public:
    bool startWaitOnStart = false;
    bool startWaitOnInitialize = false;
    engine::Event<WaitingClient*> onConditionMet;
    // The game operations the content binds to the notice, by name; a name the game does
    // not know is refused when the content is read.
    std::vector<std::string> onConditionMetCalls;

    void Configure(engine::Fields& f) override;

    void GameManagerOnInitialized();
    engine::Routine WaitForProductsAndOpenShop();
    static bool CheckCondition();
    void Disconnect();
    static bool IsKnownCall(const std::string& name);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Met();
};

}  // namespace game
