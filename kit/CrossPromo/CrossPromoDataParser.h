#pragma once
// Turns one cached item into an offered item: a video as it is, a picture with its
// decoded frame.
#include <memory>

#include "engine/events/Event.h"
#include "kit/Content/ContentAsset.h"
#include "kit/CrossPromo/CrossPromoData.h"

namespace pivra::CrossPromo {

class CrossPromoDataParser {
public:
    // The item, or null after a picture that does not decode.
    engine::Event<std::shared_ptr<CrossPromoData>> OnFinishedParsing =
        engine::Event<std::shared_ptr<CrossPromoData>>::WithEmptyHandler();

    // Other types end without a notice.
    void Parse(const Content::ContentAsset& asset);
};

}  // namespace pivra::CrossPromo
