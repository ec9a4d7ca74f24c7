#include "engine/render/Renderer.h"

#include <algorithm>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GLDevice.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Screen.h"
#include "engine/window/Window.h"

namespace engine {

namespace {

// what a scene without a light gets: a warm sun from the upper front left and a cool sky
const glm::vec3 kDefaultLightDirection = glm::normalize(glm::vec3(0.4f, -1.0f, 0.6f));
const Color kDefaultLightColor{0.65f, 0.62f, 0.56f, 1.0f};
const Color kDefaultAmbient{0.42f, 0.46f, 0.56f, 1.0f};
constexpr float kDefaultShadowStrength = 0.45f;

glm::vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }
glm::vec4 Rgba(const Color& c) { return {c.r, c.g, c.b, c.a}; }

void AddQuad(std::vector<SpriteVertex>& out, const glm::vec3 (&corners)[4], const glm::vec2 (&uv)[4], const glm::vec4& color) {
    for (int i : {0, 1, 2, 0, 2, 3}) out.push_back({corners[i], uv[i], color});
}

}  // namespace

Renderer::Renderer(Window& window) : window_(&window) {
    // the painters fill the overlay in their own Render, before this one draws it
    OverlayPainters::Get();
    device_ = std::make_unique<GLDevice>();
    closingToken_ = window.OnContextClosing.Add([this] { CloseDevice(); });
}

Renderer::~Renderer() {
    if (!window_) return;
    window_->OnContextClosing.Remove(closingToken_);
    CloseDevice();
}

void Renderer::CloseDevice() {
    device_.reset();
    window_ = nullptr;
}

OverlayPainters::Token Renderer::AddOverlayPainter(int order, OverlayPainters::Painter painter) {
    return OverlayPainters::Get().Add(order, std::move(painter));
}

void Renderer::RemoveOverlayPainter(OverlayPainters::Token token) { OverlayPainters::Get().Remove(token); }

