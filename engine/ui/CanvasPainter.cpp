#include "engine/ui/CanvasPainter.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/OverlayPainters.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

namespace engine::ui {

namespace {

Color Multiply(const Color& a, const Color& b, float alpha) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a * alpha}; }

struct PaintState {
    const Canvas& canvas;
    Overlay2D& overlay;
    std::vector<UIQuad> quads;
    bool worldSpace;
};

float GroupAlpha(const GameObject& go, float parentAlpha) {
    float alpha = parentAlpha;
    for (const CanvasGroup* group : go.GetComponents<CanvasGroup>()) {
        if (!group->enabled()) continue;
        alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
    }
    return alpha;
}

void PaintNode(PaintState& state, const Transform& node, float parentAlpha) {
    const GameObject* go = node.gameObject();
    if (!go->activeSelf()) return;
    const float alpha = GroupAlpha(*go, parentAlpha);
    const auto* rect = dynamic_cast<const RectTransform*>(&node);
    bool clipped = false;
    if (const RectMask2D* mask = go->GetComponent<RectMask2D>(); mask && mask->enabled() && rect) {
        glm::vec2 lo(1e30f), hi(-1e30f);
        for (const glm::vec3& corner : rect->GetWorldCorners()) {
            const glm::vec2 p(state.canvas.WorldToScreen(corner));
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        state.overlay.PushClipRect({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
        clipped = true;
    }
    if (alpha > 0.0f && rect) {
        const glm::mat4 toWorld = node.LocalToWorld();
        for (Graphic* g : go->GetComponents<Graphic>()) {
            if (!g->enabled()) continue;
            state.quads.clear();
            g->Populate(state.quads);
            for (const UIQuad& q : state.quads) {
                OverlayQuad out;
                out.texture = q.texture;
                out.color = Multiply(q.color, g->tint, alpha);
                bool visible = out.color.a > 0.0f;
                for (int k = 0; k < 4 && visible; ++k) {
                    const glm::vec3 world(toWorld * glm::vec4(q.position[k], 0.0f, 1.0f));
                    const glm::vec3 screen = state.canvas.WorldToScreenPoint(world);
                    visible = !state.worldSpace || screen.z > 0.0f;  // behind the camera
                    out.corners[k] = glm::vec2(screen);
                    out.uv[k] = q.uv[k];
                }
                if (visible) state.overlay.AddQuad(out);
            }
        }
    }
    if (alpha > 0.0f)
        for (const Transform* child : node.children())
            if (!Canvas::PaintsApart(*child->gameObject())) PaintNode(state, *child, alpha);
    if (clipped) state.overlay.PopClipRect();
}

}  // namespace

CanvasPainter::CanvasPainter() { OverlayPainters::Get().Add(kOverlayOrder, [](Overlay2D& overlay) { PaintAll(overlay); }); }

void CanvasPainter::EnsureInstalled() {
    if (!Engine::HasCurrent()) return;
    Engine& engine = Engine::Current();
    if (!engine.GetSystem<CanvasPainter>()) engine.AddSystem<CanvasPainter>();
}

void CanvasPainter::PaintAll(Overlay2D& overlay) {
    for (const Canvas* canvas : Canvas::ActiveCanvases()) Paint(*canvas, overlay);
    Font::Default().FlushPages();
}

void CanvasPainter::Paint(const Canvas& canvas, Overlay2D& overlay) {
    const Canvas* root = Canvas::Of(*canvas.gameObject());
    PaintState state{canvas, overlay, {}, (root ? *root : canvas).renderMode == Canvas::RenderMode::WorldSpace};
    // groups above the canvas still fade it
    float alpha = 1.0f;
    if (const Transform* parent = canvas.transform()->parent()) alpha = CanvasGroup::AlphaOf(*parent->gameObject());
    PaintNode(state, *canvas.transform(), alpha);
}

}  // namespace engine::ui
