#include "game/expansion/jobs/JobsManager.h"

#include <vector>

#include "engine/core/Fields.h"
#include "engine/random/Random.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/ProductData.h"
#include "game/catalogue/ProductLicenseData.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::JobsManager)

void JobsManager::Configure(engine::Fields& f) { f("maxJobsCount", maxJobsCount); }

int JobsManager::GetRandomProductIdForJob() const {
    std::vector<int> ids;
    for (const ProductLicenseData* licence : Catalogue::Main().Licenses()) {
        if (!licence || !licence->IsUnlocked()) continue;
        for (const GeneralProduct* product : licence->LicensedProducts())
            if (dynamic_cast<const ProductData*>(product)) ids.push_back(product->ProductId());
    }
    if (ids.empty()) return -1;
    return ids[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))];
}

}  // namespace game
