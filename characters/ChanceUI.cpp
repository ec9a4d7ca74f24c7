/*
 * Animates a segmented bar from a set of rarity chances. Show filters out the empty chances,
 * pulses the parent and passes the rest to AnimateBar, which gives each segment its fill, colour,
 * label text and label position. Counting labels run as routines, one handle per segment, and such
 * a routine has to be stopped before its label is reused or cleared. Hide returns the segments to
 * an empty state and lets the next Show draw again.
 */
#include "characters/ChanceUI.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UITweens.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace {
constexpr float kAnimationTime = 0.6f;
constexpr float kFadeTime = 0.3f;
}  // namespace

void ChanceUI::Awake() {
    // Chances are assigned from index 0 of the reversed list, so the last part set up on the
    // component takes the first chance. Reversing again would undo this.
    std::reverse(parts.begin(), parts.end());
    prewChance = ChanceStruct{};
    labelRoutines_.assign(parts.size(), engine::RoutineHandle{});
}

void ChanceUI::Show(const ChanceStruct& chance) {
    bool changed = false;
    for (const auto& [rarity, value] : chance.rarityDropChance)
        if (prewChance.Contains(rarity) && prewChance.Get(rarity) != value) changed = true;
    // After Hide the flag is false, so even identical chances are drawn again.
    if (!changed && isShowed) return;

    if (content) engine::ui::DOFade(content.Get(), 1.0f, kFadeTime);
    isShowed = true;
    std::vector<ChanceValue> positive;
    // A zero chance would otherwise use up a segment and push the later ones along.
    for (const auto& [rarity, value] : chance.rarityDropChance)
        if (value > 0.0f) positive.emplace_back(rarity, value);
    if (partParrent) {
        engine::Ref<ChanceUI> self(this);
        // The bar fills only after the scale-up ends. By then the component may be gone and this
        // call has returned, hence the checked handle and the copied list.
        engine::DOScale(partParrent.Get(), 1.2f, kFadeTime).OnComplete([self, positive] {
            if (self) self->AnimateBar(positive);
        });
        // The delay counts from now: growth ends at 0.3 seconds and the fill at about 0.9, so
        // shrinking at 1.1 leaves a short pause.
        engine::DOScale(partParrent.Get(), 1.0f, kFadeTime).SetDelay(kAnimationTime + 0.5f);
    } else {
        AnimateBar(positive);
    }
    prewChance = chance;
}

void ChanceUI::AnimateBar(const std::vector<ChanceValue>& chances) {
    const float left = leftEnd ? leftEnd->localPosition().x : 0.0f;
    const float right = rightEnd ? rightEnd->localPosition().x : 0.0f;
    float sum = 0.0f;
    for (std::size_t j = 0; j < parts.size(); ++j) {
        engine::ui::Text* label = parts[j].chanceText.Get();
        // segments this refresh does not set keep no label from an earlier one
        if (j >= chances.size()) {
            StopLabelRoutine(j);
            if (label) label->text.clear();
            continue;
        }
        const ChanceValue& entry = chances[j];
        if (engine::ui::Image* image = parts[j].fillImage.Get()) {
            // Each fill is the running total, not the segment's own share: chances of 50, 30 and
            // 20 fill to 0.5, 0.8 and 1. The clamp holds totals above 100 at a full bar.
            engine::ui::DOFillAmount(image, std::clamp((sum + entry.chance) / 100.0f, 0.0f, 1.0f), kAnimationTime)
                .SetEase(engine::Ease::OutBack);
            const auto color = rarityColorrs.find(entry.rarity);
            if (color != rarityColorrs.end())
                engine::ui::DOColor(image, color->second, kAnimationTime).SetEase(engine::Ease::OutBack);
            engine::DOComplete(image->transform());
            engine::DOKill(image->transform());
        }
        StopLabelRoutine(j);
        if (label) {
            const int percent = static_cast<int>(std::nearbyint(entry.chance));  // halves to even
            // Shares that round below 10 get no text: 9.4 stays blank while 9.6 shows as 10. The
            // others count from 50, down to 30 or up to 70 for example.
            if (percent < 10)
                label->text.clear();
            else
                labelRoutines_[j] = StartRoutine(AnimateTextRoutine(label, 50, percent, textFormat, kAnimationTime));
            const float from = std::clamp(sum / 100.0f, 0.0f, 1.0f);
            const float to = std::clamp((sum + entry.chance) / 100.0f, 0.0f, 1.0f);
            // The label moves to the centre of its own span. With ends at -100 and 100, a chance
            // of 30 after a sum of 50 spans 0 to 60, so the label goes to 30.
            const float middle = 0.5f * ((left + (right - left) * from) + (left + (right - left) * to));
            engine::DOLocalMoveX(label->transform(), middle, kAnimationTime);
        }
        sum += entry.chance;
    }
}

void ChanceUI::StopLabelRoutine(std::size_t segment) {
    // Covers a parts list that has grown since the handles were sized in Awake.
    if (segment >= labelRoutines_.size()) labelRoutines_.resize(parts.size());
    StopRoutine(labelRoutines_[segment]);
    labelRoutines_[segment] = engine::RoutineHandle{};
}

void ChanceUI::Hide() {
    for (std::size_t j = 0; j < parts.size(); ++j) {
        StopLabelRoutine(j);
        if (engine::ui::Image* image = parts[j].fillImage.Get()) {
            engine::ui::DOColor(image, engine::Color::white, kFadeTime);
            engine::ui::DOFillAmount(image, 0.0f, kFadeTime);
        }
        if (engine::ui::Text* label = parts[j].chanceText.Get()) {
            label->text.clear();
            engine::DOLocalMoveX(label->transform(), 0.0f, kFadeTime);
        }
    }
    if (content) engine::ui::DOFade(content.Get(), 0.0f, kFadeTime);
    isShowed = false;
}

// The text format is taken by value because the routine resumes after its caller has returned,
// when a reference could dangle.
engine::Routine ChanceUI::AnimateTextRoutine(engine::Ref<engine::ui::Text> label, int startValue, int maxValue,
                                             std::string format, float duration) {
    float progress = 0.0f;
    // A duration of zero or less gets a huge speed instead of a division by zero, so the count
    // ends practically at once.
    const float speed = duration > 0.0f ? 1.0f / duration : 1e9f;
    // The label is tested again on each resume, since it may be destroyed between frames.
    while (label) {
        progress += speed * engine::Time::deltaTime();
        const float t = std::clamp(progress, 0.0f, 1.0f);
        const float value = static_cast<float>(startValue) + static_cast<float>(maxValue - startValue) * t;
        // Rounding up applies in both directions: from 50 to 20 at a quarter of the way, 42.5
        // shows as 43. At full progress the value is exactly the target.
        label->text = engine::Format(format, static_cast<int>(std::ceil(value)));
        engine::DOComplete(label->transform());
        engine::DOKill(label->transform());
        engine::DOShakeScale(label->transform(), 0.1f, glm::vec3(0.3f), 10, 90.0f, true);
        co_await engine::NextFrame();
        if (progress >= 1.0f) break;
    }
}
