#include "engine/render/Renderer.h"

#include <algorithm>
#include <optional>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GLDevice.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PngWriter.h"
#include "engine/render/SceneImage.h"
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

// The lit pass of one item; with an outline, `outline` gets the silhouette's pass.
GLDevice::SurfaceParams SurfaceOf(const DrawItem& item, const GLDevice::SurfaceParams& base, std::optional<GLDevice::SurfaceParams>& outline) {
    const Material& m = *item.material;
    GLDevice::SurfaceParams p = base;
    p.model = item.model;
    p.texture = m.texture().get();
    p.dissolve = m.GetFloat(Material::kDissolve);
    if (const float width = m.GetFloat(Material::kOutline); width > 0.0f) {
        GLDevice::SurfaceParams o = p;
        o.color = m.GetColor(Material::kOutlineColor);
        o.outline = width;
        o.unlit = true;
        o.texture = nullptr;
        outline = o;
    }
    p.color = m.color();
    p.emission = m.emission();
    p.unlit = m.shading == Material::Shading::Unlit;
    return p;
}

void AddSurfaceInputs(const GLDevice::SurfaceParams& p, ViewInputs& inputs) {
    inputs.Add(p.model);
    inputs.Add(p.color);
    inputs.Add(p.emission);
    inputs.Add(p.texture);
    inputs.Add(p.texture ? p.texture->contentVersion() : 0);
    inputs.Add(p.dissolve);
    inputs.Add(p.outline);
    inputs.Add(static_cast<std::uint64_t>(p.unlit));
}

void AddSpriteInputs(const std::vector<SpriteVertex>& vertices, ViewInputs& inputs) {
    inputs.Add(static_cast<std::uint64_t>(vertices.size()));
    for (const SpriteVertex& v : vertices) {
        inputs.Add(v.position);
        inputs.Add(v.uv.x);
        inputs.Add(v.uv.y);
        inputs.Add(Color(v.color.r, v.color.g, v.color.b, v.color.a));
    }
}


// what every draw of the view shares
void AddSharedInputs(const Camera& camera, const GLDevice::SurfaceParams& base, ViewInputs& inputs) {
    inputs.Add(base.viewProjection);
    inputs.Add(base.cameraPosition);
    inputs.Add(base.lightDirection);
    inputs.Add(base.lightColor);
    inputs.Add(base.ambient);
    inputs.Add(static_cast<std::uint64_t>(camera.clearFlags));
    inputs.Add(camera.backgroundColor);
    inputs.Add(camera.skyHorizonColor);
    inputs.Add(camera.skyTopColor);
}

// everything one item's passes read
void AddDrawInputs(const DrawItem& item, const GLDevice::SurfaceParams& base, ViewInputs& inputs) {
    inputs.Add(item.mesh);
    inputs.Add(item.mesh->version());
    inputs.Add(static_cast<std::uint64_t>(item.submesh));
    inputs.Add(static_cast<std::uint64_t>(item.material->doubleSided));
    std::optional<GLDevice::SurfaceParams> outline;
    AddSurfaceInputs(SurfaceOf(item, base, outline), inputs);
    if (outline) AddSurfaceInputs(*outline, inputs);
}

}  // namespace

Renderer::Renderer(Window& window) : window_(&window) {
    device_ = std::make_unique<GLDevice>();
    sceneImage_ = std::make_unique<SceneImage>();
    closingToken_ = window.OnContextClosing.Add([this] { CloseDevice(); });
}

Renderer::~Renderer() {
    if (!window_) return;
    window_->OnContextClosing.Remove(closingToken_);
    CloseDevice();
}

