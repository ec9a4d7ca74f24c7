/*
 * Counts a label from one number to another, one step a frame, and stops early if the label is
 * destroyed.
 */
#include "foundation/CountUpText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

engine::Routine CountUpText(engine::Ref<engine::ui::Text> label, int from, int to, std::string format, float duration,
                            bool shake) {
    if (!label) co_return;
    label->text = engine::Format(format, from);
    float progress = 0.0f;
    // A zero or negative duration gives a huge speed, so the first frame with any time passed
    // reaches the end.
    const float speed = duration > 0.0f ? 1.0f / duration : 1e9f;
    while (label) {
        progress += speed * engine::Time::deltaTime();
        const float t = std::clamp(progress, 0.0f, 1.0f);
        const float value = static_cast<float>(from) + static_cast<float>(to - from) * t;
        // The small subtraction keeps float error from adding one: 7.00001 shows 7, and 6.5 still
        // shows 7.
        label->text = engine::Format(format, static_cast<int>(std::ceil(value - 1e-4f)));
        if (shake) {
            engine::DOKill(label->transform(), true);
            engine::DOShakeScale(label->transform(), 0.1f, glm::vec3(0.3f), 10, 90.0f, true);
        }
        if (progress >= 1.0f) break;
        co_await engine::NextFrame();
    }
}
