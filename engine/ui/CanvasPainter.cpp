#include "engine/ui/CanvasPainter.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/OverlayPainters.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiParts.h"

namespace engine::ui {

namespace {

Color Multiply(const Color& a, const Color& b, float alpha) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a * alpha}; }

struct PaintState {
    const Canvas::ToScreen toScreen;  // through the root canvas's screen and camera
    Overlay2D& overlay;
    std::vector<UIQuad> quads;
    bool worldSpace;
    std::vector<glm::vec4> clips = {};  // the masks' rectangles in force, innermost last (x, y, width, height)
};

// The rectangle's bounds on the screen.
glm::vec4 ScreenBounds(const PaintState& state, const Rect& r, const glm::mat4& toWorld) {
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const glm::vec2 corner : {r.min(), glm::vec2(r.xMin(), r.yMax()), r.max(), glm::vec2(r.xMax(), r.yMin())}) {
        const glm::vec2 p(state.toScreen(glm::vec3(toWorld * glm::vec4(corner, 0.0f, 1.0f))));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool Overlaps(const glm::vec4& a, const glm::vec4& b) {
    return a.x <= b.x + b.z && b.x <= a.x + a.z && a.y <= b.y + b.w && b.y <= a.y + a.w;
}

float GroupAlpha(const UiParts& parts, float parentAlpha) {
    float alpha = parentAlpha;
    for (const CanvasGroup* group : parts.groups) {
        if (!UiParts::Counts(*group)) continue;
        alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
    }
    return alpha;
}

void PaintNode(PaintState& state, const Transform& node, float parentAlpha, const glm::mat4& parentToWorld) {
    const GameObject* go = node.gameObject();
    if (!go->activeSelf()) return;
    UiParts scratch;
    const UiParts& parts = UiParts::Of(node, scratch);
    const float alpha = GroupAlpha(parts, parentAlpha);
    const RectTransform* rect = parts.rect;
    const glm::mat4 toWorld = parentToWorld * node.LocalMatrix();
    bool clipped = false;
    if (parts.mask && UiParts::Counts(*parts.mask) && rect) {
        const glm::vec4 clip = ScreenBounds(state, rect->rect(), toWorld);
        state.overlay.PushClipRect(clip);
        state.clips.push_back(clip);
        clipped = true;
    }
    // a graphic wholly outside its mask is not built at all: a long scrolled list costs what it shows
    const bool maskedAway = rect && !state.clips.empty() && !Overlaps(ScreenBounds(state, rect->rect(), toWorld), state.clips.back());
    if (alpha > 0.0f && rect && !maskedAway) {
        const glm::vec3 x(toWorld[0]), y(toWorld[1]), origin(toWorld[3]);
        for (Graphic* g : parts.graphics) {
            if (!UiParts::Counts(*g)) continue;
            state.quads.clear();
            g->Populate(state.quads);
            for (UIQuad& q : state.quads) {
                OverlayQuad out;
                out.color = Multiply(q.color, g->tint, alpha);
                bool visible = out.color.a > 0.0f;
                for (int k = 0; k < 4 && visible; ++k) {
                    // the rectangle's plane is z = 0: only the x, y and translation columns count
                    const glm::vec3 world = x * q.position[k].x + y * q.position[k].y + origin;
                    if (state.worldSpace) {
                        const glm::vec3 screen = state.toScreen(world);
                        visible = screen.z > 0.0f;  // behind the camera
                        out.corners[k] = glm::vec2(screen);
                    } else {
                        out.corners[k] = glm::vec2(world);
                    }
                    out.uv[k] = q.uv[k];
                }
                if (!visible) continue;
                out.texture = std::move(q.texture);
                state.overlay.AddQuad(std::move(out));
            }
        }
    }
    if (alpha > 0.0f)
        for (const Transform* child : node.children())
            if (!Canvas::PaintsApart(*child->gameObject())) PaintNode(state, *child, alpha, toWorld);
    if (clipped) {
        state.overlay.PopClipRect();
        state.clips.pop_back();
    }
}

}  // namespace

CanvasPainter::CanvasPainter() { OverlayPainters::Get().Add(kOverlayOrder, [](Overlay2D& overlay) { PaintAll(overlay); }); }

CanvasPainter& CanvasPainter::Get() { return Engine::Current().GetOrAddSystem<CanvasPainter>(); }

void CanvasPainter::PaintAll(Overlay2D& overlay) {
    for (const Canvas* canvas : Canvas::ActiveCanvases()) Paint(*canvas, overlay);
}

void CanvasPainter::Paint(const Canvas& canvas, Overlay2D& overlay) {
    const Canvas* root = Canvas::Of(*canvas.gameObject());
    if (!root) root = &canvas;
    PaintState state{root->RootToScreen(), overlay, {}, root->renderMode == Canvas::RenderMode::WorldSpace};
    // groups above the canvas still fade it
    float alpha = 1.0f;
    glm::mat4 parentToWorld(1.0f);
    if (const Transform* parent = canvas.transform()->parent()) {
        alpha = CanvasGroup::AlphaOf(*parent->gameObject());
        parentToWorld = parent->LocalToWorld();
    }
    PaintNode(state, *canvas.transform(), alpha, parentToWorld);
}

}  // namespace engine::ui
