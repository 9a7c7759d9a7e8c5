/*
 * Takes a workshop client from arrival through the offer and the repair to the payment.
 * HandleJobStatusChanged is the hub: arrival, acceptance and status events lead to it, and it
 * picks the sign, the cloud, the countdown and the dialog that the next interaction opens. Dialogs
 * open through BeginDialog and close through EndDialog, while the handler that finishes a talk
 * clears IsBusy itself. The body, walker, model and talk component are found on demand and may be
 * missing. Callbacks that run later hold an engine::Ref to the client and test it first, as the
 * client may be gone by then.
 */
#include "game/expansion/jobs/JobClient.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/core/MyExtensions.h"
#include "game/expansion/jobs/ActiveJobDatabox.h"
#include "game/expansion/jobs/ClientWaitForJobCompleteTimer.h"
#include "game/expansion/jobs/JobsManager.h"
#include "game/expansion/vehicles/NegotiationsClient.h"
#include "game/interaction/InteractionSystem.h"
#include "game/people/ClientManager.h"
#include "game/people/ClientModel.h"
#include "game/people/StoreClient.h"
#include "game/people/WalkingClient.h"
#include "game/store/premises/Environment.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/jobs/ClaimJobScreen.h"
#include "game/ui/jobs/JobDetailsScreen.h"
#include "game/ui/jobs/JobNegotiationsScreen.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::JobClient)

namespace {
MainUIManager* UI() { return InteractionSystem::MainUI(); }
Environment* Env() { return Environment::Instance(); }
// The details and the claim draw wholly from the client they are given.
template <class Screen>
void ShowDialog(Screen* screen, JobClient* client) {
    if (!screen) return;
    screen->Show();
    screen->SetContext(client);
}
}  // namespace

void JobClient::Configure(engine::Fields& f) {
    f("storeClient", storeClient)("walkingClient", walkingClient)("negotiationsClient", negotiationsClient)(
        "clientModel", clientModel);
}

void JobClient::Awake() {
    if (!storeClient) storeClient = GetComponent<game::StoreClient>();
    if (!negotiationsClient) negotiationsClient = GetComponent<game::NegotiationsClient>();
}

void JobClient::OnDestroy() {
    // StatusChanged is static and outlives the client, so a handler left in it would be called on
    // a destroyed component.
    ActiveJobDatabox::StatusChanged.Remove(this, &JobClient::OnStatusChanged);
    if (negotiationsClient) negotiationsClient->OnStartLeaving.Remove(this, &JobClient::OnStartLeaving);
}

game::StoreClient* JobClient::StoreClient() {
    // Looked up on first use as well as in Awake, so a call that comes before Awake still finds
    // the component.
    if (!storeClient) storeClient = GetComponent<game::StoreClient>();
    return storeClient.get();
}

game::NegotiationsClient* JobClient::NegotiationsClient() {
    if (!negotiationsClient) negotiationsClient = GetComponent<game::NegotiationsClient>();
    return negotiationsClient.get();
}

game::WalkingClient* JobClient::Walker() {
    // The walker comes from the customer body when none was configured, so without a body there is
    // none and the client cannot be sent anywhere.
    if (!walkingClient)
        if (game::StoreClient* body = StoreClient()) walkingClient = body->WalkingClient();
    return walkingClient.get();
}

game::ClientModel* JobClient::Model() {
    if (!clientModel)
        if (game::StoreClient* body = StoreClient()) clientModel = body->ClientModel();
    return clientModel.get();
}

int JobClient::NpcIndex() {
    game::StoreClient* body = StoreClient();
    return body ? body->NpcIndex : 0;
}

bool JobClient::ShouldLeave() {
    const game::NegotiationsClient* talk = NegotiationsClient();
    return talk && talk->ShouldLeave;
}

void JobClient::SetShouldLeave(bool value) {
    if (game::NegotiationsClient* talk = NegotiationsClient()) talk->ShouldLeave = value;
}

// ---- arrival ------------------------------------------------------------------------------------

