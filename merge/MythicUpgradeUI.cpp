/*
 * Draws the panel of the character on the mythic podium: name, level, power, two fill bars and a
 * badge with the levels to gain. Setup takes a record and stores its level and power; UpdateValues
 * then measures each preview against them, and StartUpgradeAnimation plays the gain level by
 * level. Levels, thresholds and bar fractions come from the experience table in DataHolder. The
 * last shown power and gain carry over from one update to the next, so Setup has to come before
 * UpdateValues.
 */
#include "merge/MythicUpgradeUI.h"

#include <algorithm>
#include <cmath>

#include "battle/Taptic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/UITweens.h"
#include "foundation/DataHolder.h"
#include "foundation/SimpleTypeExtentions.h"
#include "foundation/SoundController.h"
#include "merge/MythicUpgradeButtons.h"

namespace {

constexpr const char* kLevelWord = "级";
constexpr float kTopLevelMessageTime = 1.5f;

MythicLevelsData& Levels() { return DataHolder::Instance()->mythicLevelsData; }
int LevelOf(float xp) { return Levels().GetLevelByValue(xp); }
// Rounded to the nearest whole number for the labels; the bar fractions use the unrounded need.
int NeedOf(int level) { return static_cast<int>(std::lround(Levels().GetNeedXP(level))); }

engine::ui::RectTransform* RectOf(engine::Component* component) {
    return component ? dynamic_cast<engine::ui::RectTransform*>(component->transform()) : nullptr;
}

glm::vec3 Anchored(engine::ui::RectTransform* rect) { return rect ? glm::vec3(rect->anchoredPosition(), 0.0f) : glm::vec3(0.0f); }

void TypeText(const engine::Ref<engine::ui::Text>& label, std::string text, float time) {
    if (label) engine::ui::DOText(label.Get(), std::move(text), time);
}

// OutBack runs a little past the target and then settles on it.
void TweenFill(const engine::Ref<engine::ui::Image>& fill, float amount, float time) {
    if (fill) engine::ui::DOFillAmount(fill.Get(), amount, time).SetEase(engine::Ease::OutBack, 1.0f);
}

}  // namespace

void MythicUpgradeUI::Awake() {
    // The resting places are read before a tween moves anything, since Show and Hide return to
    // them.
    contentStartPos = Anchored(RectOf(content.Get()));
    BGStartPos = Anchored(BG.Get());
}

float MythicUpgradeUI::FractionInLevel(float xp, int level) {
    // The share of the way from this level's need to the next one's: with needs of 100 and 200, an
    // experience of 150 gives 0.5.
    return SimpleTypeExtentions::Remap(xp, Levels().GetNeedXP(level), Levels().GetNeedXP(level + 1), 0.0f, 1.0f);
}

void MythicUpgradeUI::TypeThresholds(int level) {
    TypeText(curLevelXpText, engine::Format(levelXptextFormat, NeedOf(level)), 0.5f);
    TypeText(nextLevelXpText, engine::Format(levelXptextFormat, NeedOf(level + 1)), 0.5f);
}

void MythicUpgradeUI::ScaleBadge(float x, bool shownAfter) {
    if (!addLevelTextParrent) return;
    engine::Ref<engine::Transform> badge = addLevelTextParrent;
    // A growing badge must be active before its tween to be seen, while a shrinking one is
    // switched off only when the tween ends.
    if (shownAfter) badge->gameObject()->SetActive(true);
    engine::DOScaleX(badge.Get(), x, 0.2f).OnComplete([badge, shownAfter] {
        if (badge) badge->gameObject()->SetActive(shownAfter);
    });
}

