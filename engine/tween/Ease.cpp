/*
 * Turns linear progress into eased progress, one curve for each Ease value. EvaluateEase settles
 * both ends itself, sends the back eases to local formulas that take an overshoot, and reaches
 * tweeny's curves through Run. Nothing is kept between calls, so the result depends on the
 * arguments alone.
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>

namespace engine {

namespace {

template <class E>
float Run(const E& easing, float t) {
    // Running from 0 to 1 makes the eased value itself the share of the way.
    return easing.run(t, 0.0f, 1.0f);
}

// The back eases with a caller's overshoot (tweeny's are fixed at the default).
float BackIn(float t, float s) { return t * t * ((s + 1.0f) * t - s); }
// BackIn turned about the middle, 1 - BackIn(1 - t), so it swings past 1 before settling. With s =
// 1.70158 and t = 0.5, u is -0.5 and the result is about 1.088.
float BackOut(float t, float s) {
    const float u = t - 1.0f;
    return u * u * ((s + 1.0f) * u + s) + 1.0f;
}
float BackInOut(float t, float s) {
    // The larger factor deepens the swing of each half, which covers only half the range. Both
    // halves give 0.5 at t = 0.5, so they meet without a jump.
    const float k = s * 1.525f;
    if (t < 0.5f) {
        const float u = 2.0f * t;
        return 0.5f * u * u * ((k + 1.0f) * u - k);
    }
    const float u = 2.0f * t - 2.0f;
    return 0.5f * (u * u * ((k + 1.0f) * u + k) + 2.0f);
}

}  // namespace

float EvaluateEase(Ease ease, float t, float overshoot) {
    using E = tweeny::easing;
    // Ends are answered before any formula runs, so they are exact, and t outside the range is
    // held at the nearer end.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Run(E::sinusoidalIn, t);
        case Ease::OutSine: return Run(E::sinusoidalOut, t);
        case Ease::InOutSine: return Run(E::sinusoidalInOut, t);
        case Ease::InQuad: return Run(E::quadraticIn, t);
        case Ease::OutQuad: return Run(E::quadraticOut, t);
        case Ease::InOutQuad: return Run(E::quadraticInOut, t);
        case Ease::InCubic: return Run(E::cubicIn, t);
        case Ease::OutCubic: return Run(E::cubicOut, t);
        case Ease::InOutCubic: return Run(E::cubicInOut, t);
        case Ease::InQuart: return Run(E::quarticIn, t);
        case Ease::OutQuart: return Run(E::quarticOut, t);
        case Ease::InOutQuart: return Run(E::quarticInOut, t);
        case Ease::InQuint: return Run(E::quinticIn, t);
        case Ease::OutQuint: return Run(E::quinticOut, t);
        case Ease::InOutQuint: return Run(E::quinticInOut, t);
        case Ease::InExpo: return Run(E::exponentialIn, t);
        case Ease::OutExpo: return Run(E::exponentialOut, t);
        case Ease::InOutExpo: return Run(E::exponentialInOut, t);
        case Ease::InCirc: return Run(E::circularIn, t);
        case Ease::OutCirc: return Run(E::circularOut, t);
        case Ease::InOutCirc: return Run(E::circularInOut, t);
        case Ease::InElastic: return Run(E::elasticIn, t);
        case Ease::OutElastic: return Run(E::elasticOut, t);
        case Ease::InOutElastic: return Run(E::elasticInOut, t);
        case Ease::InBack: return BackIn(t, overshoot);
        case Ease::OutBack: return BackOut(t, overshoot);
        case Ease::InOutBack: return BackInOut(t, overshoot);
        case Ease::InBounce: return Run(E::bounceIn, t);
        case Ease::OutBounce: return Run(E::bounceOut, t);
        case Ease::InOutBounce: return Run(E::bounceInOut, t);
    }
    // Reached only by a value that is no Ease enumerator; it counts as linear.
    return t;
}

}  // namespace engine
