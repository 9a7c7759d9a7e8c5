/*
 * Owns the list of held jobs and takes each one from an accepted offer to the paid claim. Init has
 * to run first: until it creates the list, lookups see an empty list and added jobs are not
 * stored. An accepted offer goes through OnAcceptedJob to AddNewJob, which asks the workshop for a
 * vehicle and appends the job; Update then feeds frame time to each record. Boxes supply parts
 * through TryAddPartsFromCardbox, and RegisterCompletedAndClaimedJob removes the job together with
 * its vehicle. The pricing and difficulty rules are static and touch none of this state.
 */
#include "game/expansion/jobs/JobsManager.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/ProductData.h"
#include "game/catalogue/ProductLicenseData.h"
#include "game/expansion/jobs/ActiveJobDatabox.h"
#include "game/expansion/jobs/JobClient.h"
#include "game/expansion/jobs/WorkshopManager.h"
#include "game/interaction/InteractionSystem.h"
#include "game/store/boxes/Cardbox.h"
#include "game/ui/MainUIManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::JobsManager)

const std::map<JobDifficulty, std::pair<float, float>> JobsManager::jobDurationRangePerDifficulty = {
    {JobDifficulty::Easy, {2.f, 6.f}}, {JobDifficulty::Medium, {6.f, 10.f}}, {JobDifficulty::Hard, {10.f, 14.f}}};

void JobsManager::Configure(engine::Fields& f) { f("maxJobsCount", maxJobsCount)("jobsEnabled", jobsEnabled); }

void JobsManager::Init() {
    // The second test matters as much as the switch: emplace on an existing list would replace it
    // and drop the jobs already held.
    if (!jobsEnabled || init) return;
    jobsData.emplace();
    init = true;
}

void JobsManager::Update() {
    if (init) UpdateJobs(engine::Time::deltaTime());
}

void JobsManager::UpdateJobs(float timePassed) {
    if (!init || !jobsData) return;
    // A record's status notice may drop jobs (a claim from a screen); the copy keeps the walk whole.
    const Jobs held = *jobsData;
    // A job removed during the walk still receives its time, because the copied shared pointers
    // keep it alive until the loop ends.
    for (const auto& job : held)
        if (job) job->RegisterTimePassed(timePassed);
}

// The shared empty list lets callers loop or take the size without first asking whether Init has
// run. The reference follows the live list, so do not keep it across an add or a claim.
const JobsManager::Jobs& JobsManager::ActiveJobs() const {
    static const Jobs none;
    return jobsData ? *jobsData : none;
}

// ---- the rules of a job -------------------------------------------------------------------------

float JobsManager::GetMinJobPriceForProduct(const ProductData* product) { return product ? product->MaxValue() : 0.f; }

int JobsManager::GetMaxMarginPerDifficulty(JobDifficulty difficulty) {
    switch (difficulty) {
        case JobDifficulty::Easy: return 2;
        case JobDifficulty::Medium: return 4;
        case JobDifficulty::Hard: return 6;
    }
    // The switch has no default, so a value outside the three difficulties ends here instead of
    // getting a made-up margin.
    throw std::out_of_range("jobDifficulty");
}

// With a MaxValue of 10, a Medium job tops out at 10 * 4 = 40. A null product gives 0, but a bad
// difficulty still throws.
float JobsManager::GetMaxJobPriceForProduct(const ProductData* product, JobDifficulty difficulty) {
    return GetMinJobPriceForProduct(product) * static_cast<float>(GetMaxMarginPerDifficulty(difficulty));
}

// The premium range starts halfway between the lowest and highest price: for 10 and 40 that is 10
// + 30 * 0.5 = 25.
float JobsManager::GetJobPricePremiumStart(const ProductData* product, JobDifficulty difficulty) {
    const float min = GetMinJobPriceForProduct(product);
    return min + (GetMaxJobPriceForProduct(product, difficulty) - min) * 0.5f;
}

float JobsManager::DurationFor(JobDifficulty difficulty, float r) {
    const auto range = jobDurationRangePerDifficulty.find(difficulty);
    if (range == jobDurationRangePerDifficulty.end()) throw std::out_of_range("jobDifficulty");
    const auto [low, high] = range->second;
    // Interpolates between the two ends, so Medium with r = 0.25 gives 6 + 0.25 * 4 = 7 minutes.
    // The clamp keeps the result in range even for an r outside 0 to 1.
    return std::clamp(low + r * (high - low), low, high);
}

float JobsManager::GetRandomDurationForJob(JobDifficulty difficulty) {
    return DurationFor(difficulty, engine::Random::Simulation().Value());
}

// The bounds are exclusive, so exactly 0.25 is already Medium and exactly 0.75 is Hard. Evenly
// spread draws give a quarter Easy, half Medium and a quarter Hard.
JobDifficulty JobsManager::DifficultyFor(float r) {
    if (r < 0.25f) return JobDifficulty::Easy;
    if (r < 0.75f) return JobDifficulty::Medium;
    return JobDifficulty::Hard;
}

JobDifficulty JobsManager::GetRandomDifficulty() { return DifficultyFor(engine::Random::Simulation().Value()); }

int JobsManager::GetRandomProductIdForJob() const {
    std::vector<int> ids;
    for (const ProductLicenseData* licence : Catalogue::Main().Licenses()) {
        if (!licence || !licence->IsUnlocked()) continue;
        // Licences can list other kinds of goods; the cast keeps just those that are ProductData,
        // the type the price rules work on.
        for (const GeneralProduct* product : licence->LicensedProducts())
            if (dynamic_cast<const ProductData*>(product)) ids.push_back(product->ProductId());
    }
    // Leaves before the draw, since an empty list has no valid index to pick.
    if (ids.empty()) return -1;
    return ids[static_cast<size_t>(engine::Random::Simulation().Range(0, static_cast<int>(ids.size())))];
}