void MythicUpgradeUI::Setup(std::shared_ptr<MythicCharacterData> data, bool isShow) {
    if (MythicUpgradeButtons* buttons = MythicUpgradeButtons::Instance()) buttons->BackMythicUpgradeButtonActive(true);
    workData = std::move(data);
    if (!workData) return;
    // The base from which UpdateValues counts the levels gained.
    workCharacterStartLevel = LevelOf(workData->mythicalAddData.xp);
    const float fraction = FractionInLevel(workData->mythicalAddData.xp, workCharacterStartLevel);

    TypeText(nametext, workData->characterName, 0.5f);
    TypeText(levelText, engine::Format(levelTextFormat, workCharacterStartLevel, kLevelWord), 0.5f);
    TypeThresholds(workCharacterStartLevel);
    if (addLevelText) addLevelText->text.clear();
    // A power count still running would write over the text typed next.
    StopRoutine(powerCount_);
    TypeText(powerText, std::to_string(workData->power), 0.01f);
    if (elementImage && workData->mainType)
        elementImage->sprite = engine::ui::Sprites::Named(DataHolder::Instance()->elementData.GetElementImage(workData->mainType->element));
    TweenFill(curLevelSliderFillImage, fraction, 0.5f);
    TweenFill(addLevelSliderFillImage, fraction, 0.5f);
    if (isShow) Show();
    ScaleBadge(0.0f, false);
    workData->Calculate();
    // The next power count starts from this value.
    lastPowerValue = workData->power;
}

void MythicUpgradeUI::Show() {
    engine::ui::CanvasGroup* group = content.Get();
    if (!group) return;
    engine::Ref<engine::ui::CanvasGroup> shown = content;
    // The panel takes input only once it has fully faded in.
    engine::ui::DOFade(group, 1.0f, 0.5f).OnComplete([shown] {
        if (!shown) return;
        shown->blocksRaycasts = true;
        shown->interactable = true;
    });
    if (engine::ui::RectTransform* rect = RectOf(group)) {
        // Placed 500 units below its resting place, then slid up to it during the fade.
        rect->SetAnchoredPosition({contentStartPos.x, contentStartPos.y - 500.0f});
        engine::ui::DOAnchorPosY(rect, contentStartPos.y, 0.5f);
    }
}

void MythicUpgradeUI::Hide() {
    if (engine::ui::CanvasGroup* group = content.Get()) {
        // Input goes off at once, before the fade, so a panel on its way out takes no clicks.
        group->blocksRaycasts = false;
        group->interactable = false;
        engine::ui::DOFade(group, 0.0f, 0.5f);
        if (engine::ui::RectTransform* rect = RectOf(group)) engine::ui::DOAnchorPosY(rect, contentStartPos.y, 0.5f);
    }
    if (!BG) return;
    // The callback runs half a second later, so it holds a Ref and tests whether the panel still
    // exists. The texts stay until the background is back in place.
    engine::Ref<MythicUpgradeUI> self(this);
    engine::ui::DOAnchorPosY(BG.Get(), BGStartPos.y, 0.5f).OnComplete([self] {
        if (!self) return;
        for (const auto* label : {&self->nametext, &self->levelText, &self->powerText})
            if (*label) (*label)->text.clear();
        if (self->elementImage) self->elementImage->sprite = nullptr;
        if (self->curLevelSliderFillImage) self->curLevelSliderFillImage->fillAmount = 0.0f;
        self->Clear();
    });
}

void MythicUpgradeUI::Clear() {
    lastAddLevelValue = 0;
    lastPowerValue = 0;
}

