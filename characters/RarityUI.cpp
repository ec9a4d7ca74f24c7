/*
 * Plays the reveal of a new character as a chain of timed routines. Show cancels the previous
 * reveal, resets the bands, works out the timings and starts Reveal, which lights the bands up to
 * the character's rarity while a second routine counts the power up, then types the name. Hide
 * stops the routines and shrinks the content away. The positions stored in Awake are the resting
 * places that the moved planes return to, so Awake has to run before Show.
 */
#include "characters/RarityUI.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UITweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "engine/text/Format.h"
#include "engine/text/Utf8.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Sprites.h"
#include "foundation/DataHolder.h"
#include "foundation/SoundController.h"
#include "platform/Platform.h"

namespace {

void LightTap() {
    // The haptics pointer may be null on a platform, in which case the tap is skipped.
    if (platform::Haptics* haptics = platform::Current().haptics) haptics->Vibrate(0.02f, 0.3f);
}

glm::vec3 Anchored(const engine::ui::RectTransform* rect) {
    return rect ? glm::vec3(rect->anchoredPosition(), 0.0f) : glm::vec3(0.0f);
}

}  // namespace

void RarityUI::Awake() {
    startRarityPlanesPosition = Anchored(rarityPlanesParrent.Get());
    startNamePlanePos = Anchored(namePlaneParrent.Get());
}

void RarityUI::Start() {
    ResetBands();
    if (powerText) powerText->text.clear();
}

// An assigned table wins; without one, a live DataHolder instance is required.
const RarityData& RarityUI::Rarities() const { return rarityData ? *rarityData : DataHolder::Instance()->rarityData; }

const ElementData& RarityUI::Elements() const { return elementData ? *elementData : DataHolder::Instance()->elementData; }

void RarityUI::ShowElementIcon(const MergeCharacterData& data) {
    if (!elementImage) return;
    const ElementData::ElementType element = data.mainType ? data.mainType->element : ElementData::ElementType::None;
    elementImage->sprite = engine::ui::Sprites::Named(Elements().GetElementImage(element));
    // a body without an element has no icon to show
    elementImage->gameObject()->SetActive(elementImage->sprite != nullptr);
}

engine::Color RarityUI::ColorOf(RarityData::RarityEnum rarity) const { return Rarities().GetRarity(rarity).color; }

// A reveal tints segments with the following rarity's colour, so each band has to get its own
// colour back before the next one.
void RarityUI::ResetBands() {
    for (const RarityKeyValue& band : parts) {
        if (band.bg) band.bg->gameObject()->SetActive(false);
        const engine::Color own = ColorOf(band.key);
        for (const auto& image : band.coloredLinePart)
            if (image) image->color = own;
    }
}

// Segments carry two tweens, a colour one on the image and a shake on its transform, so both
// targets are killed. The content's tween may be the closing one from Hide, whose completion would
// switch the content off during a new reveal.
void RarityUI::KillRevealTweens() {
    for (const RarityKeyValue& band : parts) {
        if (band.bg) engine::DOKill(band.bg.Get());
        if (band.rarityText) engine::DOKill(band.rarityText.Get());
        for (const auto& image : band.coloredLinePart) {
            if (!image) continue;
            engine::DOKill(image.Get());
            engine::DOKill(image->transform());
        }
    }
    if (powerText) engine::DOKill(powerText.Get());
    if (content) engine::DOKill(content.Get());
    if (rarityPlanesParrent) engine::DOKill(rarityPlanesParrent.Get());
    if (namePlaneParrent) engine::DOKill(namePlaneParrent.Get());
}

void RarityUI::Show(std::shared_ptr<BattleCharacterData> data) {
    if (!data) return;
    // a new reveal replaces one still running, so two never type into the same name plate
    StopAllRoutines();
    KillRevealTweens();
    // An earlier reveal may have left the planes at their target point.
    if (rarityPlanesParrent) rarityPlanesParrent->SetAnchoredPosition(glm::vec2(startRarityPlanesPosition));
    ResetBands();

    data->Calculate();
    if (content) content->gameObject()->SetActive(true);
    const int r = static_cast<int>(data->rarity.rarity);
    const int c = parts.empty() ? 0 : static_cast<int>(parts.front().coloredLinePart.size());
    // The time share is split over the segments of bands 0 to r, plus one, which also keeps the
    // divisor above zero without segments. With showTime 4, 50 percent, c = 5 and r = 2, a segment
    // gets 4 * 0.5 / 16 = 0.125 seconds.
    oneLineShowTimeCalculated = showTime * (oneLineShowTimePercent / 100.0f) / static_cast<float>(c * (r + 1) + 1);
    pauseTimeCalculated = c > 0 ? showTime * (pauseTimePercent / 100.0f) / static_cast<float>(c) : 0.0f;
    ShowElementIcon(*data);
    // The record is moved last because the lines above still read it. The routine then owns a
    // share, which keeps the record alive across its waits.
    StartRoutine(Reveal(std::move(data)));
}

