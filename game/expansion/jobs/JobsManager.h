#pragma once
// The workshop's jobs and every rule of a job: the price range of an offer, the part and
// the repair time a job takes, acceptance and rejection, parts taken from delivered boxes,
// the repair clocks and the claim. The jobs are held in memory only.
//
// The workshop jobs are switched off in this game: `jobsEnabled` is off in the game scene,
// so Init leaves the job list uncreated, the manager never counts as initialised, the
// customer director sends no job clients and every part handed in comes back. Tests and
// the workshop stage switch it on.
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/events/Event.h"
#include "game/catalogue/CatalogueTypes.h"
#include "game/core/Singleton.h"

namespace game {

struct ActiveJobDatabox;
class Cardbox;
class GeneralProduct;
class JobClient;
class ProductData;

class JobsManager : public Singleton<JobsManager> {
    ENGINE_COMPONENT(JobsManager)
public:
    using Jobs = std::vector<std::shared_ptr<ActiveJobDatabox>>;

    // A job offer accepted, and a finished job paid (the tutorial and the quests count them).
    static inline engine::Event<> OnAcceptJob;
    static inline engine::Event<> CompleteAndClaimedJob;
    // Repair minutes by difficulty, both ends possible.
    static const std::map<JobDifficulty, std::pair<float, float>> jobDurationRangePerDifficulty;

    // Most jobs held plus job clients offering one at once.
    int maxJobsCount = 5;
    // The switch of the whole feature; see above.
    bool jobsEnabled = false;
    // The held jobs in order of acceptance; none until initialised.
    std::optional<Jobs> jobsData;
    bool init = false;

    void Configure(engine::Fields& f) override;

    // Creates the (empty) job list and starts the clocks, when the jobs are switched on.
    void Init();
    bool IsInitialized() const { return init; }
    // Every held job's repair clock runs by `timePassed` seconds.
    void UpdateJobs(float timePassed);
    int MaxJobsCount() const { return maxJobsCount; }
    // The held jobs; empty without a list.
    const Jobs& ActiveJobs() const;

    static float GetMinJobPriceForProduct(const ProductData* product);
    static float GetJobPricePremiumStart(const ProductData* product, JobDifficulty difficulty);
    static float GetMaxJobPriceForProduct(const ProductData* product, JobDifficulty difficulty);
    // 2, 4 or 6; any other difficulty is out of range.
    static int GetMaxMarginPerDifficulty(JobDifficulty difficulty);
    static float GetRandomDurationForJob(JobDifficulty difficulty);
    // The minutes a draw r in [0, 1] gives: the low end at 0, the high end at 1.
    static float DurationFor(JobDifficulty difficulty, float r);
    static JobDifficulty GetRandomDifficulty();
    // Easy below 0.25, Medium below 0.75, Hard from there on.
    static JobDifficulty DifficultyFor(float r);
    // A uniformly random product of the unlocked product licences; -1 when there is none.
    int GetRandomProductIdForJob() const;

    bool HasSpaceForNewJob() const;
    bool HasAnyJobActive() const;
    // The first held job, in acceptance order, that waits for parts of this product.
    bool TryGetJobWithProductType(const GeneralProduct* product, std::shared_ptr<ActiveJobDatabox>& job) const;
    // Takes at most one unit of the box's product for the first job waiting for it; `remain`
    // is what the box should still hold. The box itself is left to the caller.
    bool TryAddPartsFromCardbox(const Cardbox* box, int& remain);

    void ShowJobNegotiationsScreen(JobClient* client);
    void OnAcceptedJob(JobClient* client, float acceptedPrice);
    void OnRejectedJob(JobClient* client);
    std::shared_ptr<ActiveJobDatabox> AddNewJob(int requiredProductId, float acceptedPrice, int npcIndex);
    std::shared_ptr<ActiveJobDatabox> AddJob(std::shared_ptr<ActiveJobDatabox> job);
    int FindFirstFreeId() const;
    // A job under repair is done at once.
    void SpeedUpActiveJob(ActiveJobDatabox* job);
    // The paid job goes with its vehicle; a job that is not held changes nothing.
    void RegisterCompletedAndClaimedJob(ActiveJobDatabox* job, bool upgraded);

protected:
    void Update() override;
};

}  // namespace game
