/*
 * Draws the cameras' views and the interface over them, repainting as little as it can. Render
 * serves cameras with a target texture first; then one screen view goes through DrawLayered, none
 * through DrawInterfaceOnly, and several views, or one the layers decline, are drawn whole. The
 * two saving ways list what each draw reads as ViewInputs, let damage_ turn differences into a
 * dirty rectangle and mend that part of sceneImage_. kept_ says what that image holds and must be
 * reset whenever the window is painted without it. Everything here needs the device, which is
 * dropped when the window's context closes.
 */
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

// Two triangles sharing the diagonal from corner 0 to corner 2, so the corners must run around the
// edge in order.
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
        // Copied before colour and emission are set: the silhouette shares the model matrix and
        // dissolve with the surface, but keeps the base's emission.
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

// Lists the values SurfaceOf sets for an item. A new field that changes the picture must be added
// here too, or its change goes unnoticed and the old pixels stay.
void AddSurfaceInputs(const GLDevice::SurfaceParams& p, ViewInputs& inputs) {
    inputs.Add(p.model);
    inputs.Add(p.color);
    inputs.Add(p.emission);
    inputs.Add(p.texture);
    // The pointer stays the same when a texture's content changes, so the version is compared as
    // well.
    inputs.Add(p.texture ? p.texture->contentVersion() : 0);
    inputs.Add(p.dissolve);
    inputs.Add(p.outline);
    inputs.Add(static_cast<std::uint64_t>(p.unlit));
}

// the rectangle in whole pixels, one more around for smoothed edges, on the screen
PixelRect WholePixels(const PixelRect& r, const PixelRect& screen) {
    // An empty rectangle has to stay empty; the margin below would turn it into a patch to
    // repaint.
    if (r.empty()) return {};
    // For example, 10.3 to 20.6 becomes 9 to 22.
    return PixelRect{std::floor(r.x0) - 1.0f, std::floor(r.y0) - 1.0f, std::ceil(r.x1) + 1.0f, std::ceil(r.y1) + 1.0f}.Intersect(screen);
}

// what every draw of the view shares
void AddSharedInputs(const Camera& camera, const GLDevice::SurfaceParams& base, ViewInputs& inputs) {
    // These go to the layers once for the whole view and are not repeated in each item's inputs.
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
    // Catches a mesh edited in place, whose address does not change.
    inputs.Add(item.mesh->version());
    inputs.Add(static_cast<std::uint64_t>(item.submesh));
    inputs.Add(static_cast<std::uint64_t>(item.material->doubleSided));
    std::optional<GLDevice::SurfaceParams> outline;
    AddSurfaceInputs(SurfaceOf(item, base, outline), inputs);
    // An outline adds a second set of inputs, so switching it on or off also counts as a change.
    if (outline) AddSurfaceInputs(*outline, inputs);
}

}  // namespace

Renderer::Renderer(Window& window) : window_(&window) {
    device_ = std::make_unique<GLDevice>();
    sceneImage_ = std::make_unique<SceneImage>();
    // GL objects must be deleted while their context still exists, so the device is closed on this
    // event and not only in the destructor.
    closingToken_ = window.OnContextClosing.Add([this] { CloseDevice(); });
}

Renderer::~Renderer() {
    // A null window means the context closed earlier and CloseDevice has already run; the window
    // is not touched again.
    if (!window_) return;
    window_->OnContextClosing.Remove(closingToken_);
    CloseDevice();
}