// ---- the held jobs ------------------------------------------------------------------------------

bool JobsManager::HasSpaceForNewJob() const { return static_cast<int>(ActiveJobs().size()) < maxJobsCount; }

bool JobsManager::HasAnyJobActive() const { return !ActiveJobs().empty(); }

bool JobsManager::TryGetJobWithProductType(const GeneralProduct* product,
                                           std::shared_ptr<ActiveJobDatabox>& job) const {
    // Cleared first, so a failed search never leaves the caller with a job from an earlier call.
    job = nullptr;
    if (!product) return false;
    for (const auto& held : ActiveJobs())
        if (held && held->RequiredProductId == product->ProductId() && held->Status == JobStatus::IncompleteProducts) {
            job = held;
            return true;
        }
    return false;
}

bool JobsManager::TryAddPartsFromCardbox(const Cardbox* box, int& remain) {
    // Set before the early exits, so a refused box keeps its full count and a null box reports 0.
    remain = box ? box->GetProductsNumber() : 0;
    std::shared_ptr<ActiveJobDatabox> job;
    if (!box || !TryGetJobWithProductType(box->GetProductData(), job)) return false;
    const int count = box->GetProductsNumber();
    remain = count;
    // A job can be waiting by status and yet have its full count; this keeps the amount taken from
    // reaching zero or below.
    if (count <= 0 || job->OwnedProductCount >= job->RequiredProductCount) return false;
    // One unit a box, whatever the job still needs.
    const int taken = std::min({job->RequiredProductCount - job->OwnedProductCount, count, 1});
    job->IncreaseOwnedProductCount(taken);
    // A box of 6 for a job lacking 1 part gives taken = 1 and remain = 5. The box is const here,
    // so its own count does not change.
    remain = count - taken;
    return true;
}

// Finds the smallest id not in use: with 0, 1 and 3 held it returns 2. Ids of claimed jobs are
// therefore used again, and an id identifies a job only while it is held.
int JobsManager::FindFirstFreeId() const {
    for (int id = 0;; ++id) {
        const auto& held = ActiveJobs();
        if (std::none_of(held.begin(), held.end(), [id](const auto& job) { return job && job->Id == id; })) return id;
    }
}

// Hands the job back even when there is no list to put it in, so a non-null result does not prove
// that it is held.
std::shared_ptr<ActiveJobDatabox> JobsManager::AddJob(std::shared_ptr<ActiveJobDatabox> job) {
    if (job && jobsData) jobsData->push_back(job);
    return job;
}

std::shared_ptr<ActiveJobDatabox> JobsManager::AddNewJob(int requiredProductId, float acceptedPrice, int npcIndex) {
    const ProductData* product = Catalogue::Main().GetProductData(requiredProductId);
    const JobDifficulty difficulty = product ? product->JobDifficulty() : JobDifficulty::Easy;
    // These stay -1 when there is no workshop, and the spawn also leaves them at -1 when it fails.
    // The job is created either way, just without a vehicle.
    int point = -1, model = -1, colour = -1;
    std::shared_ptr<WorkshopManager::JobVehicleData> vehicle;
    if (WorkshopManager* workshop = WorkshopManager::Instance())
        vehicle = workshop->SpawnRandomVehicleToJob(point, model, colour);
    auto job =
        std::make_shared<ActiveJobDatabox>(FindFirstFreeId(), difficulty, JobStatus::IncompleteProducts,
                                           requiredProductId, 1, 0, 0.f, acceptedPrice, npcIndex, point, model, colour);
    job->JobVehicleData = vehicle;
    return AddJob(job);
}

void JobsManager::ShowJobNegotiationsScreen(JobClient* client) {
    MainUIManager* ui = InteractionSystem::MainUI();
    if (!ui) return;
    // Both callbacks capture the manager by raw pointer, so it must outlive the screen's use of
    // them.
    ui->ShowJobNegotiations(
        client, [this](JobClient* c, float price) { OnAcceptedJob(c, price); },
        [this](JobClient* c) { OnRejectedJob(c); });
}

void JobsManager::OnAcceptedJob(JobClient* client, float acceptedPrice) {
    if (!client || !client->WantedProductId) return;
    auto job = AddNewJob(*client->WantedProductId, acceptedPrice, client->NpcIndex());
    // The job is added before the client and the event's listeners hear of it, so with a list in
    // place they already find it among the active jobs.
    client->OnAcceptJob(job);
    OnAcceptJob.Raise();
}

void JobsManager::OnRejectedJob(JobClient* client) {
    if (client) client->OnRejectJob();
}

void JobsManager::SpeedUpActiveJob(ActiveJobDatabox* job) {
    // The largest float outlasts whatever repair time is left, so the job finishes through the
    // same call that ordinary frames use.
    if (job) job->RegisterTimePassed(std::numeric_limits<float>::max());
}

void JobsManager::RegisterCompletedAndClaimedJob(ActiveJobDatabox* job, bool /*upgraded*/) {
    if (!job || !jobsData) return;
    // Matches by address, not by id, because ids are reused.
    const auto held = std::find_if(jobsData->begin(), jobsData->end(), [job](const auto& j) { return j.get() == job; });
    if (held == jobsData->end()) return;
    // Holds the record past the erase, so the caller's raw pointer stays valid while the listeners
    // run.
    const std::shared_ptr<ActiveJobDatabox> keep = *held;
    if (WorkshopManager* workshop = WorkshopManager::Instance()) workshop->DestroyVehicle(keep->JobVehicleData);
    jobsData->erase(held);
    // Raised last, when the lift and the job's place in the list are already free for listeners
    // that look.
    CompleteAndClaimedJob.Raise();
}

}  // namespace game