void MythicUpgradeUI::UpdateValues(float, float newPowerValue) {
    if (!workData) return;
    // Despite its name, newPowerValue is read as the total experience: it goes to the level lookup
    // and the bar fraction. The first argument is not used.
    const int level = LevelOf(newPowerValue);
    const float fraction = FractionInLevel(newPowerValue, level);
    const int added = level - workCharacterStartLevel;

    if (added > 0) {
        TypeText(addLevelText, engine::Format(addLevelTextFormat, added), 0.5f);
        // With a level gained, the current bar's fraction belongs to a level already passed, so it
        // empties and leaves the preview bar to show progress.
        if (curLevelSliderFillImage) engine::ui::DOFillAmount(curLevelSliderFillImage.Get(), 0.0f, 0.5f);
        ScaleBadge(1.0f, true);
    }
    // While the gain stays the same the bar slides straight to its new fraction. A changed gain,
    // say from 1 to 3, makes it run full once, not once per level.
    if (added == lastAddLevelValue) {
        TweenFill(addLevelSliderFillImage, fraction, 0.5f);
    } else if (addLevelSliderFillImage) {
        if (addLevelText) {
            engine::Ref<engine::Transform> badgeText(addLevelText->transform());
            engine::DOScaleY(badgeText.Get(), 1.2f, 0.2f).OnComplete([badgeText] {
                if (badgeText) engine::DOScaleY(badgeText.Get(), 1.0f, 0.2f);
            });
        }
        // the preview bar runs out at the top of its level and starts again in the new one
        engine::Ref<engine::ui::Image> fill = addLevelSliderFillImage;
        engine::ui::DOFillAmount(fill.Get(), 1.0f, 0.2f).OnComplete([fill, fraction] {
            if (!fill) return;
            fill->fillAmount = 0.0f;
            TweenFill(fill, fraction, 0.5f);
        });
    }
    TypeThresholds(level);

    // The bonus goes onto a separate preview record, so the power can be shown before the upgrade
    // is carried out. A gain of 2 adds twice the one-level amounts.
    MythicCharacterData preview;
    preview.Init(*workData);
    preview.addStatsData.hp += Levels().oneLevelAdd_Hp * static_cast<float>(added);
    preview.addStatsData.damage += Levels().oneLevelAdd_Damage * static_cast<float>(added);
    preview.Calculate();
    // Two counts must not write to the same label; the new one starts from the power last aimed
    // at.
    StopRoutine(powerCount_);
    powerCount_ = StartRoutine(AnimateTextRoutine(powerText, lastPowerValue, preview.power, "{0}", 1.0f));

    lastAddLevelValue = added;
    lastPowerValue = preview.power;
}

void MythicUpgradeUI::StartUpgradeAnimation(int curCharacterLevel, float newPowerValue) {
    StartRoutine(UpgradeAnimation(curCharacterLevel, newPowerValue));
}

engine::Routine MythicUpgradeUI::UpgradeAnimation(int curCharacterLevel, float newPowerValue) {
    const int newLevel = LevelOf(newPowerValue);
    const int gained = newLevel - curCharacterLevel;
    // a small gain plays in a third of the time
    const float time = gained <= 3 ? upgradeAnimationTime / 3.0f : upgradeAnimationTime;
    // With upgradeAnimationTime at 3, three levels take 1 second in all, a third each, and four
    // levels take 3 seconds, 0.75 each. No gain leaves zero and avoids a division by zero.
    const float perLevel = gained > 0 ? time / static_cast<float>(gained) : 0.0f;

    // The badge counts down to zero while the level label counts up, both over the same time.
    StartRoutine(AnimateTextRoutine(addLevelText, gained, 0, addLevelTextFormat, time));
    StartRoutine(AnimateTextRoutine(levelText, curCharacterLevel, newLevel, levelTextFormat, time));
    // The preview fill is kept aside while that bar stands full behind the level passes; it is
    // restored below and is also where the current bar ends.
    const float previewFill = addLevelSliderFillImage ? addLevelSliderFillImage->fillAmount : 0.0f;
    if (addLevelSliderFillImage) addLevelSliderFillImage->fillAmount = 1.0f;

    engine::Ref<engine::ui::Image> bar = curLevelSliderFillImage;
    engine::Ref<engine::ui::RectTransform> holder = fillParrent;
    for (int i = 0; i < gained; ++i) {
        if (bar) {
            // Each pass fills the bar to the top; its callback plays the feedback and empties the
            // bar for the next level.
            engine::ui::DOFillAmount(bar.Get(), 1.0f, perLevel).OnComplete([bar, holder, perLevel] {
                if (SoundController* sound = SoundController::Instance()) sound->PlaySingleSound(SoundController::SoundKey::OnCreationPowerChange);
                if (holder) {
                    engine::DOShakeRotation(holder.Get(), perLevel, glm::vec3(5.0f), 7, 90.0f, true);
                    engine::Ref<engine::ui::RectTransform> bounced = holder;
                    engine::DOScale(holder.Get(), 1.05f, perLevel * 0.5f).OnComplete([bounced, perLevel] {
                        if (bounced) engine::DOScale(bounced.Get(), 1.0f, perLevel * 0.5f);
                    });
                }
                if (bar) bar->fillAmount = 0.0f;
                Taptic::Play(Taptic::Kind::Light);
            });
        }
        // The extra hundredth of a second lets the fill end and its callback empty the bar before
        // the next pass.
        co_await engine::WaitForSeconds(perLevel + 0.01f);
    }

    if (addLevelSliderFillImage) addLevelSliderFillImage->fillAmount = previewFill;
    // Without a gain perLevel is zero, so the whole time is used for this last fill.
    TweenFill(bar, previewFill, gained > 0 ? perLevel : time);
    co_await engine::WaitForSeconds(0.2f);

    if (holder) {
        // The bounce and shake of the last level are finished and removed, so that they don't
        // compete with the closing shake and pulses.
        engine::DOComplete(holder.Get());
        engine::DOKill(holder.Get());
        engine::DOShakeRotation(holder.Get(), gained > 0 ? perLevel : 0.3f, glm::vec3(5.0f), 10, 90.0f, true);
        // Four pulses that die down, each 0.1 seconds up and 0.1 back, 0.8 seconds together. The
        // holder is tested again after each wait because it may be gone by then.
        for (const float scale : {1.4f, 1.3f, 1.2f, 1.1f}) {
            if (holder) engine::DOScale(holder.Get(), scale, 0.1f);
            co_await engine::WaitForSeconds(0.1f);
            if (holder) engine::DOScale(holder.Get(), 1.0f, 0.1f);
            co_await engine::WaitForSeconds(0.1f);
        }
    }
    ScaleBadge(0.0f, false);
}

