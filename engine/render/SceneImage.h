#pragma once
#include <cstdint>

#include "engine/render/ScreenDamage.h"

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

    // whether the pictures are of this size (else they are made afresh on the next bind)
    bool Fits(int width, int height) const { return settled_.framebuffer && width == width_ && height == height_; }
    // Binds the settled picture, to draw it afresh.
    void BindSettled(int width, int height);
    // Copies the settled picture, colour and depth, into the frame within the rectangle (whole
    // window pixels) and binds the frame, drawing only within it.
    void RestoreFrame(const PixelRect& rect);
    // Binds the frame, drawing only within the rectangle.
    void BindFrame(int width, int height, const PixelRect& rect);
    // Copies the frame onto the window's framebuffer, which stays bound.
    void Show(int width, int height) const;

private:
    struct Target {
        std::uint32_t framebuffer = 0, color = 0, depth = 0;
    };
    void Make(Target& target, int samples);
    void Release(Target& target);
    void Fit(int width, int height);

    Target settled_, frame_;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
