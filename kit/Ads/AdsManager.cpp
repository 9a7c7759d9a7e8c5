/*
 * Holds the ad adapters for the whole program and passes show requests on to them. Initialize
 * makes one adapter per registered class, sorts them into lists by the interfaces they implement
 * and then starts them; the show and query calls work on those lists. All state is static, and the
 * lists hold plain pointers into adapters_, which owns the objects. An adapter that returns false
 * from a show passes the request to the next one, so onFailed is called here only when all have
 * refused.
 */
#include "kit/Ads/AdsManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "kit/Ads/AdsNetworkApplovinMaxSdk.h"
#include "kit/Ads/AdsNetworkEngineAds.h"
#include "kit/Utils/ListExtensions.h"
#include "kit/Utils/Logger.h"

namespace pivra::Ads {

using Utils::Logger;

namespace {

// The one fallback walk of both formats: a random pick first, then every adapter in
// registry order (the picked one included) until one takes the show.
template <class List, class Show>
bool ShowFromAny(const List& list, const Action& onFailed, Show show) {
    if (list.empty()) {
        if (onFailed) onFailed();
        return false;
    }
    // With three adapters that all refuse, show runs four times: once for the random pick, then
    // once for each in order. This relies on an adapter that returns false not having run a
    // callback itself, or the caller would hear more than one outcome.
    if (show(Utils::ListExtensions::RandomItem(list))) return true;
    for (auto* adapter : list)
        if (show(adapter)) return true;
    if (onFailed) onFailed();
    return false;
}

}  // namespace

// The order here is the registry order, and so the order of the walk that follows the random pick.
std::vector<AdsAdapterClass> AdsManager::DefaultAdapterClasses() {
    return {AdsAdapterClass::Of<AdsNetworkEngineAds>(AdsNetworkEngineAds::QualifiedName),
            AdsAdapterClass::Of<AdsNetworkApplovinMaxSdk>(AdsNetworkApplovinMaxSdk::QualifiedName)};
}

void AdsManager::SetAdapterClasses(std::vector<AdsAdapterClass> classes) {
    classes_ = std::move(classes);
    // A flag of its own, so that an empty list set on purpose means no adapters and is not
    // replaced by the defaults.
    classesSet_ = true;
}

std::string AdsManager::QualifiedClassName(std::type_index type) {
    // Lets a name be looked up before Initialize; the defaults are then fixed as the registered
    // classes.
    if (!classesSet_) SetAdapterClasses(DefaultAdapterClasses());
    const auto it = std::find_if(classes_.begin(), classes_.end(), [&](const auto& c) { return c.Type == type; });
    return it != classes_.end() ? it->QualifiedName : std::string();
}

void AdsManager::Initialize() {
    if (initialized_) return;
    if (!classesSet_) SetAdapterClasses(DefaultAdapterClasses());
    for (const auto& adapterClass : classes_) adapters_.push_back(adapterClass.Create());
    for (const auto& adapter : adapters_) {
        IAdsNetwork* network = adapter.get();
        _adsNetworks.push_back(network);
        // The casts test what an adapter can do, and one adapter may land in several lists: the
        // mediation adapter is in all four.
        if (auto* i = dynamic_cast<IHasInterstitial*>(network)) _interstitialNetworks.push_back(i);
        if (auto* r = dynamic_cast<IHasRewardedVideo*>(network)) _rewardingNetworks.push_back(r);
        if (auto* b = dynamic_cast<IHasBanner*>(network)) _networksWithBanner.push_back(b);
    }
    // A second loop, so every adapter is listed before the first one starts. adapters_ was filled
    // in the order of classes_, so the same index names the failing class in the log.
    for (size_t i = 0; i < adapters_.size(); ++i) {
        // One network failing to start must not keep the others, or the kit's report, away.
        try {
            adapters_[i]->Initialize();
        } catch (const std::exception& e) {
            Logger::Error("couldn't initialize " + classes_[i].QualifiedName + ": " + e.what());
        } catch (...) { Logger::Error("couldn't initialize " + classes_[i].QualifiedName); }
    }
    initialized_ = true;
}

AdsManagerCachedComponentsBundle AdsManager::GetCachedComponentsBundle() {
    return {_adsNetworks, _interstitialNetworks, _rewardingNetworks};
}

bool AdsManager::ShowInterstitial(Action onCompleted, Action onFailed) {
    // Before Initialize neither callback runs; the false result is the only answer.
    if (!initialized_) {
        engine::Log::Error("Ads Manager is not initialized!");
        return false;
    }
    return ShowFromAny(_interstitialNetworks, onFailed,
                       [&](IHasInterstitial* a) { return a->ShowInterstitial(onCompleted, onFailed); });
}

bool AdsManager::ShowRewardedVideo(Action onComplete, Action onFailed) {
    if (!initialized_) {
        Logger::Error("Ads Manager is not initialized!");
        return false;
    }
    // The callbacks are handed on without being moved, because the next adapter needs them if this
    // one refuses.
    return ShowFromAny(_rewardingNetworks, onFailed,
                       [&](IHasRewardedVideo* a) { return a->ShowRewardedVideo(onComplete, onFailed); });
}

bool AdsManager::HasInterstitial() {
    return initialized_ && std::any_of(_interstitialNetworks.begin(), _interstitialNetworks.end(),
                                       [](IHasInterstitial* a) { return a->HasInterstitial(); });
}

bool AdsManager::HasRewardedVideo() {
    return initialized_ && std::any_of(_rewardingNetworks.begin(), _rewardingNetworks.end(),
                                       [](IHasRewardedVideo* a) { return a->HasRewardedVideo(); });
}

bool AdsManager::ShowBanner() {
    if (IHasBanner* banner = Utils::ListExtensions::RandomItem(_networksWithBanner)) banner->ShowBanner();
    return true;
}

void AdsManager::HideBanner() {
    // ShowBanner picks an adapter at random and does not record which, so all are told to hide.
    for (IHasBanner* banner : _networksWithBanner) banner->HideBanner();
}

void AdsManager::Reset() {
    // The lists go before adapters_, whose clearing destroys the objects they point to.
    _adsNetworks.clear();
    _interstitialNetworks.clear();
    _rewardingNetworks.clear();
    _networksWithBanner.clear();
    adapters_.clear();
    classes_.clear();
    classesSet_ = false;
    initialized_ = false;
}

}  // namespace pivra::Ads
