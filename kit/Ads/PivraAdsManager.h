#pragma once
// The kit's ad facade. Initialize runs at the end of the kit's configuration step, on
// success and on failure; it takes the configured path only when the kit parsed a
// configuration.
namespace pivra::Ads {

class PivraAdsManager {
public:
    static void Initialize();
    static bool Initialized() { return initialized_; }
    // Uninitialised again (tests).
    static void Reset() { initialized_ = false; }

private:
    static inline bool initialized_ = false;
};

}  // namespace pivra::Ads