void Renderer::CloseDevice() {
    // The scene image goes before the device, and the cleared pointers make later calls of Render
    // and the destructor return at once.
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
    // Counts the entries of views_ that belong to this frame. The vector never shrinks, so entries
    // beyond the count are left from earlier frames.
    std::size_t screenViews = 0;
    bool texturesDrawn = false;
    for (Camera* camera : Camera::allCameras()) {
        if (camera->pixelWidth() <= 0 || camera->pixelHeight() <= 0) continue;
        if (camera->targetTexture) {
            View view;
            PrepareView(*camera, view);
            device_->BindTarget(camera->targetTexture.get(), width, height);
            DrawView(view);
            // Read back while the texture is still the bound target, before the next camera or the
            // window takes its place.
            camera->targetTexture->StoreRenderedPixels(device_->ReadPixels(camera->targetTexture->width(), camera->targetTexture->height()));
            texturesDrawn = true;
        } else if (!cover) {
            if (screenViews == views_.size()) views_.emplace_back();
            PrepareView(*camera, views_[screenViews++]);
        }
    }
    // a texture drawn this frame may be on a model or a quad: everything is drawn afresh
    Layered layered = Layered::No;
    // With two or more screen views neither way is tried, and layered stays No.
    if (screenViews == 1) layered = DrawLayered(views_[0], overlay, width, height, texturesDrawn);
    if (screenViews == 0) layered = DrawInterfaceOnly(overlay, cover, width, height, texturesDrawn);
    const bool exposed = window_->TakeExposed();
    // nothing changed: the window still shows the last frame (and the kept copy is still it)
    if (layered == Layered::Unchanged && !exposed) return;
    // The picture is still right but the window lost it, so the kept image is shown again without
    // redrawing.
    if (layered == Layered::Unchanged) sceneImage_->Show(width, height);
    if (layered == Layered::No) {
        // What follows paints the window directly, so the kept image no longer matches it and the
        // next layered frame must start from the full screen.
        kept_ = Kept::Nothing;
        device_->BindTarget(nullptr, width, height);
        for (std::size_t i = 0; i < screenViews; ++i) DrawView(views_[i]);
        // A cover never gets here, because DrawInterfaceOnly does not answer No; hence the overlay
        // is painted from its first quad.
        DrawOverlay(overlay, 0, std::nullopt);
    }
    if (keepLastFrame_) {
        // Read before the swap, after which the back buffer's content is undefined.
        lastFrame_ = device_->ReadPixels(width, height);
        // Blending can leave any alpha in the frame, and a screenshot would then come out
        // see-through; bytes 3, 7, 11 and so on are made opaque.
        for (std::size_t i = 3; i < lastFrame_.size(); i += 4) lastFrame_[i] = 255;
        lastFrameWidth_ = width;
        lastFrameHeight_ = height;
    }
    window_->Swap();
}

