/*
 * Turns a sprite, or a plain colour without one, into quads: one stretched quad, a grid of nine, a
 * cut strip or a fan of triangles. Populate works out the rectangle and the texture area once and
 * picks the path by type. The fills cut both areas by the same proportions, while slicing keeps
 * the border widths fixed where there is room. The preferred sizes report to layout what the
 * sprite needs.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
std::shared_ptr<Texture> TextureOf(const std::shared_ptr<Sprite>& sprite) { return sprite ? sprite->texture : nullptr; }

// a point of the unit square [-1, 1]^2 mapped into a rectangle
glm::vec2 Map(const Rect& r, glm::vec2 unit) { return r.center() + unit * r.size() * 0.5f; }
}  // namespace

void Image::Populate(std::vector<UIQuad>& out) {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect r = rt->rect();
    const Rect uv = sprite ? sprite->uvRect() : Rect{0.0f, 0.0f, 1.0f, 1.0f};
    // Slicing needs a sprite with a border; without one, a Sliced image is drawn as a single
    // stretched quad.
    if (type == Type::Sliced && sprite && sprite->border != glm::vec4(0.0f))
        PopulateSliced(out, r, uv);
    else if (type == Type::Filled)
        PopulateFilled(out, r, uv);
    else
        AddRectQuad(out, TextureOf(sprite), r, uv, color);
}

void Image::PopulateSliced(std::vector<UIQuad>& out, const Rect& r, const Rect& uv) const {
    const glm::vec4 b = sprite->border;
    // a rectangle smaller than the borders shrinks them alike
    const float shrinkX = b.x + b.z > r.width ? r.width / (b.x + b.z) : 1.0f;
    // Bottom and top borders of 30 each in a height of 40 scale by 40 / 60 to 20 each, so they
    // meet and the middle row vanishes instead of the borders overlapping.
    const float shrinkY = b.y + b.w > r.height ? r.height / (b.y + b.w) : 1.0f;
    const float xs[4] = {r.xMin(), r.xMin() + b.x * shrinkX, r.xMax() - b.z * shrinkX, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + b.y * shrinkY, r.yMax() - b.w * shrinkY, r.yMax()};
    const float tw = static_cast<float>(sprite->texture ? sprite->texture->width() : 1);
    const float th = static_cast<float>(sprite->texture ? sprite->texture->height() : 1);
    // Texture coordinates use the full border even when the drawn one is shrunk, so a squeezed
    // edge still shows all of its picture. A border of 16 on a texture 64 wide spans 0.25.
    const float us[4] = {uv.xMin(), uv.xMin() + b.x / tw, uv.xMax() - b.z / tw, uv.xMax()};
    const float vs[4] = {uv.yMin(), uv.yMin() + b.y / th, uv.yMax() - b.w / th, uv.yMax()};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            AddRectQuad(out, sprite->texture, Rect::MinMax({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}),
                        Rect::MinMax({us[x], vs[y]}, {us[x + 1], vs[y + 1]}), color);
}

void Image::PopulateFilled(std::vector<UIQuad>& out, const Rect& r, const Rect& uv) const {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    if (fillMethod == FillMethod::Radial360) {
        PopulateRadial(out, r, uv, amount);
        return;
    }
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    const bool fromMax = fillOrigin == 1;  // Right or Top
    glm::vec2 min = r.min(), max = r.max(), uvMin = uv.min(), uvMax = uv.max();
    // Cutting the rectangle and the texture area by the same fraction uncovers the picture instead
    // of squashing it. Amount 0.25 from the right on x from 0 to 200 leaves 150 to 200, showing
    // the last quarter of the texture area.
    if (fromMax) {
        min[axis] = max[axis] - r.size()[axis] * amount;
        uvMin[axis] = uvMax[axis] - uv.size()[axis] * amount;
    } else {
        max[axis] = min[axis] + r.size()[axis] * amount;
        uvMax[axis] = uvMin[axis] + uv.size()[axis] * amount;
    }
    AddRectQuad(out, TextureOf(sprite), Rect::MinMax(min, max), Rect::MinMax(uvMin, uvMax), color);
}

void Image::PopulateRadial(std::vector<UIQuad>& out, const Rect& r, const Rect& uv, float amount) const {
    // A fan around the centre of the unit square, from the origin's edge through the corners
    // the sweep passes; mapped into the rectangle, so the cut follows the picture's diagonals.
    constexpr float kPi = 3.14159265358979f;
    const float originAngles[4] = {-0.5f * kPi, 0.0f, 0.5f * kPi, kPi};  // bottom, right, top, left
    // fillOrigin is a plain int, so it is clamped to stay inside the array.
    const float start = originAngles[std::clamp(fillOrigin, 0, 3)];
    const float sign = fillClockwise ? -1.0f : 1.0f;
    const float sweep = amount * 2.0f * kPi;
    std::vector<float> steps{0.0f};  // angles from the start along the sweep
    for (int corner = 0; corner < 4; ++corner) {
        const float cornerAngle = (0.25f + 0.5f * static_cast<float>(corner)) * kPi;
        // Distance the sweep travels to reach this corner. Clockwise from the bottom (-90
        // degrees), the corner at 45 gives -135, wrapped below to 225; a half fill sweeps 180 and
        // so does not pass it.
        float along = std::fmod((cornerAngle - start) * sign, 2.0f * kPi);
        if (along < 0.0f) along += 2.0f * kPi;
        if (along > 0.0f && along < sweep) steps.push_back(along);
    }
    // Corners are visited in angle order, not sweep order, so they need sorting. The end of the
    // sweep can then go last, since every kept step is smaller.
    std::sort(steps.begin(), steps.end());
    steps.push_back(sweep);
    auto edgePoint = [&](float along) {
        const float a = start + sign * along;
        const glm::vec2 d(std::cos(a), std::sin(a));
        // Dividing by the larger component pushes the direction out to the square's edge: 45
        // degrees gives about (0.71, 0.71), which becomes (1, 1).
        return d / std::max(std::abs(d.x), std::abs(d.y));
    };
    const auto texture = TextureOf(sprite);
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        glm::vec2 a = edgePoint(steps[i]), b = edgePoint(steps[i + 1]);
        if (sign < 0.0f) std::swap(a, b);  // keep every triangle counter-clockwise
        // The last point is repeated because a UIQuad has four corners and a fan slice needs
        // three.
        const glm::vec2 unit[4] = {{0.0f, 0.0f}, a, b, b};
        UIQuad q;
        q.texture = texture;
        q.color = color;
        for (int k = 0; k < 4; ++k) {
            q.position[k] = Map(r, unit[k]);
            q.uv[k] = Map(uv, unit[k]);
        }
        out.push_back(std::move(q));
    }
}

void Image::SetNativeSize() {
    if (RectTransform* rt = rectTransform(); rt && sprite) rt->SetSizeDelta(sprite->rect.size());
}

float Image::preferredWidth() const {
    if (!sprite) return 0.0f;
    // The middle of a sliced image can shrink to nothing, so only the two borders are asked for.
    return type == Type::Sliced ? sprite->border.x + sprite->border.z : sprite->rect.width;
}

float Image::preferredHeight() const {
    if (!sprite) return 0.0f;
    return type == Type::Sliced ? sprite->border.y + sprite->border.w : sprite->rect.height;
}

}  // namespace engine::ui
