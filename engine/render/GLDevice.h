#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/Color.h"

namespace engine {

class Mesh;
class Texture;
class RenderTexture;

// A vertex of the sprite batch: particles, blob shadows and interface quads.
struct SpriteVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 color;
};

// The OpenGL side of the renderer: shader programs, uploads of meshes and textures, render
// targets and a batch buffer. Needs a current OpenGL 3.3 context.
class GLDevice {
public:
    GLDevice();
    ~GLDevice();
    GLDevice(const GLDevice&) = delete;
    GLDevice& operator=(const GLDevice&) = delete;

    // Deletes what resources released since the last frame.
    void CollectReleased();

    // uniforms of the lit pass for one draw
    struct SurfaceParams {
        glm::mat4 model{1.0f};
        glm::mat4 viewProjection{1.0f};
        glm::vec3 cameraPosition{0.0f};
        glm::vec3 lightDirection{0.0f, -1.0f, 0.0f};
        glm::vec3 lightColor{1.0f};
        glm::vec3 ambient{0.5f};
        Color color;
        Color emission{0, 0, 0, 0};
        const Texture* texture = nullptr;
        float dissolve = 0.0f;
        float outline = 0.0f;  // > 0: the inflated silhouette in the outline colour
        bool unlit = false;
    };
    void DrawMesh(const Mesh& mesh, int submesh, const SurfaceParams& params);

    // The sky: a vertical gradient over the whole target.
    void DrawSky(const Color& horizon, const Color& top);

    // Triangles of sprite vertices (three per triangle) with the texture (null: white) or,
    // with `roundSoft`, each quad's uv read as a soft round spot.
    void DrawSprites(const std::vector<SpriteVertex>& triangles, const glm::mat4& viewProjection, const Texture* texture,
                     bool roundSoft);

    // Binds the texture's framebuffer (made on first use), or the window's when null.
    void BindTarget(const RenderTexture* target, int windowWidth, int windowHeight);
    // rgba rows from the top of what the bound target holds
    std::vector<uint8_t> ReadPixels(int width, int height);

private:
    // the lit pass, one program per variant
    enum SurfaceVariant { kTextured = 1, kDissolving = 2, kUnlit = 4, kSurfaceVariants = 8 };
    struct SurfaceProgram {
        explicit SurfaceProgram(int variant);
        uint32_t id = 0;
        int model, normalMatrix, viewProjection, outline, toLight, lightColor, ambient, cameraPosition, color, emission,
            rimColor, dissolve;
    };
    struct SpriteProgram {
        SpriteProgram() = default;
        explicit SpriteProgram(bool roundSoft);
        uint32_t id = 0;
        int viewProjection = -1;
    };
    void BindTexture(const Texture* texture, int unit);
    void PrepareMesh(const Mesh& mesh);
    void PrepareRenderTarget(const RenderTexture& target);

    std::vector<SurfaceProgram> surfacePrograms_;  // by variant
    uint32_t skyProgram_ = 0;
    int skyHorizon_ = -1, skyTop_ = -1;
    std::array<SpriteProgram, 2> spritePrograms_;  // textured, round soft spot
    uint32_t emptyVao_ = 0;
    uint32_t spriteVao_ = 0;
    uint32_t spriteVbo_ = 0;
    uint32_t whiteTexture_ = 0;
};

}  // namespace engine
