/*
 * Runs the barrel's effects as tweens on materials and transforms. Awake records the start
 * colours, the dissolve value and the outline width, and has to run first because the later
 * methods go back to them. TornadoShow starts a routine that grows, fades in and then recolours
 * the tornado, and TornadoHide fades it out. StartDisolve and EndDisolve send the outline and the
 * dissolve to opposite ends through the same two helpers.
 */
#include "merge/BarrelEffectsController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/DOTo.h"
#include "engine/tween/TransformTweens.h"
#include "merge/ShelfServices.h"

void BarrelEffectsController::Awake() {
    // Full width and depth but no height, so the tornado only grows upwards: a target of (1, 2, 1)
    // starts at (1, 0, 1).
    tornadoStartScale = {targetTornadoScale.x, 0.0f, targetTornadoScale.z};
    for (TornadoSettings& setting : tornadoSettings) {
        if (!setting.targetRenderer) continue;
        // The later steps all write to this material; a setting without a renderer gets none here,
        // which is why the other loops test targetMat.
        setting.targetMat = setting.targetRenderer->material();
        setting.startColor = setting.targetMat->GetColor(colorKeyInShader);
    }
    if (tornadoEffect) tornadoEffect->SetLocalScale(tornadoStartScale);
    // Comes after the start colours are read: by default both keys name the same property, and
    // clearing the alpha first would record it as 0.
    for (TornadoSettings& setting : tornadoSettings) {
        if (!setting.targetMat) continue;
        engine::Color c = setting.targetMat->GetColor(alphaKeyInShader);
        c.a = 0.0f;
        setting.targetMat->SetColor(alphaKeyInShader, c);
    }
    // The first renderer stands for all of them: EndDisolve brings every dissolve material back to
    // this one value.
    if (!disolveRenderers.empty() && disolveRenderers.front())
        disolveStartValue = disolveRenderers.front()->material()->GetFloat(disolveValueKeyInShader);
    const auto outline = OutlineMaterials();
    if (!outline.empty()) outlineStartValue = outline.front()->GetFloat(engine::Material::kOutline);
}

void BarrelEffectsController::ItemDrop(engine::Transform* item) {
    if (!item) return;
    // item is not null here, so an empty reference in the list cannot match it.
    if (std::any_of(items.begin(), items.end(), [item](const auto& seen) { return seen.Get() == item; })) return;
    items.emplace_back(item);
    engine::Instantiate(waterDropVFX, item->position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), transform());
}

void BarrelEffectsController::TornadoShow(const engine::Color& targetColor) {
    ShelfServices::PlaySound(SoundController::SoundKey::TornadoSound);
    StartRoutine(ShowTornado(targetColor));
}

engine::Routine BarrelEffectsController::ShowTornado(engine::Color targetColor) {
    for (TornadoSettings& setting : tornadoSettings) {
        if (!setting.targetMat) continue;
        engine::Color c = setting.startColor;
        // Red, green and blue go back to the start, while the alpha stays as it is because it is
        // driven separately through alphaKeyInShader.
        c.a = setting.targetMat->GetColor(colorKeyInShader).a;
        setting.targetMat->SetColor(colorKeyInShader, c);
    }
    if (engine::Transform* tornado = tornadoEffect.Get()) {
        tornado->SetLocalScale(tornadoStartScale);
        engine::DOScale(tornado, targetTornadoScale, tornadoShowTime);
    }
    for (TornadoSettings& setting : tornadoSettings) {
        if (!setting.targetMat) continue;
        engine::Color c = setting.targetMat->GetColor(alphaKeyInShader);
        c.a = 0.0f;
        setting.targetMat->SetColor(alphaKeyInShader, c);
        TweenTornadoAlpha(setting, setting.targetAlpha, tornadoShowTime);
    }
    // Growth and fade-in run together during this wait, and the turn to targetColor takes the same
    // time again, so the whole show lasts 2 seconds by default.
    co_await engine::WaitForSeconds(tornadoShowTime);
    for (TornadoSettings& setting : tornadoSettings) {
        if (!setting.targetMat) continue;
        // the colour turns, the transparency stays
        const engine::Color end(targetColor.r, targetColor.g, targetColor.b, setting.targetMat->GetColor(colorKeyInShader).a);
        engine::DOColor(setting.targetMat, end, colorKeyInShader, tornadoShowTime);
    }
}

void BarrelEffectsController::TweenTornadoAlpha(TornadoSettings& setting, float alpha, float time) {
    // The tween holds the material weakly and the key by value, so it neither keeps the material
    // alive nor needs this component. Once the material is gone, the getter gives 0 and the setter
    // does nothing.
    std::weak_ptr<engine::Material> weak = setting.targetMat;
    const std::string key = alphaKeyInShader;
    engine::DOTo<float>(
        [weak, key] {
            auto material = weak.lock();
            return material ? material->GetColor(key).a : 0.0f;
        },
        [weak, key](const float& a) {
            if (auto material = weak.lock()) {
                // The colour is read again at each step and only its alpha replaced, so red, green
                // and blue set in the meantime survive.
                engine::Color c = material->GetColor(key);
                c.a = a;
                material->SetColor(key, c);
            }
        },
        alpha, time)
        .SetTarget(static_cast<const void*>(setting.targetMat.get()));
}

// Fades the alpha only; the scale and the colour are put back by the next ShowTornado.
void BarrelEffectsController::TornadoHide() {
    for (TornadoSettings& setting : tornadoSettings)
        if (setting.targetMat) TweenTornadoAlpha(setting, 0.0f, tornadoHideTime);
}

std::vector<std::shared_ptr<engine::Material>> BarrelEffectsController::OutlineMaterials() const {
    if (engine::MeshRenderer* renderer = burrelOutline.Get()) return renderer->materials();
    return {};
}

void BarrelEffectsController::TweenOutline(float width, float time) {
    disolveTweenOutline.Kill();
    for (const auto& material : OutlineMaterials())
        disolveTweenOutline = engine::DOFloat(material, width, engine::Material::kOutline, time);
}

void BarrelEffectsController::TweenDissolve(float value, float time) {
    // The previous tweens end first, so that a start and an end close together do not both write
    // the same dissolve value.
    for (engine::Tween& tween : disolveTween) tween.Kill();
    disolveTween.clear();
    for (const auto& renderer : disolveRenderers)
        if (renderer)
            for (const auto& material : renderer->materials())
                disolveTween.push_back(engine::DOFloat(material, value, disolveValueKeyInShader, time));
}

void BarrelEffectsController::StartDisolve(float time) {
    if (time == -1.0f) time = disolveTime;
    // The outline gets half the time, so it is gone before the body is: with 1 second it reaches 0
    // after 0.5, and the dissolve ends after 1.
    TweenOutline(0.0f, time * 0.5f);
    TweenDissolve(disolvedValue, time);
}

void BarrelEffectsController::EndDisolve(float time) {
    // In mythic mode this call changes nothing, so a dissolved barrel stays dissolved.
    if (isMythicMode) return;
    if (time == -1.0f) time = disolveTime;
    TweenOutline(outlineStartValue, time);
    TweenDissolve(disolveStartValue, time);
}
