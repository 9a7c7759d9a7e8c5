#pragma once
// Easing curves: each maps the linear progress of a tween, 0 to 1, to the eased
// progress. Every curve starts at exactly 0 and ends at exactly 1; Back and Elastic
// overshoot in between.
#include <nlohmann/json.hpp>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Content names each curve as it is named here: "ease": "InOutQuad".
NLOHMANN_JSON_SERIALIZE_ENUM(Ease, {{Ease::Linear, "Linear"},          {Ease::InSine, "InSine"},
                                    {Ease::OutSine, "OutSine"},        {Ease::InOutSine, "InOutSine"},
                                    {Ease::InQuad, "InQuad"},          {Ease::OutQuad, "OutQuad"},
                                    {Ease::InOutQuad, "InOutQuad"},    {Ease::InCubic, "InCubic"},
                                    {Ease::OutCubic, "OutCubic"},      {Ease::InOutCubic, "InOutCubic"},
                                    {Ease::InQuart, "InQuart"},        {Ease::OutQuart, "OutQuart"},
                                    {Ease::InOutQuart, "InOutQuart"},  {Ease::InQuint, "InQuint"},
                                    {Ease::OutQuint, "OutQuint"},      {Ease::InOutQuint, "InOutQuint"},
                                    {Ease::InExpo, "InExpo"},          {Ease::OutExpo, "OutExpo"},
                                    {Ease::InOutExpo, "InOutExpo"},    {Ease::InCirc, "InCirc"},
                                    {Ease::OutCirc, "OutCirc"},        {Ease::InOutCirc, "InOutCirc"},
                                    {Ease::InBack, "InBack"},          {Ease::OutBack, "OutBack"},
                                    {Ease::InOutBack, "InOutBack"},    {Ease::InElastic, "InElastic"},
                                    {Ease::OutElastic, "OutElastic"},  {Ease::InOutElastic, "InOutElastic"},
                                    {Ease::InBounce, "InBounce"},      {Ease::OutBounce, "OutBounce"},
                                    {Ease::InOutBounce, "InOutBounce"}})

// Eased progress of t; t is clamped to [0, 1].
float EaseValue(Ease ease, float t);

}  // namespace engine
