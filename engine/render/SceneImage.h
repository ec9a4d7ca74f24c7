#pragma once
#include <cstdint>

namespace engine {

// The two pictures of a layered view, on the graphics card, at the window's size and sample count:
// the settled one, with its depth, drawn only when the settled layer changed; and the composed one,
// a copy of it with the moving layer drawn over, which is what the window shows. Needs a current
// OpenGL context; the framebuffers are made, or remade at a new size, on use.
class SceneImage {
public:
    SceneImage() = default;
    ~SceneImage();
    SceneImage(const SceneImage&) = delete;
    SceneImage& operator=(const SceneImage&) = delete;

    // Binds the settled picture, to draw it afresh.
    void BindSettled(int width, int height);
    // Copies the settled picture, colour and depth, into the composed one and binds that.
    void ComposeOverSettled();
    // Copies the composed picture onto the window's framebuffer, which stays bound.
    void Show(int width, int height) const;

private:
    struct Target {
        std::uint32_t framebuffer = 0, color = 0, depth = 0;
    };
    void Make(Target& target, int samples);
    void Release(Target& target);

    Target settled_, composed_;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
