#include "scenes/SceneCurtain.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "foundation/FaderBlackScreenAnimation.h"
#include "foundation/FaderBottleAnimation.h"
#include "foundation/SceneFaderContoller.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::ui::CanvasGroup;
using engine::ui::Image;
using engine::ui::RectTransform;

constexpr int kCurtainSortingOrder = 1000;

RectTransform* Rect(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

// a rectangle of the given size, centred on a point given as a share of the parent
GameObject* Box(const std::string& name, Transform* parent, glm::vec2 anchor, glm::vec2 size) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    Rect(go)->SetAnchors(anchor, anchor);
    Rect(go)->SetSizeDelta(size);
    return go;
}

GameObject* FullScreen(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    Rect(go)->Stretch();
    return go;
}

Image* Paint(GameObject* go, const Color& colour, bool rounded = true) {
    Image* image = go->AddComponent<Image>();
    image->color = colour;
    if (rounded) {
        image->sprite = engine::ui::Sprites::RoundedPanel();
        image->type = Image::Type::Sliced;
    }
    image->raycastTarget = false;
    return image;
}

CanvasGroup* LoadingLabel(Transform* parent) {
    GameObject* label = Box("LoadingText", parent, {0.5f, 0.18f}, {700.0f, 110.0f});
    auto* text = label->AddComponent<engine::ui::Text>();
    text->text = "正在加载";
    text->fontSize = 64;
    text->fontStyle = engine::ui::Text::FontStyle::Bold;
    text->alignment = engine::ui::TextAnchor::MiddleCenter;
    text->outlineWidth = 4.0f;
    text->raycastTarget = false;
    return label->AddComponent<CanvasGroup>();
}

// A toy bottle: body, neck and cap, in one colour with a light band.
CanvasGroup* Bottle(Transform* parent, glm::vec2 anchor, const Color& colour) {
    GameObject* bottle = Box("Bottle", parent, anchor, {220.0f, 420.0f});
    Paint(Box("Body", bottle->transform(), {0.5f, 0.38f}, {220.0f, 320.0f}), colour);
    Paint(Box("Band", bottle->transform(), {0.5f, 0.4f}, {220.0f, 90.0f}), Color(1.0f, 1.0f, 1.0f, 0.85f), false);
    Paint(Box("Neck", bottle->transform(), {0.5f, 0.86f}, {90.0f, 90.0f}), colour);
    Paint(Box("Cap", bottle->transform(), {0.5f, 0.97f}, {110.0f, 40.0f}), Color(0.95f, 0.3f, 0.25f));
    return bottle->AddComponent<CanvasGroup>();
}

void BuildBottleCurtain(Transform* parent) {
    GameObject* curtain = FullScreen("BottleCurtain", parent);
    auto* animation = curtain->AddComponent<FaderBottleAnimation>();
    animation->minMaxMoveTime = {0.4f, 1.0f};
    const struct {
        glm::vec2 anchor;
        Color colour;
    } bottles[] = {
        {{0.2f, 0.75f}, Color(0.2f, 0.7f, 0.95f)},  {{0.75f, 0.8f}, Color(0.35f, 0.85f, 0.35f)},
        {{0.5f, 0.5f}, Color(1.0f, 0.78f, 0.2f)},   {{0.15f, 0.25f}, Color(0.85f, 0.35f, 0.85f)},
        {{0.8f, 0.3f}, Color(1.0f, 0.5f, 0.3f)},
    };
    for (const auto& b : bottles) animation->bottle.emplace_back(Bottle(curtain->transform(), b.anchor, b.colour));

    GameObject* logo = Box("Logo", curtain->transform(), {0.5f, 0.62f}, {420.0f, 420.0f});
    animation->logo = Paint(logo, Color::white, false);
    animation->logo->sprite = engine::ui::Sprites::Star();

    GameObject* jars = Box("Banochki", curtain->transform(), {0.5f, 0.3f}, {800.0f, 140.0f});
    for (int i = 0; i < 5; ++i) {
        const float x = 0.1f + 0.2f * static_cast<float>(i);
        Paint(Box("Jar", jars->transform(), {x, 0.5f}, {110.0f, 130.0f}), Color(0.55f + 0.08f * i, 0.9f, 1.0f - 0.1f * i));
    }
    animation->banochki = jars->AddComponent<CanvasGroup>();
    animation->loadingText = LoadingLabel(curtain->transform());
}

void BuildBlackScreenCurtain(Transform* parent) {
    GameObject* curtain = FullScreen("BlackScreenCurtain", parent);
    auto* animation = curtain->AddComponent<FaderBlackScreenAnimation>();
    animation->fadeTime = 0.5f;
    animation->fadeImage = Paint(FullScreen("Black", curtain->transform()), Color::black, false);
    animation->loadingText = LoadingLabel(curtain->transform());
}

}  // namespace

void BuildSceneCurtain(CurtainAnimation animation) {
    GameObject* fader = GameObject::CreateWith<RectTransform>("SceneFader");
    fader->AddComponent<engine::ui::Canvas>()->sortingOrder = kCurtainSortingOrder;
    fader->AddComponent<engine::ui::CanvasScaler>();
    fader->AddComponent<CanvasGroup>();
    // swallows every touch while the curtain is closed or closing
    Paint(FullScreen("InputBlocker", fader->transform()), Color::clear, false)->raycastTarget = true;
    if (animation == CurtainAnimation::Bottle)
        BuildBottleCurtain(fader->transform());
    else
        BuildBlackScreenCurtain(fader->transform());
    fader->AddComponent<SceneFaderContoller>();
}
