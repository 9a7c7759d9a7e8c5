#pragma once
// An animated picture: its size and its frames with their durations.
#include <cstdint>
#include <vector>

#include "kit/CrossPromo/CrossPromoData.h"

namespace pivra::CrossPromo {

class CrossPromoGif {
public:
    struct Frame {
        CrossPromo::Texture Texture;
        float Duration = 0;  // seconds
    };

    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::vector<Frame> Frames;
};

}  // namespace pivra::CrossPromo
