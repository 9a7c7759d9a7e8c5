/*
 * Builds the item for one asset and passes it to the subscribers before Parse returns.
 */
#include "kit/CrossPromo/CrossPromoDataParser.h"

#include "kit/CrossPromo/CrossPromoManager.h"
#include "kit/Utils/Logger.h"

namespace pivra::CrossPromo {

void CrossPromoDataParser::Parse(const Content::ContentAsset& asset) {
    std::shared_ptr<CrossPromoData> item;
    if (asset.Type == Config::ContentType::Video) {
        item = std::make_shared<CrossPromoData>(asset);
    } else if (asset.Type == Config::ContentType::Image) {
        // Decoded before the item is made, because constructing CrossPromoData can reset the
        // stored counter and timestamps, which a broken picture should not do.
        if (Texture texture = CrossPromoManager::DecodeTexture(asset.Bytes)) {
            item = std::make_shared<CrossPromoData>(asset);
            item->StaticFrame = std::move(texture);
        } else {
            Utils::Logger::Error("Couldn't extract a texture from asset");
        }
    } else {
        return;
    }
    OnFinishedParsing.Raise(item);
}

}  // namespace pivra::CrossPromo
