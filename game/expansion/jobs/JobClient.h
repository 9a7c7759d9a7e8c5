#pragma once
// A person who comes to offer a workshop job, and waits while the job runs. The workshop
// sends none in this game; the customer director keeps its lists of them.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

struct ActiveJobDatabox;
class StoreClient;

class JobClient : public engine::Component {
    ENGINE_COMPONENT(JobClient)
public:
    engine::Ref<engine::GameObject> WaitingPoint;
    int WantedProductId = -1;
    bool NegotiationsUpgraded = false;

    void Init(int npcIndex);
    void SetWantedProductId(int productId) { WantedProductId = productId; }
    // Ties the client to its job; the customer body carries it too.
    void SetTracingJob(ActiveJobDatabox* job);
    ActiveJobDatabox* TracingJob() const { return tracingJob_; }
    // False without a walker or a path.
    bool StartMoveToWaitingPoint(engine::GameObject* freeWaitingPoint);
    // Kept on the talk-to component of the same person.
    bool ShouldLeave() const;
    void SetShouldLeave(bool value);

private:
    StoreClient* Client() const;

    ActiveJobDatabox* tracingJob_ = nullptr;
};

}  // namespace game
