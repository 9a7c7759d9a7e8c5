#pragma once
// A person who comes to offer a workshop job and waits while the job runs: the part it
// wants, the sign above its head, the thought cloud with the part, the countdown of the
// repair, and which talk a tap opens (the offer, the job's details, the claim). Its body is
// a customer's and its talk-to part the negotiation component of the same person.
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

struct ActiveJobDatabox;
class ClientModel;
class ClientWaitForJobCompleteTimer;
class NegotiationsClient;
class StoreClient;
class WalkingClient;

class JobClient : public engine::Component {
    ENGINE_COMPONENT(JobClient)
public:
    // After an accepted offer the thanks stay this long, and the cloud comes back a moment later.
    static constexpr float acceptInfoTime = 4.f;
    static constexpr float cloudBackDelay = 4.3f;
    // Degrees a second the client turns to its waiting point's heading.
    static constexpr float arrivalTurnSpeed = 720.f;

    engine::Ref<game::StoreClient> storeClient;
    engine::Ref<game::WalkingClient> walkingClient;
    engine::Ref<game::NegotiationsClient> negotiationsClient;
    engine::Ref<game::ClientModel> clientModel;
    std::shared_ptr<ActiveJobDatabox> jobDatabox;
    engine::Ref<ClientWaitForJobCompleteTimer> clientWaitForJobCompleteTimer;
    bool NegotiationsUpgraded = false;
    engine::Ref<engine::GameObject> WaitingPoint;
    std::optional<int> WantedProductId;

    void Configure(engine::Fields& f) override;

    void Init(int npcIndex);
    void SetWantedProductId(int productId);
    // False without a walker or a path.
    bool StartMoveToWaitingPoint(engine::GameObject* point);
    // Ties the client to its job (the customer body carries it too); none unties it.
    void SetTracingJob(std::shared_ptr<ActiveJobDatabox> record);
    void HandleJobStatusChanged(ActiveJobDatabox* record);

    void StartJobNegotiationsDialog();
    void StartJobDetailsDialog();
    void StartCompletedJobClaimDialog();
    void OnAcceptJob(std::shared_ptr<ActiveJobDatabox> record);
    void OnRejectJob();
    void OnJobDetailsDialogHide();
    void OnClaimCompletedJob();
    void OnMobilePaymentDone();
    void ShowClientWaitForJobCompleteTimer();
    void HideClientWaitForJobCompleteTimer();

    ActiveJobDatabox* GetJobData() const { return jobDatabox.get(); }
    game::StoreClient* StoreClient();
    game::NegotiationsClient* NegotiationsClient();
    // The look of the person among the customer looks.
    int NpcIndex();
    // Kept on the talk-to component of the same person.
    bool ShouldLeave();
    void SetShouldLeave(bool value);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnMoveToWaitingPoint();
    void OnStartLeaving();
    void OnStatusChanged(ActiveJobDatabox* record);
    // The talk opens: busy, turned to the player, dialog camera on, no more taps, no controls.
    void BeginDialog();
    // The player gets the view and the controls back; the client takes no taps.
    void EndDialog();
    game::WalkingClient* Walker();
    game::ClientModel* Model();
    engine::Routine ScheduledShowCloud(float delay);

    bool subscribed_ = false;
};

}  // namespace game