void JobClient::Init(int npcIndex) {
    if (game::StoreClient* body = StoreClient()) body->SetNpcIndex(npcIndex);
    if (game::NegotiationsClient* talk = NegotiationsClient()) {
        // Interaction stays off during the walk; HandleJobStatusChanged allows it once the client
        // has arrived and turned.
        talk->SetAllowNegotiations(false, true);
        // Removing before adding keeps a single subscription when Init runs again on the same
        // client.
        talk->OnStartLeaving.Remove(this, &JobClient::OnStartLeaving);
        talk->OnStartLeaving.Add(this, &JobClient::OnStartLeaving);
    }
}

void JobClient::SetWantedProductId(int productId) {
    WantedProductId = productId;
    // The sign goes up as soon as the wish is known, before the client can be talked to.
    if (game::NegotiationsClient* talk = NegotiationsClient(); talk && Env())
        talk->SetOverrideSignModel(Env()->WarningSignModel);
}

bool JobClient::StartMoveToWaitingPoint(engine::GameObject* point) {
    game::WalkingClient* walker = Walker();
    if (!walker || !point) return false;
    if (!walker->TryMove(point->transform()->position(), [self = engine::Ref<JobClient>(this)] {
            if (self) self->OnMoveToWaitingPoint();
        }))
        return false;
    // Set only after the walk was accepted, so a refused move leaves the earlier waiting point and
    // the animation as they were.
    WaitingPoint = point;
    if (game::ClientModel* model = Model()) model->PlayWalk();
    return true;
}

void JobClient::OnMoveToWaitingPoint() {
    if (game::ClientModel* model = Model()) model->PlayIdle();
    // The job is read when the turn ends and not when it begins, so a status change skipped during
    // the walk is caught up with here. With no job yet it passes null, which leads to the offer if
    // a product is wanted.
    const auto done = [self = engine::Ref<JobClient>(this)] {
        if (self) self->HandleJobStatusChanged(self->jobDatabox.get());
    };
    if (!WaitingPoint) {
        done();
        return;
    }
    const engine::Transform* at = WaitingPoint->transform();
    // A half turn of 180 degrees at 720 degrees a second takes 0.25 seconds.
    const float time = MyExtensions::AngleBetween(transform()->forward(), at->forward()) / arrivalTurnSpeed;
    // A client that already faces the right way needs no tween; it takes the exact rotation and
    // goes straight on.
    if (time <= 0.f) {
        transform()->SetRotation(at->rotation());
        done();
        return;
    }
    engine::tween::DORotateQuaternion(transform(), at->rotation(), time).SetLink(this).OnComplete(done);
}

// ---- the job ------------------------------------------------------------------------------------

void JobClient::SetTracingJob(std::shared_ptr<ActiveJobDatabox> record) {
    jobDatabox = std::move(record);
    if (game::StoreClient* body = StoreClient()) body->ActiveJobDatabox = jobDatabox;
    if (game::NegotiationsClient* talk = NegotiationsClient()) talk->SetOverrideSignModel({});
    // Removing first keeps one subscription when the job is replaced, and leaves none when the
    // record is null.
    ActiveJobDatabox::StatusChanged.Remove(this, &JobClient::OnStatusChanged);
    if (jobDatabox) ActiveJobDatabox::StatusChanged.Add(this, &JobClient::OnStatusChanged);
}

void JobClient::OnStatusChanged(ActiveJobDatabox* record) {
    // A client still on its way learns its job's state when it gets there.
    game::WalkingClient* walker = Walker();
    if (walker && walker->IsWalking()) return;
    HandleJobStatusChanged(record);
}