void Renderer::CloseDevice() {
    sceneImage_.reset();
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
    const Overlay2D& overlay = OverlayPainters::Get().Painted();
    // a closed curtain hides the views under it: only cameras drawing into textures still draw
    const std::optional<std::size_t> cover = overlay.LastScreenCover(width, height);
    std::size_t screenViews = 0;
    bool texturesDrawn = false;
    for (Camera* camera : Camera::allCameras()) {
        if (camera->pixelWidth() <= 0 || camera->pixelHeight() <= 0) continue;
        if (camera->targetTexture) {
            View view;
            PrepareView(*camera, view);
            device_->BindTarget(camera->targetTexture.get(), width, height);
            DrawView(view);
            camera->targetTexture->StoreRenderedPixels(device_->ReadPixels(camera->targetTexture->width(), camera->targetTexture->height()));
            texturesDrawn = true;
        } else if (!cover) {
            if (screenViews == views_.size()) views_.emplace_back();
            PrepareView(*camera, views_[screenViews++]);
        }
    }
    if (screenViews > 0) {
        DrawScreenViews(screenViews, width, height, texturesDrawn);
    } else {
        device_->BindTarget(nullptr, width, height);
        if (!cover) {
            glClearColor(0.1f, 0.1f, 0.12f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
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

void Renderer::DrawScreenViews(std::size_t count, int width, int height, bool texturesDrawn) {
    const Camera::ClearFlags clear = views_[0].camera->clearFlags;
    // layers serve the usual screen, one view that paints all its pixels itself
    if (count != 1 || (clear != Camera::ClearFlags::Sky && clear != Camera::ClearFlags::SolidColor)) {
        device_->BindTarget(nullptr, width, height);
        for (std::size_t i = 0; i < count; ++i) DrawView(views_[i]);
        return;
    }
    const View& view = views_[0];
    ViewInputs shared;
    shared.Add(static_cast<std::uint64_t>(width));
    shared.Add(static_cast<std::uint64_t>(height));
    AddSharedInputs(*view.camera, view.base, shared);
    const std::vector<DrawItem>& opaque = view.list.opaque;
    draws_.resize(opaque.size());
    for (std::size_t i = 0; i < opaque.size(); ++i) {
        draws_[i].key = {opaque[i].renderer, opaque[i].slot};
        draws_[i].inputs.Clear();
        AddDrawInputs(opaque[i], view.base, draws_[i].inputs);
    }
    ViewInputs late;
    for (const DrawItem& item : view.list.blended) AddDrawInputs(item, view.base, late);
    AddSpriteInputs(view.list.shadows, late);
    AddSpriteInputs(view.list.particles, late);

    // a texture drawn this frame may be on a model: its pixels are not among the inputs
    const ViewLayers::Frame frame = layers_.Next(shared, draws_, late, texturesDrawn);
    if (frame.direct) {
        device_->BindTarget(nullptr, width, height);
        DrawView(view);
        return;
    }
    if (frame.drawSettled) {
        sceneImage_->BindSettled(width, height);
        ClearView(*view.camera);
        DrawOpaque(view, &frame.settled, true);
        DrawSky(*view.camera);
    }
    if (frame.drawOnTop) {
        sceneImage_->ComposeOverSettled();
        DrawOpaque(view, &frame.settled, false);
        DrawLate(view);
    }
    sceneImage_->Show(width, height);
}

void Renderer::PrepareView(Camera& camera, View& view) {
    view.camera = &camera;
    GLDevice::SurfaceParams& base = view.base;
    base = {};
    base.viewProjection = camera.projectionMatrix() * camera.viewMatrix();
    base.cameraPosition = camera.transform()->position();
    const Light* light = Light::main();
    base.lightDirection = light ? glm::normalize(light->direction()) : kDefaultLightDirection;
    base.lightColor = light ? Rgb(light->color) * light->intensity : Rgb(kDefaultLightColor);
    base.ambient = light ? Rgb(light->ambientColor) : Rgb(kDefaultAmbient);
    view.list.Build(camera, light ? light->shadowStrength : kDefaultShadowStrength);
}

void Renderer::DrawView(const View& view) {
    ClearView(*view.camera);
    DrawOpaque(view, nullptr, true);
    DrawSky(*view.camera);
    DrawLate(view);
}

void Renderer::ClearView(const Camera& camera) {
    glDisable(GL_SCISSOR_TEST);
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
}

void Renderer::DrawItemPasses(const DrawItem& item, const GLDevice::SurfaceParams& base) {
    std::optional<GLDevice::SurfaceParams> outline;
    const GLDevice::SurfaceParams p = SurfaceOf(item, base, outline);
    if (outline) {
        // the silhouette: the mesh blown up along its normals, only its back faces
        glEnable(GL_CULL_FACE);
        glCullFace(GL_FRONT);
        device_->DrawMesh(*item.mesh, item.submesh, *outline);
        ++drawCalls_;
        glCullFace(GL_BACK);
        // a material that is only an outline draws nothing more
        if (p.color.a <= 0.0f) return;
    }
    if (item.material->doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    device_->DrawMesh(*item.mesh, item.submesh, p);
    ++drawCalls_;
}

void Renderer::DrawOpaque(const View& view, const std::vector<bool>* settled, bool settledOnes) {
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glCullFace(GL_BACK);
    // the view mirrors the left-handed scene, so fronts turn clockwise on screen
    glFrontFace(GL_CW);
    const std::vector<DrawItem>& opaque = view.list.opaque;
    for (std::size_t i = 0; i < opaque.size(); ++i)
        if (!settled || (*settled)[i] == settledOnes) DrawItemPasses(opaque[i], view.base);
}

void Renderer::DrawSky(const Camera& camera) {
    if (camera.clearFlags != Camera::ClearFlags::Sky) return;
    // at the far plane, behind every model: only the pixels nothing covers are painted
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    device_->DrawSky(camera.skyHorizonColor, camera.skyTopColor);
    ++drawCalls_;
    glDepthMask(GL_TRUE);
}

void Renderer::DrawLate(const View& view) {
    const DrawList& list = view.list;
    const glm::mat4& viewProjection = view.base.viewProjection;
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    if (!list.shadows.empty()) {
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1.0f, -1.0f);
        device_->DrawSprites(list.shadows, viewProjection, nullptr, true);
        glDisable(GL_POLYGON_OFFSET_FILL);
        ++drawCalls_;
    }
    for (const DrawItem& item : list.blended) DrawItemPasses(item, view.base);

    glDisable(GL_CULL_FACE);
    if (!list.particles.empty()) {
        device_->DrawSprites(list.particles, viewProjection, nullptr, true);
        ++drawCalls_;
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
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