void Renderer::Render() {
    if (!device_) return;
    device_->CollectReleased();
    drawCalls_ = 0;
    const int width = Screen::width(), height = Screen::height();
    const Overlay2D& overlay = OverlayPainters::Get().overlay();
    // a closed curtain hides the views under it: only cameras drawing into textures still draw
    const std::optional<std::size_t> cover = overlay.LastScreenCover(width, height);
    bool screenDrawn = false;
    for (Camera* camera : Camera::allCameras()) {
        if (camera->pixelWidth() <= 0 || camera->pixelHeight() <= 0) continue;
        if (cover && !camera->targetTexture) continue;
        DrawCamera(*camera);
        if (!camera->targetTexture) screenDrawn = true;
    }
    device_->BindTarget(nullptr, width, height);
    if (!screenDrawn && !cover) {
        glClearColor(0.1f, 0.1f, 0.12f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    DrawOverlay(overlay, cover.value_or(0));
    if (keepLastFrame_) {
        lastFrame_ = device_->ReadPixels(width, height);
        for (std::size_t i = 3; i < lastFrame_.size(); i += 4) lastFrame_[i] = 255;
        lastFrameWidth_ = width;
        lastFrameHeight_ = height;
    }
    window_->Swap();
}

void Renderer::DrawCamera(Camera& camera) {
    RenderTexture* target = camera.targetTexture.get();
    device_->BindTarget(target, Screen::width(), Screen::height());
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags) {
        case Camera::ClearFlags::Sky:
            // no colour clear: the sky fills what the opaque models leave uncovered
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case Camera::ClearFlags::SolidColor:
            glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b, camera.backgroundColor.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case Camera::ClearFlags::DepthOnly:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case Camera::ClearFlags::Nothing:
            break;
    }

    const glm::mat4 viewProjection = camera.projectionMatrix() * camera.viewMatrix();
    const glm::vec3 eye = camera.transform()->position();
    GLDevice::SurfaceParams base;
    base.viewProjection = viewProjection;
    base.cameraPosition = eye;
    const Light* light = Light::main();
    base.lightDirection = light ? glm::normalize(light->direction()) : kDefaultLightDirection;
    base.lightColor = light ? Rgb(light->color) * light->intensity : Rgb(kDefaultLightColor);
    base.ambient = light ? Rgb(light->ambientColor) : Rgb(kDefaultAmbient);
    const float shadowStrength = light ? light->shadowStrength : kDefaultShadowStrength;

    drawList_.Build(camera, shadowStrength);

    const auto draw = [&](const DrawItem& item) {
        const Material& m = *item.material;
        GLDevice::SurfaceParams p = base;
        p.model = item.model;
        p.texture = m.texture().get();
        p.dissolve = m.GetFloat(Material::kDissolve);
        const float outline = m.GetFloat(Material::kOutline);
        if (outline > 0.0f) {
            // the silhouette: the mesh blown up along its normals, only its back faces
            glEnable(GL_CULL_FACE);
            glCullFace(GL_FRONT);
            GLDevice::SurfaceParams o = p;
            o.color = m.GetColor(Material::kOutlineColor);
            o.outline = outline;
            o.unlit = true;
            o.texture = nullptr;
            device_->DrawMesh(*item.mesh, item.submesh, o);
            ++drawCalls_;
            glCullFace(GL_BACK);
            // a material that is only an outline draws nothing more
            if (m.color().a <= 0.0f) return;
        }
        if (m.doubleSided)
            glDisable(GL_CULL_FACE);
        else
            glEnable(GL_CULL_FACE);
        p.color = m.color();
        p.emission = m.emission();
        p.unlit = m.shading == Material::Shading::Unlit;
        device_->DrawMesh(*item.mesh, item.submesh, p);
        ++drawCalls_;
    };

    glCullFace(GL_BACK);
    // the view mirrors the left-handed scene, so fronts turn clockwise on screen
    glFrontFace(GL_CW);
    for (const DrawItem& item : drawList_.opaque) draw(item);
    if (camera.clearFlags == Camera::ClearFlags::Sky) {
        // at the far plane, behind every model: only the pixels nothing covers are painted
        glDisable(GL_CULL_FACE);
        glDepthMask(GL_FALSE);
        device_->DrawSky(camera.skyHorizonColor, camera.skyTopColor);
        ++drawCalls_;
    }

    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    if (!drawList_.shadows.empty()) {
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1.0f, -1.0f);
        device_->DrawSprites(drawList_.shadows, viewProjection, nullptr, true);
        glDisable(GL_POLYGON_OFFSET_FILL);
        ++drawCalls_;
    }
    for (const DrawItem& item : drawList_.blended) draw(item);

    glDisable(GL_CULL_FACE);
    if (!drawList_.particles.empty()) {
        device_->DrawSprites(drawList_.particles, viewProjection, nullptr, true);
        ++drawCalls_;
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);

    if (target) target->StoreRenderedPixels(device_->ReadPixels(target->width(), target->height()));
}

void Renderer::DrawOverlay(const Overlay2D& overlay, std::size_t firstQuad) {
    const auto& quads = overlay.quads();
    if (quads.size() <= firstQuad) return;
    const int width = Screen::width(), height = Screen::height();
    const glm::mat4 projection = glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    std::vector<SpriteVertex> batch;
    std::size_t start = firstQuad;
    while (start < quads.size()) {
        // one draw for each run of quads with the same texture and clip
        const Texture* texture = quads[start].texture.get();
        const std::optional<glm::vec4> clip = overlay.ClipRectOf(start);
        std::size_t end = start;
        batch.clear();
        while (end < quads.size() && quads[end].texture.get() == texture && overlay.ClipRectOf(end) == clip) {
            const OverlayQuad& q = quads[end];
            const glm::vec3 corners[4] = {glm::vec3(q.corners[0], 0.0f), glm::vec3(q.corners[1], 0.0f), glm::vec3(q.corners[2], 0.0f),
                                          glm::vec3(q.corners[3], 0.0f)};
            AddQuad(batch, corners, q.uv, Rgba(q.color));
            ++end;
        }
        if (clip) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(std::floor(clip->x)), static_cast<GLint>(std::floor(clip->y)),
                      static_cast<GLsizei>(std::ceil(clip->z)), static_cast<GLsizei>(std::ceil(clip->w)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        device_->DrawSprites(batch, projection, texture, false);
        ++drawCalls_;
        start = end;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

bool Renderer::SaveScreenshot(const std::string& path) const {
    if (lastFrame_.empty()) {
        Log::Warning("no frame to save as " + path);
        return false;
    }
    if (!PngWriter::Write(path, lastFrameWidth_, lastFrameHeight_, lastFrame_)) {
        Log::Warning("cannot write the screenshot " + path);
        return false;
    }
    Log::Info("screenshot saved to " + path);
    return true;
}

}  // namespace engine
