/*
 * Builds a texture of the asked size through Resize and remembers the asked-for depth bits beside
 * it.
 */
#include "engine/render/RenderTexture.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depthBits) : depthBits_(depthBits) { Resize(width, height); }

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int depthBits) {
    return std::make_shared<RenderTexture>(width, height, depthBits);
}

}  // namespace engine
