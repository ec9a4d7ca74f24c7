#pragma once
#include <memory>

#include "engine/render/Texture.h"

namespace engine {

// A texture a camera draws into (portraits of models for the interface). Whoever holds the
// shared_ptr keeps the picture, also after the camera is gone. Its CPU copy is empty (every pixel
// reads as transparent) until a camera has drawn into it.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depthBits);
    static std::shared_ptr<RenderTexture> Create(int width, int height, int depthBits = 24);

    // Asked-for depth buffer bits. The renderer always gives 3D cameras a depth buffer, so that a
    // model drawn into a texture "without depth" still shows its near side.
    int depth() const { return depthBits_; }

    // renderer side: the picture the camera drew, read back into the CPU copy
    void StoreRenderedPixels(std::vector<uint8_t> rgbaTopDown) { SetPixelsKeepVersion(std::move(rgbaTopDown)); ++rendered_; }
    // how many times a camera has drawn into it
    int renderedCount() const { return rendered_; }

private:
    int depthBits_ = 24;
    int rendered_ = 0;
};

}  // namespace engine
