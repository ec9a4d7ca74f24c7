#include "scenes/SceneCurtain.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "foundation/FaderBlackScreenAnimation.h"
#include "foundation/FaderBottleAnimation.h"
#include "foundation/SceneFaderContoller.h"

namespace {

namespace w = engine::ui::UIBuilder;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::ui::CanvasGroup;
using engine::ui::Image;
using engine::ui::RectTransform;

constexpr int kCurtainSortingOrder = 1000;

// a rectangle of the given size, centred on a point given as a share of the parent
RectTransform* Box(const std::string& name, Transform* parent, glm::vec2 anchor, glm::vec2 size) {
    return w::Rect(name, parent, anchor, anchor, size);
}

// the curtain only shows; its input blocker alone catches touches
Image* Paint(RectTransform* rect, const Color& colour, bool rounded = true) {
    return w::PassThrough(w::Panel(rect, colour, rounded));
}

CanvasGroup* LoadingLabel(Transform* parent) {
    RectTransform* label = Box("LoadingText", parent, {0.5f, 0.18f}, {700.0f, 110.0f});
    w::PassThrough(w::Label(label, "正在加载", 64))->outlineWidth = 4.0f;
    return label->gameObject()->AddComponent<CanvasGroup>();
}

// A toy bottle: body, neck and cap, in one colour with a light band.
CanvasGroup* Bottle(Transform* parent, glm::vec2 anchor, const Color& colour) {
    RectTransform* bottle = Box("Bottle", parent, anchor, {220.0f, 420.0f});
    Paint(Box("Body", bottle, {0.5f, 0.38f}, {220.0f, 320.0f}), colour);
    Paint(Box("Band", bottle, {0.5f, 0.4f}, {220.0f, 90.0f}), Color(1.0f, 1.0f, 1.0f, 0.85f), false);
    Paint(Box("Neck", bottle, {0.5f, 0.86f}, {90.0f, 90.0f}), colour);
    Paint(Box("Cap", bottle, {0.5f, 0.97f}, {110.0f, 40.0f}), Color(0.95f, 0.3f, 0.25f));
    return bottle->gameObject()->AddComponent<CanvasGroup>();
}

void BuildBlackScreenCurtain(Transform* parent) {
    RectTransform* curtain = w::FullRect("BlackScreenCurtain", parent);
    auto* animation = curtain->gameObject()->AddComponent<FaderBlackScreenAnimation>();
    animation->fadeTime = 0.5f;
    animation->fadeImage = Paint(w::FullRect("Black", curtain), Color::black, false);
    animation->loadingText = LoadingLabel(curtain);
}

}  // namespace

FaderBottleAnimation* BuildBottleCurtain(Transform* parent, glm::vec2 minMaxMoveTime) {
    RectTransform* curtain = w::FullRect("BottleCurtain", parent);
    auto* animation = curtain->gameObject()->AddComponent<FaderBottleAnimation>();
    animation->minMaxMoveTime = minMaxMoveTime;
    const struct {
        glm::vec2 anchor;
        Color colour;
    } bottles[] = {
        {{0.2f, 0.75f}, Color(0.2f, 0.7f, 0.95f)},  {{0.75f, 0.8f}, Color(0.35f, 0.85f, 0.35f)},
        {{0.5f, 0.5f}, Color(1.0f, 0.78f, 0.2f)},   {{0.15f, 0.25f}, Color(0.85f, 0.35f, 0.85f)},
        {{0.8f, 0.3f}, Color(1.0f, 0.5f, 0.3f)},
    };
    for (const auto& b : bottles) animation->bottle.emplace_back(Bottle(curtain, b.anchor, b.colour));

    animation->logo = Paint(Box("Logo", curtain, {0.5f, 0.62f}, {420.0f, 420.0f}), Color::white, false);
    animation->logo->sprite = engine::ui::Sprites::Star();

    RectTransform* jars = Box("Banochki", curtain, {0.5f, 0.3f}, {800.0f, 140.0f});
    for (int i = 0; i < 5; ++i) {
        const float x = 0.1f + 0.2f * static_cast<float>(i);
        Paint(Box("Jar", jars, {x, 0.5f}, {110.0f, 130.0f}), Color(0.55f + 0.08f * i, 0.9f, 1.0f - 0.1f * i));
    }
    animation->banochki = jars->gameObject()->AddComponent<CanvasGroup>();
    animation->loadingText = LoadingLabel(curtain);
    return animation;
}

void BuildSceneCurtain(CurtainAnimation animation) {
    GameObject* fader = w::ScreenCanvas("SceneFader", kCurtainSortingOrder, nullptr, 0.0f);
    fader->AddComponent<CanvasGroup>();
    // swallows every touch while the curtain is closed or closing
    w::Panel(w::FullRect("InputBlocker", fader->transform()), Color::clear, false);
    if (animation == CurtainAnimation::Bottle)
        BuildBottleCurtain(fader->transform(), {0.4f, 1.0f});
    else
        BuildBlackScreenCurtain(fader->transform());
    fader->AddComponent<SceneFaderContoller>();
}
