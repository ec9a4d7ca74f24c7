/*
 * Tests a renderer's world box against a camera's clip planes to tell whether it can be in view.
 * State, layer and pixel size are checked first, so the matrix work is done only for pairs that
 * pass them, and the any-camera query stops at the first camera that succeeds.
 */
#include "engine/render/Visibility.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

// A box is out of view when all its corners lie beyond one of the six planes of the view.
bool BoxInView(const Bounds& box, const glm::mat4& viewProjection) {
    glm::vec4 corners[8];
    for (int i = 0; i < 8; ++i) {
        // The low three bits of i pick min or max per axis: i = 5 (binary 101) gives max x, min y,
        // max z.
        const glm::vec3 p((i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y, (i & 4) ? box.max.z : box.min.z);
        corners[i] = viewProjection * glm::vec4(p, 1.0f);
    }
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            bool allOutside = true;
            // Compared with w before any divide, so a corner behind the camera keeps its sign.
            for (const glm::vec4& c : corners) allOutside = allOutside && side * c[axis] > c.w;
            if (allOutside) return false;
        }
    }
    return true;
}

}  // namespace

bool IsVisibleFrom(const MeshRenderer& renderer, const Camera& camera) {
    if (!renderer.isActiveAndEnabled() || !camera.isActiveAndEnabled()) return false;
    if (!camera.Sees(renderer.gameObject()->layer()) || camera.pixelWidth() <= 0 || camera.pixelHeight() <= 0) return false;
    const Bounds bounds = renderer.worldBounds();
    return !bounds.empty && BoxInView(bounds, camera.projectionMatrix() * camera.viewMatrix());
}

bool IsVisibleToAnyCamera(const MeshRenderer& renderer) {
    for (const Camera* camera : Camera::allCameras())
        if (IsVisibleFrom(renderer, *camera)) return true;
    return false;
}

}  // namespace engine
