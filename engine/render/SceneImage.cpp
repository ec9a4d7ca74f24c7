/*
 * Drawing goes to two off-screen targets and reaches the window by blits. BindSettled and
 * BindFrame remake both targets when the size changes, while RestoreFrame and Show use them as
 * they are, so a bind at the current size must come first. RestoreFrame and BindFrame leave the
 * scissor test on for the draws that follow, and Show turns it off.
 */
#include "engine/render/SceneImage.h"

#include <epoxy/gl.h>

namespace engine {

SceneImage::~SceneImage() {
    Release(settled_);
    Release(frame_);
}

// Make creates colour and depth together, so a colour name stands for both. Clearing the target
// makes a second call harmless and makes Fits fail for settled_.
void SceneImage::Release(Target& target) {
    if (target.framebuffer) glDeleteFramebuffers(1, &target.framebuffer);
    const GLuint buffers[2] = {target.color, target.depth};
    if (target.color) glDeleteRenderbuffers(2, buffers);
    target = {};
}

// Leaves the new framebuffer bound, so callers bind the one they want afterwards.
void SceneImage::Make(Target& target, int samples) {
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    GLuint buffers[2];
    glGenRenderbuffers(2, buffers);
    target.color = buffers[0];
    target.depth = buffers[1];
    glBindRenderbuffer(GL_RENDERBUFFER, target.color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.color);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
}

void SceneImage::Fit(int width, int height) {
    if (Fits(width, height)) return;
    Release(settled_);
    Release(frame_);
    width_ = width;
    height_ = height;
    // as many samples as the window's own framebuffer, which a copy onto it needs
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL_SAMPLES describes the bound framebuffer, hence the bind to 0 first; a result of 0 gives
    // single-sampled storage.
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    Make(settled_, samples);
    Make(frame_, samples);
}

void SceneImage::BindSettled(int width, int height) {
    Fit(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, settled_.framebuffer);
    glViewport(0, 0, width_, height_);
}

namespace {

// The casts drop fractions, so corners should be whole pixels: (10, 20) to (110, 70) gives origin
// 10, 20 and size 100 x 50.
void DrawOnlyWithin(const PixelRect& rect) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(rect.x0), static_cast<GLint>(rect.y0), static_cast<GLsizei>(rect.x1 - rect.x0),
              static_cast<GLsizei>(rect.y1 - rect.y0));
}

}  // namespace

void SceneImage::RestoreFrame(const PixelRect& rect) {
    glDisable(GL_SCISSOR_TEST);  // it would clip the copy
    const auto x0 = static_cast<GLint>(rect.x0), y0 = static_cast<GLint>(rect.y0), x1 = static_cast<GLint>(rect.x1),
               y1 = static_cast<GLint>(rect.y1);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, settled_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame_.framebuffer);
    // Source and destination corners are equal because multisampled blits do not scale, and a
    // depth copy requires GL_NEAREST. With the depth in place, later draws are hidden behind
    // settled models.
    glBlitFramebuffer(x0, y0, x1, y1, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, frame_.framebuffer);
    glViewport(0, 0, width_, height_);
    DrawOnlyWithin(rect);
}

void SceneImage::BindFrame(int width, int height, const PixelRect& rect) {
    Fit(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, frame_.framebuffer);
    glViewport(0, 0, width_, height_);
    DrawOnlyWithin(rect);
}

void SceneImage::Show(int width, int height) const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Only colour is copied. With multisampling, width and height must equal the kept size or the
    // blit is an error.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
}

}  // namespace engine
