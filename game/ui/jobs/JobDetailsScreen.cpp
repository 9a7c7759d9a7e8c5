/*
 * Shows the job a client is waiting on, in one of two layouts chosen by the job's status: stock
 * counts while parts are missing, or a countdown with speed-ups during the repair. SetContext
 * looks up the product and calls Render, which sets renderTimer; Update then refreshes the
 * countdown for as long as that flag holds. Between Show and Hide the screen listens for status
 * changes and closes itself when a job completes. Each way of closing through a button, a speed-up
 * or completion calls Hide first and then tells the client.
 */
#include "game/ui/jobs/JobDetailsScreen.h"

#include <spdlog/fmt/fmt.h>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/RewardedType.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/ProductData.h"
#include "game/expansion/jobs/ActiveJobDatabox.h"
#include "game/expansion/jobs/ClientWaitForJobCompleteTimer.h"
#include "game/expansion/jobs/JobClient.h"
#include "game/expansion/jobs/JobsManager.h"
#include "game/flow/GameManager.h"
#include "game/save/DataSaver.h"
#include "game/sound/SoundEngine.h"
#include "game/store/boxes/CardboxGeneral.h"
#include "game/store/premises/Environment.h"
#include "game/text/LocalizationManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::JobDetailsScreen)

namespace {
void Play(UIClipType clip) {
    if (SoundEngine* sound = SoundEngine::Instance()) sound->PlayUIClip(clip);
}
void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void JobDetailsScreen::Configure(engine::Fields& f) {
    BaseUIScreen::Configure(f);
    f("descriptionText", descriptionText)("productNameText", productNameText)("productImage", productImage)(
        "profitText", profitText)("waitingForProductsGroup", waitingForProductsGroup)("inWarehouse", inWarehouse)(
        "inPackages", inPackages)("whileRepairingGroup", whileRepairingGroup)("repairingTimerText", repairingTimerText)(
        "premiumCostText", premiumCostText)("adSpeedUpButton", adSpeedUpButton)("okButton", okButton)(
        "premiumSpeedUpButton", premiumSpeedUpButton);
}

void JobDetailsScreen::Awake() {
    BaseUIScreen::Awake();
    if (okButton) okButton->onClick.Add(this, [this] { OnOkClick(); });
    if (premiumSpeedUpButton) premiumSpeedUpButton->onClick.Add(this, [this] { OnPremiumSpeedUpClick(); });
    // The field holds the whole object, so that it can be shown and hidden; the click handler
    // needs the Button component on it.
    if (auto* video = adSpeedUpButton ? adSpeedUpButton->GetComponent<engine::ui::Button>() : nullptr)
        video->onClick.Add(this, [this] { OnAdSpeedUpClick(); });
}

void JobDetailsScreen::Show() {
    BaseUIScreen::Show();
    // Removing first keeps a single subscription when Show is called twice without a Hide between.
    // With two, one completion would run the closing steps twice.
    ActiveJobDatabox::StatusChanged.Remove(this, &JobDetailsScreen::ActiveJobDataboxOnStatusChanged);
    ActiveJobDatabox::StatusChanged.Add(this, &JobDetailsScreen::ActiveJobDataboxOnStatusChanged);
}

void JobDetailsScreen::Hide() {
    BaseUIScreen::Hide();
    ActiveJobDatabox::StatusChanged.Remove(this, &JobDetailsScreen::ActiveJobDataboxOnStatusChanged);
    // Stops Update from redrawing a closed screen; the next Render decides anew whether the
    // countdown runs.
    renderTimer = false;
}

// Looks the job up through the client on each call, so callers get null once the client is gone or
// has no job, and must check for it.
ActiveJobDatabox* JobDetailsScreen::Job() const {
    return context.JobClient ? context.JobClient->GetJobData() : nullptr;
}

void JobDetailsScreen::SetContext(JobClient* client) {
    context = {client};
    const ActiveJobDatabox* job = Job();
    // Kept until the next SetContext. Null without a job or a catalogue entry, in which case
    // Render blanks the name and the picture.
    productData = job ? Catalogue::Main().GetProductData(job->RequiredProductId) : nullptr;
    Render();
}

int JobDetailsScreen::InWarehouse(int productId) {
    DataSaver* saver = DataSaver::Instance();
    if (!saver) return 0;
    for (const WarehouseProductDatabox& record : saver->GetWarehouseProducts())
        if (record.ProductId == productId) return record.ProductCount;
    return 0;
}

int JobDetailsScreen::InPackages(int productId) {
    const Environment* env = Environment::Instance();
    if (!env) return 0;
    int units = 0;
    for (const CardboxGeneral* box : env->GetAllCardboxes()) {
        const GeneralProduct* product = box->GetProductData();
        // Sums over the boxes, unlike the warehouse count: two boxes holding 4 and 6 units of the
        // product give 10. Boxes without a product are passed over.
        if (product && product->ProductId() == productId) units += box->GetProductsNumber();
    }
    return units;
}

void JobDetailsScreen::Render() {
    // Cleared up front so that only the repair case below can switch the countdown on again,
    // whatever the screen showed before.
    renderTimer = false;
    const ActiveJobDatabox* job = Job();
    if (descriptionText)
        descriptionText->SetText(LocalizationManager::GetLocalizedString("UI_JOB_CLIENT_WAITING_INFO"));
    if (productImage) productImage->sprite = productData ? productData->ProductSprite() : std::string();
    if (productNameText)
        productNameText->SetText(productData ? LocalizationManager::GetLocalizedString(productData->GetName())
                                             : std::string());
    if (profitText) profitText->SetText(fmt::format("$ {0:.2f}", job ? job->AcceptedPrice : 0.f));
    // The texts above are drawn even without a job, with a price of 0.00; the two groups then keep
    // the state they had.
    if (!job) return;
    switch (job->Status) {
        case JobStatus::IncompleteProducts:
            SetShown(waitingForProductsGroup, true);
            SetShown(whileRepairingGroup, false);
            if (inWarehouse)
                inWarehouse->SetText(fmt::format("{0}: {1}", LocalizationManager::GetLocalizedString("UI_IN_WAREHOUSE"),
                                                 InWarehouse(job->RequiredProductId)));
            if (inPackages)
                inPackages->SetText(fmt::format("{0}: {1}", LocalizationManager::GetLocalizedString("UI_IN_PACKAGES"),
                                                InPackages(job->RequiredProductId)));
            break;
        case JobStatus::WaitingForComplete:
            SetShown(waitingForProductsGroup, false);
            SetShown(whileRepairingGroup, true);
            renderTimer = true;
            // Draws the first countdown at once instead of waiting for the next Update.
            RenderTimer(job->Timer);
            break;
        // Leaves both groups as they are, with the countdown off; closing on completion is done by
        // the status handler.
        case JobStatus::Complete: break;
    }
}

void JobDetailsScreen::Update() {
    if (!renderTimer) return;
    if (const ActiveJobDatabox* job = Job()) RenderTimer(job->Timer);
}

void JobDetailsScreen::RenderTimer(float t) {
    // Must be stored before UpdateAdSpeedUpButton, which compares this field. The premium cost is
    // read from the job instead; both callers pass that job's Timer, so the two agree.
    timerValue = t;
    if (repairingTimerText) repairingTimerText->SetText(ClientWaitForJobCompleteTimer::Countdown(t));
    RenderPremiumCost();
    UpdateAdSpeedUpButton();
}

void JobDetailsScreen::RenderPremiumCost() {
    if (premiumCostText) premiumCostText->SetText(fmt::format("<sprite=1> {0}", GetRequiredPremium()));
}

// Strictly below the limit: at 180 seconds the button is hidden, at 179 it appears.
void JobDetailsScreen::UpdateAdSpeedUpButton() { SetShown(adSpeedUpButton, timerValue < adSpeedUpBelow); }

// The division is cut to a whole number and one is added, so the cost is at least 1: 0 and 29
// seconds cost 1, 30 cost 2, and 75 cost 3 (2.5 cut to 2, plus 1).
int JobDetailsScreen::RequiredPremiumFor(float timer) { return static_cast<int>(timer / secondsPerPremium) + 1; }

int JobDetailsScreen::GetRequiredPremium() const {
    const ActiveJobDatabox* job = Job();
    return RequiredPremiumFor(job ? job->Timer : 0.f);
}

// ---- the buttons --------------------------------------------------------------------------------

void JobDetailsScreen::OnOkClick() {
    Play(UIClipType::CLICK);
    // Hide drops the status subscription and the countdown before the client is told.
    Hide();
    if (JobClient* client = context.JobClient.get()) client->OnJobDetailsDialogHide();
}

void JobDetailsScreen::OnPremiumSpeedUpClick() {
    GameManager* gm = GameManager::Instance();
    ActiveJobDatabox* job = Job();
    // Worked out from the timer at the moment of the click and kept, so the amount checked is the
    // amount charged below, whatever the calls in between do to the job.
    const int cost = GetRequiredPremium();
    if (!gm || !job || !gm->HasEnoughPremium(cost)) {
        Play(UIClipType::WRONG);
        return;
    }
    Play(UIClipType::COMPLETED);
    // Closing comes before the speed-up because Hide removes the status subscription. If the
    // speed-up reports the job complete, this screen no longer hears it and the client is not told
    // of the closing a second time.
    Hide();
    if (JobClient* client = context.JobClient.get()) client->OnJobDetailsDialogHide();
    gm->DecreasePremium(cost);
    if (JobsManager* jobs = JobsManager::Instance()) jobs->SpeedUpActiveJob(job);
}

void JobDetailsScreen::OnAdSpeedUpClick() {
    Play(UIClipType::CLICK);
    // Only asks for the video. The job is sped up in OnAdSpeedUpClickComplete.
    if (GameManager* gm = GameManager::Instance()) gm->ShowRewarded(RewardedType::SPEED_UP_JOB, 0);
}

void JobDetailsScreen::OnAdSpeedUpClickComplete() {
    // A video that ends after the screen closed (its job done meanwhile) has nothing to speed up.
    ActiveJobDatabox* job = Job();
    if (!IsVisible() || !job) return;
    Play(UIClipType::COMPLETED);
    // The same order as in the premium speed-up, for the same reason: unsubscribe, tell the
    // client, then change the job.
    Hide();
    if (JobClient* client = context.JobClient.get()) client->OnJobDetailsDialogHide();
    if (JobsManager* jobs = JobsManager::Instance()) jobs->SpeedUpActiveJob(job);
}

void JobDetailsScreen::ActiveJobDataboxOnStatusChanged(ActiveJobDatabox* job) {
    // Completion takes the same path as the OK button, click sound included, so the client learns
    // of the closing either way.
    if (job && job->Status == JobStatus::Complete) OnOkClick();
}

}  // namespace game
