#pragma once
// Chooses, once a run, one cross-promotion video of the content cache to offer.
#include <memory>
#include <span>
#include <vector>

#include "engine/events/Event.h"
#include "kit/Content/ContentAsset.h"
#include "kit/CrossPromo/CrossPromoData.h"

namespace pivra::CrossPromo {

class CrossPromoManager {
public:
    static constexpr const char* VideoPrefix = "crosspromo_";
    static constexpr const char* StaticFramePrefix = "crosspromostatic_";

    engine::Event<> OnInitialized = engine::Event<>::WithEmptyHandler();

    // The selection; raises OnInitialized, also when nothing was picked.
    void FeedWithAssets(std::span<const Content::ContentAsset> assets);
    bool Ready() const { return _currentPromoData != nullptr; }
    // The current item with its counter lowered by one; null without one.
    std::shared_ptr<CrossPromoData> GetPromoData();
    // Stops the offer of every video leading to the clicked item's target.
    void CrossPromoAdClicked(const std::shared_ptr<CrossPromoData>& crossPromoData);

    // The decoded still frame of a picture's bytes, within the kit's bound on sizes.
    static Texture DecodeTexture(const std::optional<std::vector<std::uint8_t>>& bytes);

private:
    std::shared_ptr<CrossPromoData> _currentPromoData;
    std::vector<Content::ContentAsset> _assets;
};

}  // namespace pivra::CrossPromo
