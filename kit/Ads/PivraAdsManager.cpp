#include "kit/Ads/PivraAdsManager.h"

#include "kit/Pivra.h"
#include "kit/Utils/Logger.h"

namespace pivra::Ads {

void PivraAdsManager::Initialize() {
    if (initialized_) return;
    if (!Pivra::Initialized()) {
        Utils::Logger::Error("pivra plugin is not initialized! Call Pivra.Initialize first.");
        return;
    }
    initialized_ = true;
    Utils::Logger::Info("PivraAdsManagers successfully initialized");
}

}  // namespace pivra::Ads