void JobClient::HandleJobStatusChanged(ActiveJobDatabox* record) {
    game::NegotiationsClient* talk = NegotiationsClient();
    if (!talk) return;
    // A leaving client shows no sign or countdown and takes no interaction, whatever happens to
    // its job.
    if (talk->Leaving) {
        talk->SetOverrideSignModel({});
        talk->SetAllowNegotiations(false, true);
        HideClientWaitForJobCompleteTimer();
        return;
    }
    Environment* env = Env();
    engine::Prefab sign;
    std::function<void()> hook;
    const engine::Ref<JobClient> self(this);
    // WantedProductId is an optional, so this asks whether a product was set at all; an id of 0
    // counts as set. Once a job is tied, the offer is no longer made.
    if (WantedProductId && !jobDatabox) {
        if (env) sign = env->WarningSignModel;
        hook = [self] {
            if (self) self->StartJobNegotiationsDialog();
        };
    } else {
        // The event is shared by all jobs, so changes of other clients' records arrive here too
        // and are dropped. A null record is dropped as well.
        if (!record || record != jobDatabox.get()) return;
        const auto details = [self] {
            if (self) self->StartJobDetailsDialog();
        };
        switch (record->Status) {
            case JobStatus::Complete:
                HideClientWaitForJobCompleteTimer();
                if (env) sign = env->DollarSignModel;
                hook = [self] {
                    if (self) self->StartCompletedJobClaimDialog();
                };
                break;
            case JobStatus::WaitingForComplete:
                ShowClientWaitForJobCompleteTimer();
                // The parts are all handed in by now, so the cloud that asks for them goes.
                talk->HideClientCloud();
                hook = details;
                break;
            case JobStatus::IncompleteProducts:
                talk->ShowClientCloud(record->RequiredProductId);
                HideClientWaitForJobCompleteTimer();
                hook = details;
                break;
        }
    }
    // The sign is still empty while parts are missing or the repair runs, which takes down a sign
    // left from an earlier state.
    talk->SetOverrideSignModel(sign);
    talk->SetAllowNegotiations(true, true);
    talk->OverrideOnInteractionAction = std::move(hook);
}

// ---- the talks ----------------------------------------------------------------------------------

void JobClient::BeginDialog() {
    game::NegotiationsClient* talk = NegotiationsClient();
    if (!talk) return;
    // EndDialog does not clear this flag. The handlers for accepting, refusing and hiding the
    // details do so, and a claim keeps the client busy until its payment is done.
    talk->IsBusy = true;
    talk->RotateTowardPlayer();
    talk->SetTalkCameraActive(true);
    talk->SetAllowNegotiations(false, true);
    if (MainUIManager* ui = UI()) ui->HideControls();
}

void JobClient::EndDialog() {
    if (MainUIManager* ui = UI()) ui->ShowControls();
    if (game::NegotiationsClient* talk = NegotiationsClient()) {
        talk->SetTalkCameraActive(false);
        talk->SetAllowNegotiations(false, true);
    }
}

void JobClient::StartJobNegotiationsDialog() {
    if (!WantedProductId) return;
    // The offer's action is dropped once used; after an acceptance HandleJobStatusChanged sets the
    // one for the job's details.
    if (game::NegotiationsClient* talk = NegotiationsClient()) talk->OverrideOnInteractionAction = nullptr;
    BeginDialog();
    if (JobsManager* jobs = JobsManager::Instance()) jobs->ShowJobNegotiationsScreen(this);
}

void JobClient::OnAcceptJob(std::shared_ptr<ActiveJobDatabox> record) {
    MainUIManager* ui = UI();
    if (ui && ui->JobNegotiationsScreen) ui->JobNegotiationsScreen->Hide();
    EndDialog();
    if (ClientManager* clients = ClientManager::Instance()) clients->MoveClientFromOfferingJobToWaiting(this);
    if (game::StoreClient* body = StoreClient()) {
        // Clears what is on show before the thanks appear; in the reverse order the thanks would
        // be hidden at once.
        body->HideAllInfosInstant();
        body->ShowThanksForJobHelpInfo(acceptInfoTime);
    }
    // The thanks last 4 seconds and the cloud is shown again at 4.3, so it follows them 0.3
    // seconds later.
    StartCoroutine(ScheduledShowCloud(cloudBackDelay));
    // The job must be tied before the status is handled, because a record that is not the client's
    // own is ignored there. The pointer is moved away here, so the next line reads it from
    // jobDatabox.
    SetTracingJob(std::move(record));
    HandleJobStatusChanged(jobDatabox.get());
    if (game::NegotiationsClient* talk = NegotiationsClient()) talk->IsBusy = false;
}

engine::Routine JobClient::ScheduledShowCloud(float delay) {
    co_await engine::Wait{delay};
    // Tested after the wait, as the job may have been untied or replaced in the meantime.
    if (jobDatabox)
        if (game::NegotiationsClient* talk = NegotiationsClient()) talk->ShowClientCloud(jobDatabox->RequiredProductId);
}

