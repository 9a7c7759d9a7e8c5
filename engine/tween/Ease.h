#pragma once
// Easing curves: each maps the linear progress of a tween, 0 to 1, to the eased
// progress. Every curve starts at exactly 0 and ends at exactly 1; Back and Elastic
// overshoot in between.
namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// Eased progress of t; t is clamped to [0, 1].
float EaseValue(Ease ease, float t);

}  // namespace engine
