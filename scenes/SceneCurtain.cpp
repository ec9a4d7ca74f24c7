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
#include "platform/SortingOrders.h"

namespace {

namespace w = engine::ui::UIBuilder;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::ui::CanvasGroup;
using engine::ui::Image;
using engine::ui::RectTransform;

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
    w::PassThrough(w::Label(label, "正在加载", w::TextSize::Body));
    return label->gameObject()->AddComponent<CanvasGroup>();
}

// A toy bottle: a rounded body under a domed shoulder, the neck and the cap, with a glint of light
// down its left side. It grows about the middle of its body, which is tall and wide enough that
// at the covering scale the body alone fills the screen wherever the bottle stands.
CanvasGroup* Bottle(Transform* parent, glm::vec2 anchor, const Color& colour) {
    RectTransform* bottle = Box("Bottle", parent, anchor, {240.0f, 380.0f});
    // the dome's lower half hides behind the flat body, so the two join without a seam
    Paint(w::Placed("Shoulder", bottle, {0.5f, 1.0f}, {240.0f, 170.0f}, {0.0f, 0.0f}), colour, false)->sprite =
        engine::ui::Sprites::Circle();
    Paint(w::FullRect("Body", bottle), colour, false);
    Paint(w::Placed("Neck", bottle, {0.5f, 1.0f}, {92.0f, 120.0f}, {0.0f, 110.0f}), Color(colour.r * 0.85f, colour.g * 0.85f, colour.b * 0.85f));
    Paint(w::Placed("Cap", bottle, {0.5f, 1.0f}, {118.0f, 48.0f}, {0.0f, 176.0f}), Color(0.95f, 0.3f, 0.25f));
    Paint(w::Placed("Glint", bottle, {0.0f, 0.5f}, {26.0f, 290.0f}, {38.0f, 10.0f}), Color(1.0f, 1.0f, 1.0f, 0.4f));
    return bottle->gameObject()->AddComponent<CanvasGroup>();
}

// A jar of the row under the logo: a round-shouldered glass with a white lid.
void Jar(Transform* parent, glm::vec2 anchor, const Color& colour) {
    RectTransform* jar = Box("Jar", parent, anchor, {104.0f, 112.0f});
    Paint(w::FullRect("Glass", jar), colour);
    Paint(w::Placed("Lid", jar, {0.5f, 1.0f}, {116.0f, 30.0f}, {0.0f, 6.0f}), Color(1.0f, 1.0f, 1.0f, 0.95f));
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
    // the last bottle paints over the others: once grown, its colour is the closed curtain's
    const struct {
        glm::vec2 anchor;
        Color colour;
    } bottles[] = {
        {{0.75f, 0.8f}, Color(0.35f, 0.85f, 0.35f)}, {{0.5f, 0.48f}, Color(1.0f, 0.78f, 0.2f)},
        {{0.17f, 0.22f}, Color(0.85f, 0.35f, 0.85f)}, {{0.8f, 0.25f}, Color(1.0f, 0.5f, 0.3f)},
        {{0.22f, 0.72f}, Color(0.2f, 0.62f, 0.95f)},
    };
    for (const auto& b : bottles) animation->bottle.emplace_back(Bottle(curtain, b.anchor, b.colour));

    animation->logo = Paint(Box("Logo", curtain, {0.5f, 0.62f}, {420.0f, 420.0f}), Color::white, false);
    animation->logo->sprite = engine::ui::Sprites::Star();

    RectTransform* jars = Box("Banochki", curtain, {0.5f, 0.3f}, {800.0f, 150.0f});
    for (int i = 0; i < 5; ++i) {
        const float x = 0.1f + 0.2f * static_cast<float>(i);
        Jar(jars, {x, 0.45f}, Color(0.55f + 0.08f * i, 0.9f, 1.0f - 0.1f * i));
    }
    animation->banochki = jars->gameObject()->AddComponent<CanvasGroup>();
    animation->loadingText = LoadingLabel(curtain);
    return animation;
}

void BuildSceneCurtain(CurtainAnimation animation) {
    GameObject* fader = w::ScreenCanvas("SceneFader", platform::SortingOrders::Curtain, nullptr, 0.0f);
    fader->AddComponent<CanvasGroup>();
    // swallows every touch while the curtain is closed or closing
    w::Panel(w::FullRect("InputBlocker", fader->transform()), Color::clear, false);
    if (animation == CurtainAnimation::Bottle)
        BuildBottleCurtain(fader->transform(), {0.4f, 1.0f});
    else
        BuildBlackScreenCurtain(fader->transform());
    fader->AddComponent<SceneFaderContoller>();
}
