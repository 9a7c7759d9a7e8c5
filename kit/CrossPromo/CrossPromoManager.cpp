/*
 * Filters the assets down to videos that may still be shown, picks one through RandomItem and
 * pairs it with its still frame. Handing it out lowers its counter, and a click zeroes the
 * counters of the videos sharing its target. The counters live in the preferences, so both carry
 * over to later selections.
 */
#include "kit/CrossPromo/CrossPromoManager.h"

#include <algorithm>
#include <string_view>

#include "engine/net/ImageDecoder.h"
#include "kit/PivraSettings.h"
#include "kit/Utils/ListExtensions.h"
#include "kit/Utils/Logger.h"
#include "kit/Utils/TimeUtils.h"

namespace pivra::CrossPromo {

using Config::ContentType;
using Content::ContentAsset;

Texture CrossPromoManager::DecodeTexture(const std::optional<std::vector<std::uint8_t>>& bytes) {
    if (!bytes) return nullptr;
    auto image = engine::net::ImageDecoder::Decode(*bytes, PivraSettings::MaxImageDimension());
    if (!image) return nullptr;
    return std::make_shared<const engine::net::Image>(std::move(*image));
}

void CrossPromoManager::FeedWithAssets(std::span<const ContentAsset> assets) {
    const std::string_view prefix = VideoPrefix;
    std::vector<ContentAsset> candidates;
    const std::int64_t now = Utils::TimeUtils::NowSeconds();
    for (const auto& asset : assets) {
        if (asset.Type != ContentType::Video || !asset.Id.starts_with(prefix)) continue;
        // Kept even when the video is not eligible now, so that a click can reach it.
        _assets.push_back(asset);
        // Must precede the counter check: the constructor restores the limit for newly published
        // timestamps.
        const CrossPromoData data(asset);
        // A ValidTo of 0 means no end date; one equal to now has already expired.
        if (data.ShowCounter() >= 1 && (asset.ValidTo == 0 || asset.ValidTo > now)) candidates.push_back(asset);
    }
    if (!candidates.empty()) {
        const ContentAsset picked = Utils::ListExtensions::RandomItem(candidates);
        _currentPromoData = std::make_shared<CrossPromoData>(picked);
        // For example, "crosspromo_42" looks for "crosspromostatic_42".
        const std::string frameId = StaticFramePrefix + picked.Id.substr(prefix.size());
        const auto frame = std::find_if(assets.begin(), assets.end(), [&](const auto& a) { return a.Id == frameId; });
        if (frame != assets.end() && frame->Type == ContentType::Image)
            _currentPromoData->StaticFrame = DecodeTexture(frame->Bytes);
    }
    OnInitialized.Raise();
}

std::shared_ptr<CrossPromoData> CrossPromoManager::GetPromoData() {
    if (!_currentPromoData) return nullptr;
    // Every call uses up one showing, so call this only when the item will be shown.
    _currentPromoData->SetShowCounter(_currentPromoData->ShowCounter() - 1);
    return _currentPromoData;
}

void CrossPromoManager::CrossPromoAdClicked(const std::shared_ptr<CrossPromoData>& crossPromoData) {
    if (!crossPromoData) {
        Utils::Logger::Error("Cross Promo Data in CrossPromoAdClicked function is null");
        return;
    }
    for (const auto& asset : _assets) {
        if (asset.TargetUrl != crossPromoData->VideoAsset.TargetUrl) continue;
        CrossPromoData(asset).SetShowCounter(0);
    }
}

}  // namespace pivra::CrossPromo
