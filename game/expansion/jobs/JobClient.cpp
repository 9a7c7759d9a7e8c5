#include "game/expansion/jobs/JobClient.h"

#include "engine/core/GameObject.h"
#include "game/expansion/vehicles/NegotiationsClient.h"
#include "game/people/ClientModel.h"
#include "game/people/StoreClient.h"
#include "game/people/WalkingClient.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::JobClient)

StoreClient* JobClient::Client() const { return GetComponent<StoreClient>(); }

void JobClient::Init(int npcIndex) {
    if (StoreClient* client = Client()) client->SetNpcIndex(npcIndex);
}

void JobClient::SetTracingJob(ActiveJobDatabox* job) {
    tracingJob_ = job;
    if (StoreClient* client = Client()) client->ActiveJobDatabox = job;
}

bool JobClient::StartMoveToWaitingPoint(engine::GameObject* freeWaitingPoint) {
    StoreClient* client = Client();
    WalkingClient* walker = client ? client->WalkingClient() : nullptr;
    if (!walker || !freeWaitingPoint) return false;
    auto* model = client->ClientModel();
    const bool moving = walker->TryMove(freeWaitingPoint->transform()->position(), [model] {
        if (model) model->PlayIdle();
    });
    if (!moving) return false;
    WaitingPoint = freeWaitingPoint;
    if (model) model->PlayWalk();
    return true;
}

bool JobClient::ShouldLeave() const {
    const auto* talk = GetComponent<NegotiationsClient>();
    return talk && talk->ShouldLeave;
}

void JobClient::SetShouldLeave(bool value) {
    if (auto* talk = GetComponent<NegotiationsClient>()) talk->ShouldLeave = value;
}

}  // namespace game