Renderer::Layered Renderer::DrawLayered(const View& view, const Overlay2D& overlay, int width, int height, bool texturesDrawn) {
    // layers serve the usual screen, one view that paints all its pixels itself
    const Camera::ClearFlags clear = view.camera->clearFlags;
    if (clear != Camera::ClearFlags::Sky && clear != Camera::ClearFlags::SolidColor) return Layered::No;
    ViewInputs shared;
    shared.Add(static_cast<std::uint64_t>(width));
    shared.Add(static_cast<std::uint64_t>(height));
    AddSharedInputs(*view.camera, view.base, shared);
    const std::vector<DrawItem>& opaque = view.list.opaque;
    // draws_[i] and frame.settled[i] both speak of opaque[i]. ReportOverSettled and DrawOpaque
    // rely on this shared order.
    draws_.resize(opaque.size());
    for (std::size_t i = 0; i < opaque.size(); ++i) {
        draws_[i].key = {opaque[i].renderer, opaque[i].slot};
        draws_[i].inputs.Clear();
        AddDrawInputs(opaque[i], view.base, draws_[i].inputs);
    }
    const ViewLayers::Frame frame = layers_.Next(shared, draws_, texturesDrawn);
    if (frame.direct) return Layered::No;

    const PixelRect screen{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    // Covers what is drawn over the settled layer: unsettled and blended models, shadows,
    // particles and the interface.
    PixelRect dirty = ReportOverSettled(view, frame.settled, overlay, screen);
    if (!frame.drawSettled && kept_ == Kept::Layers && dirty.empty()) return Layered::Unchanged;
    // A new settled layer, or an image last used for something else, leaves no pixel to build on,
    // so the whole screen counts as dirty.
    if (frame.drawSettled || kept_ != Kept::Layers) dirty = screen;
    // Background, settled models and sky make up the lower layer. It is painted again only when
    // the layers ask for it, and later frames start from it.
    if (frame.drawSettled) {
        sceneImage_->BindSettled(width, height);
        ClearView(*view.camera);
        DrawOpaque(view, &frame.settled, true);
        DrawSky(*view.camera);
    }
    const PixelRect mended = WholePixels(dirty, screen);
    if (!mended.empty()) {
        sceneImage_->RestoreFrame(mended);
        // Only the models that are not settled, as the others are already in the restored layer.
        DrawOpaque(view, &frame.settled, false);
        DrawLate(view);
        // The overlay comes last, over the blended models. It gets the rectangle because it sets
        // the scissor anew for each batch.
        DrawOverlay(overlay, 0, mended);
    }
    kept_ = Kept::Layers;
    sceneImage_->Show(width, height);
    return Layered::Shown;
}

Renderer::Layered Renderer::DrawInterfaceOnly(const Overlay2D& overlay, std::optional<std::size_t> cover, int width, int height,
                                              bool texturesDrawn) {
    const PixelRect screen{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    // Quads before the cover are hidden by it, so painting starts at the cover itself.
    const std::size_t firstQuad = cover.value_or(0);
    damage_.Begin();
    // Reported even when the whole screen will be painted anyway, so that the next frame is
    // compared with this one.
    ReportInterface(overlay, firstQuad, screen);
    PixelRect dirty = damage_.End();
    // a texture drawn this frame may be on a quad
    const Kept base = cover ? Kept::Cover : Kept::Interface;
    // A curtain and an open interface have different grounds, so going from one to the other
    // repaints everything, as does a new window size.
    const bool kept = kept_ == base && sceneImage_->Fits(width, height) && !texturesDrawn;
    if (kept && dirty.empty()) return Layered::Unchanged;
    if (!kept) dirty = screen;
    const PixelRect mended = WholePixels(dirty, screen);
    sceneImage_->BindFrame(width, height, mended);
    // under a curtain its own quad is the picture's ground; else the empty screen's colour
    if (!cover) {
        glClearColor(0.1f, 0.1f, 0.12f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    DrawOverlay(overlay, firstQuad, mended);
    kept_ = base;
    sceneImage_->Show(width, height);
    return Layered::Shown;
}

PixelRect Renderer::ReportOverSettled(const View& view, const std::vector<bool>& settled, const Overlay2D& overlay, const PixelRect& screen) {
    const glm::mat4& viewProjection = view.base.viewProjection;
    // The pixel rectangle around some projected points, at most eight because of the array below.
    const auto onScreen = [&](const glm::vec3* corners, std::size_t count, const glm::mat4& model) {
        glm::vec2 pixels[8];
        for (std::size_t i = 0; i < count; ++i) {
            const glm::vec4 clip = viewProjection * model * glm::vec4(corners[i], 1.0f);
            if (clip.w <= 1e-4f) return screen;  // reaches behind the eye: anywhere
            // From -1..1 to pixels with y upwards: x = 0.5 on a screen 1280 wide gives (0.25 +
            // 0.5) * 1280 = 960.
            pixels[i] = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * glm::vec2(screen.x1, screen.y1);
        }
        return PixelRect::Around(pixels, count).Intersect(screen);
    };
    const auto itemOnScreen = [&](const DrawItem& item) {
        Bounds bounds = item.mesh->bounds();
        if (bounds.empty) return PixelRect{};
        // the outline pass pushes the surface out along its normals
        const glm::vec3 grow(std::max(item.material->GetFloat(Material::kOutline), 0.0f));
        const glm::vec3 lo = bounds.min - grow, hi = bounds.max + grow;
        const glm::vec3 corners[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z},
                                      {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}};
        // Any corner may end up outermost after rotation and perspective, so all eight are
        // projected.
        return onScreen(corners, 8, item.model);
    };
    damage_.Begin();
    // Settled models are left out because the layer below already shows them. The inputs were
    // filled in by DrawLayered just before.
    const std::vector<DrawItem>& opaque = view.list.opaque;
    for (std::size_t i = 0; i < opaque.size(); ++i)
        if (!settled[i]) damage_.Report(draws_[i].key, draws_[i].inputs, itemOnScreen(opaque[i]));
    ViewInputs inputs;
    for (const DrawItem& item : view.list.blended) {
        inputs.Clear();
        AddDrawInputs(item, view.base, inputs);
        damage_.Report({item.renderer, item.slot}, inputs, itemOnScreen(item));
    }
    // Only the addresses matter: two distinct variables keep shadow and particle keys apart even
    // at the same index.
    static const char kShadow = 0, kParticle = 0;
    for (const auto& [sprites, tag] : {std::pair{&view.list.shadows, &kShadow}, std::pair{&view.list.particles, &kParticle}}) {
        // Six vertices make one sprite, so vertices 6 to 11 are reported under index 1. When a
        // sprite disappears, those behind it move down an index and are compared with their
        // predecessors.
        for (std::size_t first = 0; first + 6 <= sprites->size(); first += 6) {
            inputs.Clear();
            glm::vec3 corners[6];
            for (std::size_t k = 0; k < 6; ++k) {
                const SpriteVertex& v = (*sprites)[first + k];
                corners[k] = v.position;
                inputs.Add(v.position);
                inputs.Add(v.uv);
                inputs.Add(Color(v.color.r, v.color.g, v.color.b, v.color.a));
            }
            // Sprite vertices are already in world space, hence the identity model matrix.
            damage_.Report({tag, static_cast<int>(first / 6)}, inputs, onScreen(corners, 6, glm::mat4(1.0f)));
        }
    }
    ReportInterface(overlay, 0, screen);
    return damage_.End();
}

// Reports each quad from firstQuad on under its index in the overlay, with what it looks like and
// the part of the screen it can touch. The caller opens and closes the damage round.
void Renderer::ReportInterface(const Overlay2D& overlay, std::size_t firstQuad, const PixelRect& screen) {
    static const char kInterface = 0;
    ViewInputs inputs;
    const auto& quads = overlay.quads();
    for (std::size_t i = firstQuad; i < quads.size(); ++i) {
        const OverlayQuad& q = quads[i];
        inputs.Clear();
        for (int k = 0; k < 4; ++k) {
            inputs.Add(q.corners[k]);
            inputs.Add(q.uv[k]);
        }
        PixelRect rect = PixelRect::Around(q.corners, 4);
        inputs.Add(q.color);
        inputs.Add(q.texture.get());
        inputs.Add(q.texture ? q.texture->contentVersion() : 0);
        // The clip is x, y, width and height, so (100, 50, 200, 80) limits the quad to 100..300 by
        // 50..130. It is an input too, since moving it uncovers other pixels of an unchanged quad.
        if (const std::optional<glm::vec4> clip = overlay.ClipRectOf(i)) {
            inputs.Add(glm::vec2(clip->x, clip->y));
            inputs.Add(glm::vec2(clip->z, clip->w));
            rect = rect.Intersect({clip->x, clip->y, clip->x + clip->z, clip->y + clip->w});
        }
        damage_.Report({&kInterface, static_cast<int>(i)}, inputs, rect.Intersect(screen));
    }
}

void Renderer::PrepareView(Camera& camera, View& view) {
    view.camera = &camera;
    GLDevice::SurfaceParams& base = view.base;
    // View entries are reused from frame to frame, so values of the last camera are wiped first.
    base = {};
    base.viewProjection = camera.projectionMatrix() * camera.viewMatrix();
    base.cameraPosition = camera.transform()->position();
    const Light* light = Light::main();
    base.lightDirection = light ? glm::normalize(light->direction()) : kDefaultLightDirection;
    // Intensity scales the direct light only; the ambient colour is taken as it is.
    base.lightColor = light ? Rgb(light->color) * light->intensity : Rgb(kDefaultLightColor);
    base.ambient = light ? Rgb(light->ambientColor) : Rgb(kDefaultAmbient);
    view.list.Build(camera, light ? light->shadowStrength : kDefaultShadowStrength);
}

void Renderer::DrawView(const View& view) {
    // The view fills its whole target, so a scissor left from mending a part must not cut it.
    glDisable(GL_SCISSOR_TEST);
    ClearView(*view.camera);
    DrawOpaque(view, nullptr, true);
    DrawSky(*view.camera);
    DrawLate(view);
}

void Renderer::ClearView(const Camera& camera) {
    glDisable(GL_SCISSOR_TEST);
    // glClear obeys both the scissor and the depth mask; with the mask off, the old depth would
    // survive the clear.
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

// Draws one item in one or two passes and sets culling for itself, since the item before may have
// left it either way. Callers must not count on the culling state afterwards.
void Renderer::DrawItemPasses(const DrawItem& item, const GLDevice::SurfaceParams& base) {
    std::optional<GLDevice::SurfaceParams> outline;
    const GLDevice::SurfaceParams p = SurfaceOf(item, base, outline);
    if (outline) {
        // the silhouette: the mesh blown up along its normals, only its back faces
        glEnable(GL_CULL_FACE);
        glCullFace(GL_FRONT);
        device_->DrawMesh(*item.mesh, item.submesh, *outline);
        ++drawCalls_;
        // Back to the usual side before the surface pass or the early return, because neither the
        // code below nor the next item sets it again.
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

// Without flags all opaque models are drawn; with them, only those whose flag equals settledOnes.
// DrawLayered uses this to split one list between the two layers.
void Renderer::DrawOpaque(const View& view, const std::vector<bool>* settled, bool settledOnes) {
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    // Less-or-equal lets a fragment at exactly the cleared far depth pass, which a sky on the far
    // plane needs.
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
    // The sky is tested against depth but writes none; the mask is turned on again for whoever
    // draws or clears next.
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
    // Alpha uses a factor of one for the source, so coverage adds up: 0.5 over an empty pixel
    // stores 0.5, where the colour's factors would store 0.25. Textures read back later depend on
    // it.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // See-through surfaces are hidden by opaque ones but write no depth, so they do not cut holes
    // into each other.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    if (!list.shadows.empty()) {
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pulls the shadows slightly towards the eye, so they win the depth test against the
        // surface they lie on instead of flickering with it.
        glPolygonOffset(-1.0f, -1.0f);
        device_->DrawSprites(list.shadows, viewProjection, nullptr, true);
        glDisable(GL_POLYGON_OFFSET_FILL);
        ++drawCalls_;
    }
    for (const DrawItem& item : list.blended) DrawItemPasses(item, view.base);

    // DrawItemPasses may have left culling on, and the particles are drawn without it.
    glDisable(GL_CULL_FACE);
    if (!list.particles.empty()) {
        device_->DrawSprites(list.particles, viewProjection, nullptr, true);
        ++drawCalls_;
    }
    // The mask must be on again, or the next depth clear would have no effect.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void Renderer::DrawOverlay(const Overlay2D& overlay, std::size_t firstQuad, const std::optional<PixelRect>& within) {
    const auto& quads = overlay.quads();
    if (quads.size() <= firstQuad) return;
    const int width = Screen::width(), height = Screen::height();
    // Overlay coordinates are pixels from the lower left corner, the same origin glScissor uses.
    const glm::mat4 projection = glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // a quad wholly outside the part being mended draws nothing there: it is left out of the batches
    const auto outside = [&within](const OverlayQuad& q) { return within && PixelRect::Around(q.corners, 4).Intersect(*within).empty(); };
    std::vector<SpriteVertex> batch;
    std::size_t start = firstQuad;
    while (start < quads.size()) {
        if (outside(quads[start])) {
            ++start;
            continue;
        }
        // one draw for each run of quads with the same texture and clip
        const Texture* texture = quads[start].texture.get();
        const std::optional<glm::vec4> clip = overlay.ClipRectOf(start);
        // The first quad of a run is never outside and always matches itself, so end moves past
        // start and the loop advances.
        std::size_t end = start;
        batch.clear();
        for (; end < quads.size(); ++end) {
            const OverlayQuad& q = quads[end];
            if (outside(q)) continue;
            // Only neighbours are joined, because blending depends on the painting order: textures
            // A, A, B, A take three draws.
            if (q.texture.get() != texture || overlay.ClipRectOf(end) != clip) break;
            const glm::vec3 corners[4] = {glm::vec3(q.corners[0], 0.0f), glm::vec3(q.corners[1], 0.0f), glm::vec3(q.corners[2], 0.0f),
                                          glm::vec3(q.corners[3], 0.0f)};
            AddQuad(batch, corners, q.uv, Rgba(q.color));
        }
        // the scissor: the quads' clip, within the part of the screen being mended
        std::optional<PixelRect> scissor = within;
        if (clip) {
            // The scissor takes whole pixels: x 10.5 with width 20.2 becomes 10 to 31.
            const PixelRect clipRect{std::floor(clip->x), std::floor(clip->y), std::floor(clip->x) + std::ceil(clip->z),
                                     std::floor(clip->y) + std::ceil(clip->w)};
            scissor = within ? within->Intersect(clipRect) : clipRect;
        }
        // Set before the skip below, which would otherwise meet the same run for ever.
        start = end;
        if (scissor && scissor->empty()) continue;
        if (scissor) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(scissor->x0), static_cast<GLint>(scissor->y0), static_cast<GLsizei>(scissor->x1 - scissor->x0),
                      static_cast<GLsizei>(scissor->y1 - scissor->y0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        device_->DrawSprites(batch, projection, texture, false);
        ++drawCalls_;
    }
    // Left off so that later clears and full-size draws are not cut to the last clip.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

bool Renderer::SaveScreenshot(const std::string& path) const {
    // Frames are read back only while keepLastFrame_ is set, so without it there is nothing to
    // save.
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
