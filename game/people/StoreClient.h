#pragma once
// A customer in the store. The checkout moves it along its queue.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class StoreClient : public engine::Component {
    ENGINE_COMPONENT(StoreClient)
public:
    // The queue slot the customer was last sent to.
    engine::Ref<engine::GameObject> queueSlot;

    void MoveInQueue(engine::GameObject* slot) { queueSlot = slot; }
};

}  // namespace game