void JobClient::OnRejectJob() {
    EndDialog();
    if (game::StoreClient* body = StoreClient()) {
        if (ClientManager* clients = ClientManager::Instance()) clients->LeaveShop(body);
        body->ShowOnRejectJobInfo();
    }
    if (game::NegotiationsClient* talk = NegotiationsClient()) talk->IsBusy = false;
}

// Unlike the offer and the claim, this keeps the interaction action, so the details can be opened
// again after they are closed.
void JobClient::StartJobDetailsDialog() {
    BeginDialog();
    if (MainUIManager* ui = UI()) ShowDialog(ui->JobDetailsScreen.get(), this);
}

void JobClient::OnJobDetailsDialogHide() {
    game::NegotiationsClient* talk = NegotiationsClient();
    if (talk) talk->IsBusy = false;
    EndDialog();
    // EndDialog has just turned interaction off, so this has to come after it, or the client could
    // not be talked to again until the next status change.
    if (talk) talk->SetAllowNegotiations(true, true);
}

void JobClient::StartCompletedJobClaimDialog() {
    if (game::NegotiationsClient* talk = NegotiationsClient()) talk->OverrideOnInteractionAction = nullptr;
    BeginDialog();
    if (MainUIManager* ui = UI()) ShowDialog(ui->ClaimJobScreen.get(), this);
}

void JobClient::OnClaimCompletedJob() {
    MainUIManager* ui = UI();
    if (ui && ui->ClaimJobScreen) ui->ClaimJobScreen->Hide();
    EndDialog();
    // The controls are back during the payment, but the job is registered as claimed only when the
    // payment reports that it is done. Without a body no payment starts, and so nothing is
    // claimed.
    if (game::StoreClient* body = StoreClient())
        body->StartMobilePayment(true, [self = engine::Ref<JobClient>(this)] {
            if (self) self->OnMobilePaymentDone();
        });
}

void JobClient::OnMobilePaymentDone() {
    if (JobsManager* jobs = JobsManager::Instance()) jobs->RegisterCompletedAndClaimedJob(jobDatabox.get(), false);
    if (game::NegotiationsClient* talk = NegotiationsClient()) talk->IsBusy = false;
}

// ---- the countdown and the way out --------------------------------------------------------------

void JobClient::ShowClientWaitForJobCompleteTimer() {
    // Takes down an earlier label first, so repeated calls leave one countdown over the client.
    HideClientWaitForJobCompleteTimer();
    Environment* env = Env();
    if (!jobDatabox || !env || !env->ClientWaitForJobCompleteTimerModel) return;
    engine::GameObject* label = scene()->Instantiate(env->ClientWaitForJobCompleteTimerModel, transform());
    if (!label) return;
    // The label sits at the client's origin, but its rotation is set to identity through the world
    // setter, so it does not take on the client's heading.
    label->transform()->SetLocalPosition(engine::Vec3{0});
    label->transform()->SetRotation(engine::Quat(1, 0, 0, 0));
    clientWaitForJobCompleteTimer = label->GetComponent<ClientWaitForJobCompleteTimer>();
    if (clientWaitForJobCompleteTimer) clientWaitForJobCompleteTimer->SetTrackedJob(jobDatabox);
}

void JobClient::HideClientWaitForJobCompleteTimer() {
    // Destroys the whole label object and not just its timer component. The cleared reference
    // makes a second call do nothing.
    if (clientWaitForJobCompleteTimer) engine::Destroy(clientWaitForJobCompleteTimer->gameObject());
    clientWaitForJobCompleteTimer = nullptr;
}

// The job stays tied while the client walks out, so status events can still arrive; the Leaving
// branch of HandleJobStatusChanged answers those.
void JobClient::OnStartLeaving() {
    if (game::NegotiationsClient* talk = NegotiationsClient()) {
        talk->SetOverrideSignModel({});
        talk->SetAllowNegotiations(false, true);
    }
    HideClientWaitForJobCompleteTimer();
}

}  // namespace game