void MythicUpgradeUI::MoveToMergePos() {
    // Only the height is taken from the point; Hide brings the background back to its starting
    // height.
    if (BG && mergePosPoint) engine::ui::DOAnchorPosY(BG.Get(), mergePosPoint->anchoredPosition().y, 0.5f);
}

void MythicUpgradeUI::MoveToMergeEndPos() {
    if (BG && mergeEndPosPoint) engine::ui::DOAnchorPosY(BG.Get(), mergeEndPosPoint->anchoredPosition().y, 0.5f);
}

void MythicUpgradeUI::ShowTopLevel() {
    if (!topLevelText) return;
    // A repeated call restarts the message, so an older run can't hide it early.
    StopRoutine(topLevelMessage_);
    // The label is passed as a parameter because a coroutine keeps its parameters in its own
    // frame, while captures would be lost with this temporary lambda at the first wait.
    topLevelMessage_ = StartRoutine([](engine::Ref<engine::ui::Text> message) -> engine::Routine {
        message->gameObject()->SetActive(true);
        engine::ui::DOFade(message.Get(), 1.0f, 0.2f);
        co_await engine::WaitForSeconds(kTopLevelMessageTime);
        if (!message) co_return;
        engine::ui::DOFade(message.Get(), 0.0f, 0.3f);
        co_await engine::WaitForSeconds(0.3f);
        if (message) message->gameObject()->SetActive(false);
    }(topLevelText));
}

// Text and format are taken by value, since the routine outlives the call that started it.
engine::Routine MythicUpgradeUI::AnimateTextRoutine(engine::Ref<engine::ui::Text> text, int initValue, int maxValue,
                                                    std::string format, float duration) {
    if (!text) co_return;
    // The level word is always passed as the second value; a format such as "{0}" simply doesn't
    // use it.
    text->text = engine::Format(format, initValue, kLevelWord);
    float progress = 0.0f;
    while (text) {
        // A duration of zero or less completes the count in a single pass.
        progress += duration > 0.0f ? engine::Time::deltaTime() / duration : 1.0f;
        const float t = std::min(progress, 1.0f);
        const float value = static_cast<float>(initValue) + static_cast<float>(maxValue - initValue) * t;
        // Rounding up, a count from 10 to 20 shows 13 at a quarter of the way, where the value is
        // 12.5.
        text->text = engine::Format(format, static_cast<int>(std::ceil(value)), kLevelWord);
        // The previous shake is ended first, so that the new one starts from the label's resting
        // scale and the shakes don't build up.
        engine::DOComplete(text->transform());
        engine::DOKill(text->transform());
        engine::DOShakeScale(text->transform(), 0.1f, glm::vec3(0.3f), 10, 90.0f, true);
        co_await engine::NextFrame();
        // Tested after the text is written, so the final value is shown before the loop ends.
        if (progress >= 1.0f) break;
    }
}
