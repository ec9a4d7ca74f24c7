#pragma once

namespace engine {

// The shape of a tween's progress over its duration.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// every ease, for tables in tests and tools
inline constexpr Ease kAllEases[] = {
    Ease::Linear,
    Ease::InSine, Ease::OutSine, Ease::InOutSine,
    Ease::InQuad, Ease::OutQuad, Ease::InOutQuad,
    Ease::InCubic, Ease::OutCubic, Ease::InOutCubic,
    Ease::InQuart, Ease::OutQuart, Ease::InOutQuart,
    Ease::InQuint, Ease::OutQuint, Ease::InOutQuint,
    Ease::InExpo, Ease::OutExpo, Ease::InOutExpo,
    Ease::InCirc, Ease::OutCirc, Ease::InOutCirc,
    Ease::InElastic, Ease::OutElastic, Ease::InOutElastic,
    Ease::InBack, Ease::OutBack, Ease::InOutBack,
    Ease::InBounce, Ease::OutBounce, Ease::InOutBounce,
};

// How far the back eases swing past their ends unless a tween says otherwise.
inline constexpr float kDefaultOvershoot = 1.70158f;

// Eased progress for linear progress t in [0, 1]; exactly 0 at 0 and 1 at 1 for every ease.
// `overshoot` shapes the back eases only.
float EvaluateEase(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace engine