// Tells how many segments the power fills within its current block of 50. With 5 lines a step is
// 10, so power 137 leaves 37 and gives 3. More than 50 lines would make the step 0, which returns
// early instead of dividing by it.
int RarityUI::LastBandBase(int power, int firstBandLines) {
    if (firstBandLines <= 0) return 0;
    const int step = 50 / firstBandLines;
    if (step <= 0) return 0;
    return static_cast<int>(std::trunc(static_cast<float>(power % 50) / static_cast<float>(step)));
}

engine::Routine RarityUI::Reveal(std::shared_ptr<BattleCharacterData> data) {
    if (content) {
        content->SetLocalScale(glm::vec3(0.0f));
        content->gameObject()->SetActive(true);
        engine::DOScale(content.Get(), 1.0f, 0.2f).SetEase(engine::Ease::OutElastic);
    }
    if (namePlaneParrent) {
        namePlaneParrent->SetAnchoredPosition(glm::vec2(startNamePlanePos));
        namePlaneParrent->SetLocalScale(glm::vec3(0.0f));
    }
    co_await engine::WaitForSeconds(0.1);
    const int power = data->power;
    co_await engine::WaitForSeconds(0.1);
    // The count runs beside the bands and takes half of showTime, so it does not delay them.
    StartRoutine(AnimateTextRoutine(powerText, 0, power, "{0}", showTime * 0.5f));

    const int r = static_cast<int>(data->rarity.rarity);
    const auto& settings = Rarities().raritySettings;
    // The rarity's value serves as an index here, so parts has to be in rarity order. A shorter
    // list ends the loop early.
    for (int i = 0; i <= r && i < static_cast<int>(parts.size()); ++i) {
        const RarityKeyValue& band = parts[static_cast<std::size_t>(i)];
        for (const RarityKeyValue& other : parts)
            if (other.bg) other.bg->gameObject()->SetActive(false);
        if (band.bg) {
            band.bg->gameObject()->SetActive(true);
            engine::DOShakeScale(band.bg.Get(), 0.5f, glm::vec3(0.3f), 10, 90.0f, true);
        }
        LightTap();
        if (band.rarityText) engine::DOShakeRotation(band.rarityText.Get(), 0.5f, glm::vec3(20.0f), 10, 90.0f, true);

        if (i > 0 && !connectedParticles.empty()) {
            // Higher bands give more bursts: with a coefficient of 1, band 1 gives one and band 3
            // gives two. The draws are independent, so one system can be picked repeatedly.
            for (int burst = 0; burst < (i * particleSystemPlayCoef + 1) / 2; ++burst) {
                const auto& picked = engine::Random::Pick(connectedParticles);
                if (!picked) continue;
                picked->gameObject()->SetActive(true);
                picked->Play();
            }
        }
        if (powerText) engine::ui::DOColor(powerText.Get(), ColorOf(band.key), 0.3f);
        for (const auto& [rarity, list] : rarityParticles) StopAll(list);
        if (const auto lit = rarityParticles.find(band.key); lit != rarityParticles.end()) PlayAll(lit->second);

        int m = static_cast<int>(band.coloredLinePart.size());
        if (i == r) {
            const int lines = parts.empty() ? 0 : static_cast<int>(parts.front().linePart.size());
            // Bands below the character's rarity fill completely; the last one fills by power plus
            // a random extra. A base of 3 and a draw of 4 make 7, clamped to 5. The extra can
            // differ between reveals of one character.
            m = std::clamp(LastBandBase(power, lines) + engine::Random::Range(1, 5), 1, 5);
            // The segment count is the final limit, so the loop below cannot index past the band.
            m = std::min(m, static_cast<int>(band.coloredLinePart.size()));
        }
        // the next rarity's colour, or the last one's for the highest band
        int position = Rarities().PositionOf(band.key);
        // With six rarities, Epic at 3 takes the colour at 4, while Mystical stays at 5. An empty
        // list gives -1, which selects white.
        position = std::min(position + 1, static_cast<int>(settings.size()) - 1);
        const engine::Color next = position >= 0 ? settings[static_cast<std::size_t>(position)].color : engine::Color::white;
        for (int j = 0; j < m; ++j) {
            engine::ui::Image* segment = band.coloredLinePart[static_cast<std::size_t>(j)].Get();
            if (segment) {
                engine::ui::DOColor(segment, next, oneLineShowTimeCalculated);
                engine::DOShakeScale(segment->transform(), oneLineShowTimeCalculated * 0.5f, glm::vec3(0.3f), 10, 90.0f, true);
            }
            SoundController::PlayOnce(SoundController::SoundKey::OnCreationPowerChange);
            // Waiting inside the loop makes the segments light one after another; an unset segment
            // still takes its time slot.
            co_await engine::WaitForSeconds(oneLineShowTimeCalculated);
        }
        SoundController::PlayOnce(SoundController::SoundKey::OnCreationPowerChangeRarity);
        co_await engine::WaitForSeconds(pauseTimeCalculated);
    }
    co_await engine::WaitForSeconds(endPauseTime);

    if (rarityPlanesParrent && rarityPlanesTargetMovePoint)
        engine::ui::DOAnchorPos(rarityPlanesParrent.Get(), rarityPlanesTargetMovePoint->anchoredPosition(), 1.0f);
    if (namePlaneParrent) engine::DOScale(namePlaneParrent.Get(), 1.0f, 1.0f).SetEase(engine::Ease::OutBack);
    if (namePlaneText) namePlaneText->text.clear();
    // These effects keep playing after the reveal until Hide stops them, unlike the band effects,
    // which end with the last letter.
    if (const auto end = endrarityParticles.find(data->rarity.rarity); end != endrarityParticles.end()) {
        for (const auto& system : end->second) {
            if (!system) continue;
            system->gameObject()->SetActive(true);
            system->Play();
        }
    }
    // This is shorter than the one-second tweens above, so typing begins while the name plate is
    // still growing.
    co_await engine::WaitForSeconds(0.7);

    // one letter at a time; a letter may take several bytes (Chinese names)
    for (const std::string& letter : engine::Utf8Characters(data->characterName)) {
        if (namePlaneText) namePlaneText->text += letter;
        co_await engine::WaitForSeconds(0.1);
    }
    for (const auto& [rarity, list] : rarityParticles) StopAll(list);
}

