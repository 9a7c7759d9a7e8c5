#pragma once
// The adapter registry: one instance of every adapter class, initialised once a run and
// kept in lists by what each can show, in registry order. Without a parsed configuration
// it is also the fallback show: one adapter drawn at random, then each in turn.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "kit/Ads/IAdsNetwork.h"

namespace pivra::Ads {

struct AdsManagerCachedComponentsBundle {
    std::vector<IAdsNetwork*> AdsNetworks;
    std::vector<IHasInterstitial*> InterstitialsNetworks;
    std::vector<IHasRewardedVideo*> RewardedVideos;
};

// An adapter class as the registry knows it: its type, its name with the namespaces
// joined by points (a configuration may name a network that way), and how to make one.
struct AdsAdapterClass {
    std::type_index Type;
    std::string QualifiedName;
    std::function<std::unique_ptr<IAdsNetwork>()> Create;

    template <class T>
    static AdsAdapterClass Of(std::string qualifiedName) {
        return {typeid(T), std::move(qualifiedName), [] { return std::make_unique<T>(); }};
    }
};

class AdsManager {
public:
    // Creates, sorts and initialises the adapters on its first call. An adapter whose
    // start-up throws is logged and the others go on; the registry is initialised anyway.
    static void Initialize();
    static bool Initialized() { return initialized_; }
    static AdsManagerCachedComponentsBundle GetCachedComponentsBundle();

    static bool ShowInterstitial(Action onCompleted, Action onFailed);
    static bool ShowRewardedVideo(Action onComplete, Action onFailed);
    static bool HasInterstitial();
    static bool HasRewardedVideo();
    // True even without a banner adapter.
    static bool ShowBanner();
    static void HideBanner();

    // The classes the registry makes: the engine ad network, then the mediation network.
    static std::vector<AdsAdapterClass> DefaultAdapterClasses();
    // Before Initialize: other adapter classes (another platform's bindings, tests).
    static void SetAdapterClasses(std::vector<AdsAdapterClass> classes);
    // The dotted name of a registered class; empty for one the registry does not know.
    static std::string QualifiedClassName(std::type_index type);
    // The instance of an adapter class, null before Initialize.
    template <class T>
    static T* Find() {
        for (const auto& adapter : adapters_)
            if (auto* found = dynamic_cast<T*>(adapter.get())) return found;
        return nullptr;
    }

    // No adapters and the default classes again (tests).
    static void Reset();

private:
    static inline std::vector<AdsAdapterClass> classes_;
    static inline bool classesSet_ = false;
    static inline std::vector<std::unique_ptr<IAdsNetwork>> adapters_;
    static inline std::vector<IAdsNetwork*> _adsNetworks;
    static inline std::vector<IHasInterstitial*> _interstitialNetworks;
    static inline std::vector<IHasRewardedVideo*> _rewardingNetworks;
    static inline std::vector<IHasBanner*> _networksWithBanner;
    static inline bool initialized_ = false;
};

}  // namespace pivra::Ads
