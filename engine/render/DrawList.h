#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/GLDevice.h"

namespace engine {

class Camera;
class Material;
class Mesh;

// One material on one submesh of a renderer.
struct DrawItem {
    const Mesh* mesh;
    const Material* material;
    glm::mat4 model;
    int submesh;
    float distance;  // from the camera, for far-to-near blending
    const void* renderer;  // with the material's slot, who the draw is from frame to frame
    int slot;
};

// What one camera draws, gathered without the graphics card: opaque surfaces by render queue,
// blended ones by queue and then far to near, the blob shadows and the particles as sprite triangles.
struct DrawList {
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> blended;
    std::vector<SpriteVertex> shadows;
    std::vector<SpriteVertex> particles;

    // Refills the lists for the camera; shadowStrength is how dark the blobs are (0 .. 1).
    void Build(const Camera& camera, float shadowStrength);
};

}  // namespace engine
