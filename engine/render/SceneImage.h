#pragma once
#include <cstdint>

namespace engine {

// The two pictures of a layered view, on the graphics card, at the window's size and sample count:
// the settled one, with its depth, drawn only when the settled layer changed; and the frame, the
// whole screen as last shown (the settled picture, what moves over it and the interface), which is
// mended where it changed and copied onto the window. Needs a current OpenGL context; the
// framebuffers are made, or remade at a new size, on use.
class SceneImage {
public:
    SceneImage() = default;
    ~SceneImage();
    SceneImage(const SceneImage&) = delete;
    SceneImage& operator=(const SceneImage&) = delete;

    // Binds the settled picture, to draw it afresh.
    void BindSettled(int width, int height);
    // Copies the settled picture, colour and depth, into the frame within the rectangle (window
    // pixels from the bottom left) and binds the frame.
    void RestoreFrame(int x, int y, int width, int height);
    // Copies the frame onto the window's framebuffer, which stays bound.
    void Show(int width, int height) const;

private:
    struct Target {
        std::uint32_t framebuffer = 0, color = 0, depth = 0;
    };
    void Make(Target& target, int samples);
    void Release(Target& target);

    Target settled_, frame_;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
