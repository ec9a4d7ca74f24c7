#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"

// The barrel body's effects: a splash when an object falls in, the tornado that rises out of it
// during a creation (in its own colours, then in the rarity's), the dissolve that fades the body
// while a podium stands in its place, and the matching shrink of its outline.
class BarrelEffectsController : public engine::Component {
public:
    // one renderer of the tornado
    struct TornadoSettings {
        engine::Ref<engine::MeshRenderer> targetRenderer;
        std::shared_ptr<engine::Material> targetMat;  // its own material, taken when created
        engine::Color startColor;
        float targetAlpha = 0.6f;
    };

    // editor
    engine::Prefab waterDropVFX;
    std::string alphaKeyInShader = engine::Material::kColor;  // its alpha is the tornado's transparency
    std::string colorKeyInShader = engine::Material::kColor;
    engine::Ref<engine::Transform> tornadoEffect;
    glm::vec3 targetTornadoScale{1.0f};
    float tornadoShowTime = 1.0f;
    float tornadoHideTime = 0.5f;
    std::vector<TornadoSettings> tornadoSettings;
    // the outline is the "_Outline" width of the body renderer's materials
    engine::Ref<engine::MeshRenderer> burrelOutline;
    std::vector<engine::Ref<engine::MeshRenderer>> disolveRenderers;
    std::string disolveValueKeyInShader = engine::Material::kDissolve;
    // our renderer counts the dissolve from 0 (whole) to 1 (gone)
    float disolvedValue = 1.0f;
    float disolveTime = 1.0f;
    // run time
    glm::vec3 tornadoStartScale{1.0f, 0.0f, 1.0f};
    float disolveStartValue = 0.0f;
    float outlineStartValue = 0.0f;
    std::vector<engine::Ref<engine::Transform>> items;
    bool isMythicMode = false;
    std::vector<engine::Tween> disolveTween;
    engine::Tween disolveTweenOutline;

    // A splash for an object that falls in, once per object.
    void ItemDrop(engine::Transform* item);
    void TornadoShow(const engine::Color& targetColor);
    void TornadoHide();
    // -1: the default time
    void StartDisolve(float time);
    void EndDisolve(float time);

protected:
    void Awake() override;

private:
    engine::Routine ShowTornado(engine::Color targetColor);
    void TweenTornadoAlpha(TornadoSettings& setting, float alpha, float time);
    std::vector<std::shared_ptr<engine::Material>> OutlineMaterials() const;
    void TweenOutline(float width, float time);
    void TweenDissolve(float value, float time);
};
