#pragma once
// One offered cross-promotion item. Its counter and timestamps live in the preferences,
// read and written at every access, and are never removed: a clicked item stays off
// until the server publishes new timestamps for it.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/net/Image.h"
#include "kit/Content/ContentAsset.h"

namespace pivra::CrossPromo {

// A decoded picture, ready for the renderer to upload.
using Texture = std::shared_ptr<const engine::net::Image>;

class CrossPromoData {
public:
    // Sets the counter back to the item's limit when the server published newer
    // timestamps for it, or when none are stored.
    explicit CrossPromoData(Content::ContentAsset videoAsset);

    Content::ContentAsset VideoAsset;
    Texture StaticFrame;  // null when there is none

    const std::string& PrefId() const { return VideoAsset.Id; }
    int ShowCounter() const;
    void SetShowCounter(int value);
    // 0 when not stored or not a number.
    std::int64_t FileTimestamp() const;
    void SetFileTimestamp(std::int64_t value);
    std::int64_t MetaTimestamp() const;
    void SetMetaTimestamp(std::int64_t value);
};

}  // namespace pivra::CrossPromo