// The label reference and the format are taken by value because the routine outlives the call that
// started it.
engine::Routine RarityUI::AnimateTextRoutine(engine::Ref<engine::ui::Text> label, int initValue, int maxValue,
                                             std::string format, float duration) {
    if (!label) co_return;
    label->text = engine::Format(format, initValue);
    float progress = 0.0f;
    // A zero duration gets a huge speed instead of a division by zero, so the count ends on the
    // first frame with elapsed time.
    const float speed = duration > 0.0f ? 1.0f / duration : 1e9f;
    while (label) {
        progress += speed * engine::Time::deltaTime();
        const float t = std::clamp(progress, 0.0f, 1.0f);
        // Rounding up makes halfway to 137 show 69, and the clamp makes the last step exactly 137.
        label->text = engine::Format(format, static_cast<int>(std::ceil(static_cast<float>(maxValue) * t)));
        // The previous shake is finished first, so that overlapping shakes do not build up on the
        // scale.
        engine::DOComplete(label->transform());
        engine::DOKill(label->transform());
        engine::DOShakeScale(label->transform(), 0.1f, glm::vec3(0.3f), 10, 90.0f, true);
        co_await engine::NextFrame();
        // Checked after the text is written, so the full value appears even when a long frame
        // overshoots.
        if (progress >= 1.0f) break;
    }
}

void RarityUI::Hide() {
    if (powerText) powerText->text.clear();
    StopAllRoutines();
    if (content) {
        // The component may be gone by the time the tween completes, so the callback holds a
        // checked reference rather than a bare pointer.
        engine::Ref<RarityUI> self(this);
        // Switching off and moving the planes back wait for the end of the shrink, so neither is
        // seen while the content is still visible.
        engine::DOScale(content.Get(), 0.0f, 0.3f).OnComplete([self] {
            if (!self) return;
            if (self->elementImage) self->elementImage->gameObject()->SetActive(false);
            if (self->content) {
                self->content->gameObject()->SetActive(false);
                self->content->SetLocalScale(glm::vec3(0.0f));
            }
            if (self->rarityPlanesParrent)
                self->rarityPlanesParrent->SetAnchoredPosition(glm::vec2(self->startRarityPlanesPosition));
        });
    }
    for (const auto& [rarity, list] : endrarityParticles) StopAll(list);
}

void RarityUI::StopAll(const ParticleList& list) {
    for (const auto& system : list)
        if (system) system->Stop();
}

void RarityUI::PlayAll(const ParticleList& list) {
    for (const auto& system : list) {
        if (!system) continue;
        // The object is activated before playing, since an effect may be kept inactive until it is
        // needed.
        system->gameObject()->SetActive(true);
        system->Play();
    }
}
