#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Ray.h"
#include "engine/render/RenderTexture.h"

namespace engine {

// A view of the scene, looking along its transform's +Z, onto the screen or into a texture.
// Cameras draw in ascending depth; those with a target texture draw before the screen's.
class Camera : public Component {
public:
    enum class ClearFlags { Sky, SolidColor, DepthOnly, Nothing };

    // lens
    float fieldOfView = 60.0f;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    // what is drawn
    ClearFlags clearFlags = ClearFlags::Sky;
    Color backgroundColor{0.35f, 0.6f, 0.85f, 1.0f};
    Color skyTopColor{0.42f, 0.68f, 0.95f, 1.0f};
    Color skyHorizonColor{0.86f, 0.93f, 1.0f, 1.0f};
    float depth = 0.0f;
    int cullingMask = ~0;  // bit n shows layer n
    std::shared_ptr<RenderTexture> targetTexture;

    // pixels of the target (the texture, or else the screen)
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & (1 << layer)) != 0; }

    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;

    // x, y in pixels of the target (origin bottom left); z: distance in front of the camera
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // The camera's view of the world as it is now, for many points at the cost of one.
    struct ScreenProjection {
        glm::mat4 viewProjection{1.0f};
        glm::vec3 eye{0.0f}, forward{0.0f, 0.0f, 1.0f};
        glm::vec2 pixels{0.0f};
        // as WorldToScreenPoint
        glm::vec3 operator()(const glm::vec3& world) const;
    };
    ScreenProjection screenProjection() const;
    // the world point at the pixel, z units in front of the camera
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // from the near plane through the pixel
    Ray ScreenPointToRay(const glm::vec2& screen) const;

    // The first active camera tagged "MainCamera", else the first one drawing to the screen; null when none.
    static Camera* main();
    // active cameras in drawing order
    static std::vector<Camera*> allCameras();

protected:
    // a camera draws while it is enabled on an active object
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
