#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/render/DrawList.h"
#include "engine/render/GLDevice.h"
#include "engine/render/OverlayPainters.h"
#include "engine/render/ScreenDamage.h"
#include "engine/render/ViewLayers.h"

namespace engine {

class Camera;
class SceneImage;
class Window;

// Draws each frame into the window: every camera (those with a target texture first, then by
// depth) with the lit pass, blob shadows and particles, then the interface overlay, and shows it.
// The screen's view keeps a picture of the models that stand still; each frame mends only the part
// of the screen where something moved or the interface changed, and shows it.
// Under a plain opaque quad over the whole screen (a closed curtain) nothing is drawn to the screen
// but what lies over it.
// Only exists with a window; headless runs have no renderer at all.
class Renderer : public System {
public:
    explicit Renderer(Window& window);
    ~Renderer() override;

    void Render() override;

    // the interface painters (the same registry headless runs use)
    OverlayPainters::Token AddOverlayPainter(int order, OverlayPainters::Painter painter);
    void RemoveOverlayPainter(OverlayPainters::Token token);

    // Keeps a copy of every frame shown, for a screenshot after the last one.
    void SetKeepLastFrame(bool keep) { keepLastFrame_ = keep; }
    // The last frame kept (rows from the top, RGBA, opaque); empty before the first.
    const std::vector<uint8_t>& lastFrame() const { return lastFrame_; }
    int lastFrameWidth() const { return lastFrameWidth_; }
    int lastFrameHeight() const { return lastFrameHeight_; }
    // Writes the last frame kept as a PNG; false (and a log line) when there is none or the file fails.
    bool SaveScreenshot(const std::string& path) const;

    int drawCallsLastFrame() const { return drawCalls_; }

private:
    // one camera's frame: its draw list and the uniforms all its draws share
    struct View {
        Camera* camera = nullptr;
        GLDevice::SurfaceParams base;
        DrawList list;
    };
    void PrepareView(Camera& camera, View& view);
    // The screen's one view in layers, with the interface: shown on the window, unchanged since
    // the last frame (nothing drawn), or not layered (nothing drawn: better drawn straight onto it).
    enum class Layered { Shown, Unchanged, No };
    Layered DrawLayered(const View& view, const Overlay2D& overlay, int width, int height, bool texturesDrawn);
    // what is drawn over the settled picture this frame, to the damage; the damaged rectangle
    PixelRect ReportOverSettled(const View& view, const std::vector<bool>& settled, const Overlay2D& overlay, const PixelRect& screen);
    void ReportInterface(const Overlay2D& overlay, std::size_t firstQuad, const PixelRect& screen);
    // A screen of interface alone (no view, or a closed curtain over it) the same way.
    Layered DrawInterfaceOnly(const Overlay2D& overlay, std::optional<std::size_t> cover, int width, int height, bool texturesDrawn);
    // the whole view into the bound target, in its passes' order
    void DrawView(const View& view);
    void ClearView(const Camera& camera);
    // every opaque item, or (with `settled`) those whose flag equals `settledOnes`
    void DrawOpaque(const View& view, const std::vector<bool>* settled, bool settledOnes);
    void DrawSky(const Camera& camera);
    // what is drawn after the sky: blob shadows, see-through surfaces, particles
    void DrawLate(const View& view);
    void DrawItemPasses(const DrawItem& item, const GLDevice::SurfaceParams& base);
    // the quads from firstQuad on (those before it are hidden), only `within` the rectangle if given
    void DrawOverlay(const Overlay2D& overlay, std::size_t firstQuad, const std::optional<PixelRect>& within);
    void CloseDevice();

    Window* window_;
    int closingToken_ = 0;
    std::unique_ptr<GLDevice> device_;
    std::unique_ptr<SceneImage> sceneImage_;
    ViewLayers layers_;
    ScreenDamage damage_;
    // what the scene image's frame holds as the last frame shown
    enum class Kept { Nothing, Layers, Interface, Cover };
    Kept kept_ = Kept::Nothing;
    std::vector<View> views_;                // the screen's, reused every frame
    std::vector<ViewLayers::Draw> draws_;    // the layered view's opaque draws, reused
    bool keepLastFrame_ = false;
    std::vector<uint8_t> lastFrame_;
    int lastFrameWidth_ = 0;
    int lastFrameHeight_ = 0;
    int drawCalls_ = 0;
};

}  // namespace engine
