/*
 * Gives graphics a default hit test against their whole rectangle and a shared way to append one
 * textured quad. Positions and texture coordinates are written in the same corner order, so each
 * corner keeps its own part of the texture.
 */
#include "engine/ui/Graphic.h"

namespace engine::ui {

bool Graphic::HitTest(glm::vec2 local) const {
    const RectTransform* rect = rectTransform();
    return rect && rect->rect().Contains(local);
}

void Graphic::AddRectQuad(std::vector<UIQuad>& out, const std::shared_ptr<Texture>& texture, const Rect& where,
                          const Rect& uv, const Color& color) {
    // An empty area adds no quad, so callers can pass slices of zero width or height without
    // checking.
    if (where.width == 0.0f || where.height == 0.0f) return;
    UIQuad q;
    q.texture = texture;
    q.position[0] = {where.xMin(), where.yMin()};
    q.position[1] = {where.xMax(), where.yMin()};
    q.position[2] = {where.xMax(), where.yMax()};
    q.position[3] = {where.xMin(), where.yMax()};
    q.uv[0] = {uv.xMin(), uv.yMin()};
    q.uv[1] = {uv.xMax(), uv.yMin()};
    q.uv[2] = {uv.xMax(), uv.yMax()};
    q.uv[3] = {uv.xMin(), uv.yMax()};
    q.color = color;
    out.push_back(std::move(q));
}

}  // namespace engine::ui
