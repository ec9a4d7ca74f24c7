/*
 * Paints the built-in interface pictures in code instead of loading them. Each shape is a function
 * giving the signed distance from a point to its edge, which Painter turns into pixel coverage and
 * blends over what is already there, so later fills cover earlier ones. PaintedSprite wraps a
 * paint function in a texture that runs it on the first read of the pixels, and each Sprites
 * method holds its result in a static, so callers share one sprite. The icon table at the end maps
 * names to those methods.
 */
#include "engine/ui/Sprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/math/Color.h"

namespace engine::ui {

namespace {

constexpr float kPi = 3.14159265358979f;

// Signed distances in pixels (negative inside) of simple shapes.
float Disc(glm::vec2 p, glm::vec2 c, float r) { return glm::length(p - c) - r; }

// Shrinks the box by the radius, measures the distance to that smaller box and takes the radius
// off again, which rounds the corners. For a box of 0..10 with radius 2, the point (10, 5) gives q
// = (2, -3), a length of 2 and a result of 0, exactly on the edge. The radius must not exceed half
// the shorter side.
float RoundedBox(glm::vec2 p, glm::vec2 min, glm::vec2 max, float radius) {
    const glm::vec2 c = (min + max) * 0.5f, half = (max - min) * 0.5f - glm::vec2(radius);
    const glm::vec2 q = glm::abs(p - c) - half;
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth) {
    const glm::vec2 pa = p - a, ba = b - a;
    // h is the place of the nearest point along the line, 0 at a and 1 at b; clamping it gives the
    // segment round ends. The two ends must differ, or this divides zero by zero.
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - halfWidth;
}

// any simple polygon: distance to the nearest edge, negative inside (even-odd rule)
float Polygon(glm::vec2 p, const std::vector<glm::vec2>& v) {
    // Distances stay squared through the loop, so a single square root at the end is enough. The
    // list must not be empty, as the first point seeds the minimum.
    float d = glm::dot(p - v[0], p - v[0]);
    bool inside = false;
    // j trails i by one and starts at the last point, so the closing edge is covered without
    // repeating the first point in the list.
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const glm::vec2 e = v[j] - v[i], w = p - v[i];
        // The vector from the nearest point on the edge to p. Two equal neighbouring points would
        // make e zero and spoil the division.
        const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        // Counts the edges crossed by a ray going right from p; an odd count means inside.
        // Treating one end as above and the other as not above counts a shared corner once, and
        // skips level edges, whose height difference would be a zero divisor.
        if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return (inside ? -1.0f : 1.0f) * std::sqrt(d);
}

std::vector<glm::vec2> StarPoints(glm::vec2 c, float outer, float inner) {
    std::vector<glm::vec2> points;
    for (int i = 0; i < 10; ++i) {
        // Begins straight up and goes round in steps of 36 degrees, so even points are tips and
        // odd ones the notches between them.
        const float a = kPi * 0.5f + static_cast<float>(i) * kPi / 5.0f;
        const float r = i % 2 == 0 ? outer : inner;
        points.push_back(c + r * glm::vec2(std::cos(a), std::sin(a)));
    }
    return points;
}

// A picture being painted, with y up (row 0 at the bottom) and antialiased shape edges.
class Painter {
public:
    // The picture starts fully transparent.
    Painter(int w, int h) : w_(w), h_(h), px_(static_cast<std::size_t>(w * h), glm::vec4(0.0f)) {}

    using Shape = std::function<float(glm::vec2)>;
    using Shade = std::function<Color(glm::vec2)>;

    // Lays the shape over what is there, coloured by the shade at each pixel.
    void Fill(const Shape& shape, const Shade& shade, float softness = 1.0f) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                // Samples at the pixel's centre, so whole-number shape coordinates fall on the
                // borders between pixels.
                const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                // The edge fades over `softness` pixels centred on distance 0: with 1, a distance
                // of -0.5 is fully covered, 0 is half covered and 0.5 is empty. Softness must be
                // above zero.
                const float coverage = std::clamp(0.5f - shape(p) / softness, 0.0f, 1.0f);
                if (coverage <= 0.0f) continue;
                const Color c = shade(p);
                // Coverage scales only the alpha; the colour stays as it is, since Over expects
                // colours not multiplied by alpha.
                Over(px_[static_cast<std::size_t>(y * w_ + x)], glm::vec4(c.r, c.g, c.b, c.a * coverage));
            }
    }
    void Fill(const Shape& shape, const Color& color, float softness = 1.0f) {
        Fill(shape, [color](glm::vec2) { return color; }, softness);
    }

    std::vector<uint8_t> Pixels() const {
        std::vector<uint8_t> rgba(static_cast<std::size_t>(w_ * h_ * 4));
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                const glm::vec4 c = px_[static_cast<std::size_t>(y * w_ + x)];
                // the texture's rows run from the top
                uint8_t* out = &rgba[static_cast<std::size_t>(((h_ - 1 - y) * w_ + x) * 4)];
                // Clamped before rounding, so a shade slightly out of range cannot wrap around in
                // the byte.
                for (int k = 0; k < 4; ++k) out[k] = static_cast<uint8_t>(std::lround(std::clamp(c[k], 0.0f, 1.0f) * 255.0f));
            }
        return rgba;
    }

private:
    static void Over(glm::vec4& dst, glm::vec4 src) {
        // The usual "over" blend for colours stored without alpha multiplied in. Half-transparent
        // white over opaque black gives alpha 1 and a grey of 0.5; over an empty pixel the source
        // colour is kept unchanged, so soft edges get no dark fringe.
        const float a = src.a + dst.a * (1.0f - src.a);
        // Both layers are transparent here, and the division below would be by zero.
        if (a <= 0.0f) return;
        const glm::vec3 rgb = (glm::vec3(src) * src.a + glm::vec3(dst) * dst.a * (1.0f - src.a)) / a;
        dst = glm::vec4(rgb, a);
    }

    int w_, h_;
    std::vector<glm::vec4> px_;
};

// A sprite of w x h pixels that `paint` draws the first time its pixels are read: made at once, so
// layout knows its size, but painted only when shown.
std::shared_ptr<Sprite> PaintedSprite(const char* name, int w, int h, std::function<void(Painter&)> paint,
                                      glm::vec4 border = glm::vec4(0.0f)) {
    // The function runs after this call has returned, so it owns its size and paint function by
    // value. Paint functions handed in must likewise not refer to locals of their caller.
    auto texture = Texture::PaintedOnFirstRead(w, h, [w, h, paint = std::move(paint)] {
        Painter p(w, h);
        paint(p);
        return p.Pixels();
    });
    return Sprite::Create(name, std::move(texture), border);
}

Color Shade(float v, float a = 1.0f) { return {v, v, v, a}; }

// The point turned about the centre by the angle (radians), to draw a shape at a slant.
glm::vec2 Turned(glm::vec2 p, glm::vec2 centre, float angle) {
    // A positive angle turns counter-clockwise, as y points up. Turning the sampled point one way
    // makes the drawn shape appear turned the other way.
    const glm::vec2 d = p - centre;
    const float c = std::cos(angle), s = std::sin(angle);
    return centre + glm::vec2(c * d.x - s * d.y, s * d.x + c * d.y);
}

// A wrapped present with its ribbon and bow, its box from min to max.
void PaintGift(Painter& p, glm::vec2 min, glm::vec2 max, Color paper, Color ribbon) {
    // The lid begins at 72 percent of the height. The bow sits above max.y and the lid reaches 2
    // pixels past each side, so the caller has to leave room there.
    const float lid = min.y + (max.y - min.y) * 0.72f, mid = (min.x + max.x) * 0.5f, w = (max.x - min.x);
    const Color dark(paper.r * 0.7f, paper.g * 0.7f, paper.b * 0.7f);
    p.Fill([&](glm::vec2 q) { return RoundedBox(q, min, {max.x, lid}, 3); }, dark);
    // Inset by 1 at the sides and 2 at the bottom, so the dark box beneath shows as a thin shaded
    // rim.
    p.Fill([&](glm::vec2 q) { return RoundedBox(q, min + glm::vec2(1, 2), {max.x - 1, lid}, 3); }, paper);
    p.Fill([&](glm::vec2 q) { return RoundedBox(q, {min.x - 2, lid - 1}, {max.x + 2, max.y}, 3); }, paper);
    // Painted after box and lid so that the ribbon runs over both; its width is 18 percent of the
    // box.
    p.Fill([&](glm::vec2 q) { return RoundedBox(q, {mid - w * 0.09f, min.y}, {mid + w * 0.09f, max.y}, 1); }, ribbon);
    const float bow = w * 0.2f;
    // The absolute value of a disc's distance, less a thickness, makes a ring: here the band
    // within bow * 0.22 of the circle line. Two such rings form the loops of the bow.
    p.Fill([&](glm::vec2 q) { return std::abs(Disc(q, {mid - bow * 0.8f, max.y + bow * 0.55f}, bow * 0.6f)) - bow * 0.22f; }, ribbon);
    p.Fill([&](glm::vec2 q) { return std::abs(Disc(q, {mid + bow * 0.8f, max.y + bow * 0.55f}, bow * 0.6f)) - bow * 0.22f; }, ribbon);
}

// A switch track (128 x 64) with its round knob at one end.
std::shared_ptr<Sprite> ToggleSwitch(bool on) {
    return PaintedSprite(on ? "ToggleOn" : "ToggleOff", 128, 64, [on](Painter& p) {
        const Color track = on ? Color(0.30f, 0.80f, 0.35f) : Color(0.62f, 0.65f, 0.70f);
        const Color rim = on ? Color(0.18f, 0.56f, 0.22f) : Color(0.44f, 0.46f, 0.52f);
        p.Fill([](glm::vec2 q) { return RoundedBox(q, {2, 2}, {126, 62}, 30); }, rim);
        // Set in by 3 at the sides, 1 at the top and 4 at the bottom, so the rim looks heavier
        // below, like a raised edge.
        p.Fill([](glm::vec2 q) { return RoundedBox(q, {5, 6}, {123, 61}, 27); }, track);
        // 94 and 34 lie 30 either side of the middle at 64, so the two states mirror each other.
        const glm::vec2 knob(on ? 94.0f : 34.0f, 33.0f);
        // The shadow goes first, 3 pixels lower and with a 4 pixel fade, so the knob covers all
        // but its lower edge.
        p.Fill([&](glm::vec2 q) { return Disc(q, knob - glm::vec2(0, 3), 24); }, Shade(0.0f, 0.25f), 4.0f);
        // Brightens from 0.9 at the knob's bottom to 1.0 at its top.
        p.Fill([&](glm::vec2 q) { return Disc(q, knob, 24); }, [&](glm::vec2 q) { return Shade(0.9f + 0.1f * (q.y - knob.y + 24.0f) / 48.0f); });
    });
}

}  // namespace

std::shared_ptr<Sprite> Sprites::RoundedPanel() {
    // A static local is initialised once, on the first call, even when threads race for it.
    // Callers receive the same object, so changing its fields changes it for every user of the
    // sprite.
    static const auto sprite = PaintedSprite("RoundedPanel", 64, 64, [](Painter& p) {
        const auto box = [](glm::vec2 q) { return RoundedBox(q, {1, 1}, {63, 63}, 20); };
        // white in the middle, a touch darker towards the rim
        p.Fill(box, [&](glm::vec2 q) { return Shade(1.0f - 0.08f * std::clamp(1.0f + box(q) / 10.0f, 0.0f, 1.0f)); });
    }, {24, 24, 24, 24});
    return sprite;
}

std::shared_ptr<Sprite> Sprites::RoundedButton() {
    static const auto sprite = PaintedSprite("RoundedButton", 64, 72, [](Painter& p) {
        p.Fill([](glm::vec2 q) { return RoundedBox(q, {1, 1}, {63, 63}, 20); }, Shade(0.62f));  // the darker bottom edge
        // The same box as the dark one, moved up by 8, so a strip of the darker colour stays
        // visible underneath. The face's lower corners end at y 29, which is why the bottom border
        // is 30 and not 24.
        p.Fill([](glm::vec2 q) { return RoundedBox(q, {1, 9}, {63, 71}, 20); },
               [](glm::vec2 q) { return Shade(0.9f + 0.1f * (q.y - 9.0f) / 62.0f); });
        // Lies above y 48, inside the unstretched top border, so the highlight widens with the
        // button but keeps its height.
        p.Fill([](glm::vec2 q) { return RoundedBox(q, {10, 52}, {54, 64}, 6); }, Shade(1.0f, 0.35f));  // soft highlight
    }, {24, 30, 24, 24});
    return sprite;
}

std::shared_ptr<Sprite> Sprites::DropShadow() {
    static const auto sprite = PaintedSprite("DropShadow", 64, 64, [](Painter& p) {
        // A softness of 16 fades from 8 pixels inside the box to 8 outside, so the shadow reaches
        // from 4 to 60 and ends before the picture does. The border of 28 holds the whole curved
        // fade.
        p.Fill([](glm::vec2 q) { return RoundedBox(q, {12, 12}, {52, 52}, 12); }, Color(0, 0, 0, 0.45f), 16.0f);
    }, {28, 28, 28, 28});
    return sprite;
}

std::shared_ptr<Sprite> Sprites::Ring() {
    static const auto sprite = PaintedSprite("Ring", 64, 64, [](Painter& p) {
        // Covers radii 23 to 31, which leaves a pixel free for the antialiased edge.
        p.Fill([](glm::vec2 q) { return std::abs(Disc(q, {32, 32}, 27)) - 4.0f; }, Color::white);
    });
    return sprite;
}

std::shared_ptr<Sprite> Sprites::Circle() {
    static const auto sprite = PaintedSprite("Circle", 64, 64, [](Painter& p) {
        // Radius 31 rather than 32 keeps the soft edge inside the picture; at 32 it would be cut
        // flat at the sides.
        p.Fill([](glm::vec2 q) { return Disc(q, {32, 32}, 31); }, Color::white);
    });
    return sprite;
}

std::shared_ptr<Sprite> Sprites::Coin() {
    static const auto sprite = PaintedSprite("coin", 64, 64, [](Painter& p) {
        const glm::vec2 c(32, 32);
        p.Fill([&](glm::vec2 q) { return Disc(q, c, 30); }, Color(0.80f, 0.52f, 0.08f));
        // The face sits 2 pixels above the rim's centre, leaving 6 pixels of rim below and 2
        // above, which reads as thickness.
        p.Fill([&](glm::vec2 q) { return Disc(q, c + glm::vec2(0, 2), 26); }, Color(1.0f, 0.80f, 0.20f));
        p.Fill([&](glm::vec2 q) { return std::abs(Disc(q, c + glm::vec2(0, 2), 19)) - 1.5f; }, Color(0.88f, 0.62f, 0.10f));
        p.Fill([&](glm::vec2 q) { return RoundedBox(q, {28, 20}, {36, 46}, 3); }, Color(0.88f, 0.62f, 0.10f));
        p.Fill([&](glm::vec2 q) { return Disc(q, {22, 44}, 4); }, Color(1, 1, 1, 0.7f));
    });
    return sprite;
}

std::shared_ptr<Sprite> Sprites::Lock() {
    static const auto sprite = PaintedSprite("lock", 64, 64, [](Painter& p) {
        const Color metal(0.55f, 0.58f, 0.64f), body(1.0f, 0.76f, 0.18f), dark(0.45f, 0.30f, 0.05f);
        // max() keeps only what lies in both shapes: a ring of radius 13 and the area above y 36.
        // That leaves the upper half of the shackle, and the two segments carry its legs down.
        p.Fill([](glm::vec2 q) { return std::max(std::abs(Disc(q, {32, 38}, 13)) - 4.0f, 36.0f - q.y); }, metal);
        p.Fill([](glm::vec2 q) { return Segment(q, {19, 36}, {19, 30}, 4); }, metal);
        p.Fill([](glm::vec2 q) { return Segment(q, {45, 36}, {45, 30}, 4); }, metal);
        // Painted after the shackle, so it hides the ends of the legs.
        p.Fill([](glm::vec2 q) { return RoundedBox(q, {10, 4}, {54, 36}, 7); }, body);
        p.Fill([](glm::vec2 q) { return Disc(q, {32, 23}, 5); }, dark);
        p.Fill([](glm::vec2 q) { return Segment(q, {32, 21}, {32, 12}, 2.5f); }, dark);
    });
    return sprite;
}

std::shared_ptr<Sprite> Sprites::Star() {
    static const auto sprite = PaintedSprite("star", 64, 64, [](Painter& p) {
        const auto outer = StarPoints({32, 30}, 31, 13);
        // A smaller star about the same centre, so the darker one shows around it as an outline.
        const auto inner = StarPoints({32, 30}, 25, 10.5f);
        // Taking 1 from the distance grows the star by a pixel and rounds its tips.
        p.Fill([&](glm::vec2 q) { return Polygon(q, outer) - 1.0f; }, Color(0.90f, 0.55f, 0.05f));
        p.Fill([&](glm::vec2 q) { return Polygon(q, inner); },
               [](glm::vec2 q) { return Color(1.0f, 0.78f + 0.15f * q.y / 64.0f, 0.15f); });
    });
    return sprite;
}

std::shared_ptr<Sprite> Sprites::AdMarker() {
    static const auto sprite = PaintedSprite("ad", 64, 64, [](Painter& p) {
        p.Fill([](glm::vec2 q) { return RoundedBox(q, {2, 8}, {62, 56}, 12); }, Color(0.55f, 0.25f, 0.85f));
        // A triangle pointing right; subtracting 2 below swells it and softens its corners.
        const std::vector<glm::vec2> play{{25, 20}, {45, 32}, {25, 44}};
        p.Fill([&](glm::vec2 q) { return Polygon(q, play) - 2.0f; }, Color::white);
    });
    return sprite;
}

std::shared_ptr<Sprite> Sprites::ElementRock() {
    static const auto sprite = PaintedSprite("rock", 64, 64, [](Painter& p) {
        const std::vector<glm::vec2> boulder{{8, 14}, {20, 6}, {46, 6}, {58, 20}, {54, 44}, {38, 56}, {18, 52}, {6, 34}};
        p.Fill([&](glm::vec2 q) { return Polygon(q, boulder) - 2.0f; }, Color(0.40f, 0.42f, 0.46f));
        // Adding to the distance shrinks the shape. With the 2 pixels of growth above, this leaves
        // a dark rim about 5 pixels wide.
        p.Fill([&](glm::vec2 q) { return Polygon(q, boulder) + 3.0f; },
               [](glm::vec2 q) { return Shade(0.55f + 0.2f * q.y / 64.0f); });
        p.Fill([](glm::vec2 q) { return Disc(q, {24, 40}, 5); }, Shade(0.85f, 0.6f));
    });
    return sprite;
}

std::shared_ptr<Sprite> Sprites::ElementShears() {
    static const auto sprite = PaintedSprite("scissors", 64, 64, [](Painter& p) {
        const Color blade(0.80f, 0.84f, 0.90f), handle(0.90f, 0.25f, 0.25f);
        // The two blades cross at (32, 34), where the small pivot disc is painted last.
        p.Fill([](glm::vec2 q) { return Segment(q, {22, 22}, {52, 58}, 4); }, blade);
        p.Fill([](glm::vec2 q) { return Segment(q, {42, 22}, {12, 58}, 4); }, blade);
        p.Fill([](glm::vec2 q) { return std::abs(Disc(q, {18, 14}, 9)) - 3.0f; }, handle);
        p.Fill([](glm::vec2 q) { return std::abs(Disc(q, {46, 14}, 9)) - 3.0f; }, handle);
        p.Fill([](glm::vec2 q) { return Disc(q, {32, 34}, 3); }, Shade(0.3f));
    });
    return sprite;
}

std::shared_ptr<Sprite> Sprites::ElementPaper() {
    static const auto sprite = PaintedSprite("paper", 64, 64, [](Painter& p) {
        // The slanted edge from (52, 46) to (40, 60) is the cut corner; the fold triangle below
        // uses the same two points, so it fits the cut exactly.
        const std::vector<glm::vec2> sheet{{12, 4}, {52, 4}, {52, 46}, {40, 60}, {12, 60}};
        p.Fill([&](glm::vec2 q) { return Polygon(q, sheet) - 2.0f; }, Shade(0.55f));
        p.Fill([&](glm::vec2 q) { return Polygon(q, sheet); }, Shade(0.98f));
        const std::vector<glm::vec2> fold{{40, 60}, {40, 46}, {52, 46}};
        p.Fill([&](glm::vec2 q) { return Polygon(q, fold); }, Shade(0.78f));
        // Captures y by value, one ruled line for each height.
        for (float y : {16.0f, 26.0f, 36.0f}) p.Fill([y](glm::vec2 q) { return Segment(q, {19, y}, {45, y}, 1.5f); }, Color(0.45f, 0.62f, 0.90f));
    });
    return sprite;
}

std::shared_ptr<Sprite> Sprites::Medal() {
    static const auto sprite = PaintedSprite("medal", 64, 64, [](Painter& p) {
        // The ribbons cross on their way down, and their lower ends are hidden by the disc painted
        // over them, whose top is at y 42.
        const std::vector<glm::vec2> left{{14, 63}, {26, 63}, {36, 36}, {26, 32}}, right{{50, 63}, {38, 63}, {28, 36}, {38, 32}};
        p.Fill([&](glm::vec2 q) { return Polygon(q, left); }, Color(0.20f, 0.45f, 0.90f));
        p.Fill([&](glm::vec2 q) { return Polygon(q, right); }, Color(0.90f, 0.20f, 0.30f));
        p.Fill([](glm::vec2 q) { return Disc(q, {32, 22}, 20); }, Color(0.80f, 0.52f, 0.08f));
        p.Fill([](glm::vec2 q) { return Disc(q, {32, 22}, 16); }, Color(1.0f, 0.80f, 0.20f));
        const auto star = StarPoints({32, 21}, 10, 4.2f);
        p.Fill([&](glm::vec2 q) { return Polygon(q, star); }, Color(1.0f, 0.95f, 0.70f));
    });
    return sprite;
}

std::shared_ptr<Sprite> Sprites::Gear() {
    static const auto sprite = PaintedSprite("gear", 64, 64, [](Painter& p) {
        const glm::vec2 c(32, 32);
        const auto gear = [c](glm::vec2 q) {
            // The wheel is built by combining distances: min() joins the teeth to the disc, and
            // max() with the negated inner disc cuts the hole.
            float d = Disc(q, c, 20);
            for (int i = 0; i < 8; ++i) {
                const float a = static_cast<float>(i) * kPi / 4.0f;
                const glm::vec2 dir(std::cos(a), std::sin(a));
                // Eight teeth, 45 degrees apart. Each starts at radius 18, inside the disc of 20
                // so that no gap opens, and its round end reaches radius 30.
                d = std::min(d, Segment(q, c + dir * 18.0f, c + dir * 25.0f, 5.0f));
            }
            return std::max(d, -Disc(q, c, 8));
        };
        p.Fill(gear, Color(0.30f, 0.36f, 0.48f), 1.0f);
        // Shrinking the whole shape by 2.5 leaves the dark colour around the outside and also
        // around the hole, which widens from 8 to 10.5.
        p.Fill([&](glm::vec2 q) { return gear(q) + 2.5f; }, Color(0.88f, 0.91f, 0.96f));
    });
    return sprite;
}

std::shared_ptr<Sprite> Sprites::Reload() {
    static const auto sprite = PaintedSprite("reload", 64, 64, [](Painter& p) {
        const glm::vec2 c(32, 32);
        const Color rim(0.10f, 0.45f, 0.75f), fill(0.30f, 0.75f, 1.0f);
        // three quarters of a ring, open at the upper right, with an arrowhead at its end
        const auto arc = [c](glm::vec2 q) {
            const float ring = std::abs(Disc(q, c, 20)) - 5.0f;
            const bool gap = q.x > c.x && q.y > c.y;
            // In the gap the distance is at least 8, so even after the 2 pixels taken off for the
            // rim it stays clear of the shape and nothing is painted.
            return gap ? std::max(ring, 8.0f) : ring;
        };
        // The head's tip lies at y 52, level with the middle of the ring's band at the top, so the
        // arrow continues the arc. min() joins the two before the rim is added, so no outline runs
        // between them.
        const std::vector<glm::vec2> head{{31, 63}, {46, 52}, {31, 41}};
        p.Fill([&](glm::vec2 q) { return std::min(arc(q), Polygon(q, head)) - 2.0f; }, rim);
        p.Fill([&](glm::vec2 q) { return std::min(arc(q), Polygon(q, head)) + 1.0f; }, fill);
    });
    return sprite;
}

std::shared_ptr<Sprite> Sprites::Sword() {
    static const auto sprite = PaintedSprite("sword", 64, 64, [](Painter& p) {
        const glm::vec2 c(32, 32);
        constexpr float slant = kPi / 4.0f;
        // drawn upright about the centre, then leant over to the right
        const std::vector<glm::vec2> blade{{28, 22}, {36, 22}, {36, 54}, {32, 62}, {28, 54}};
        // Turns the sampled pixel 45 degrees counter-clockwise into the upright drawing, which
        // leans the sword clockwise. The pixel (53, 53) maps to about (32, 61.7), just under the
        // blade's tip at (32, 62).
        const auto up = [c](glm::vec2 q) { return Turned(q, c, slant); };
        p.Fill([&](glm::vec2 q) { return Polygon(up(q), blade) - 1.5f; }, Color(0.40f, 0.45f, 0.55f));
        // Splits the shade at the blade's middle line, measured in the upright drawing, so the two
        // faces follow the slant.
        p.Fill([&](glm::vec2 q) { return Polygon(up(q), blade) + 1.0f; }, [&](glm::vec2 q) { return Shade(up(q).x < 32.0f ? 0.95f : 0.80f); });
        p.Fill([&](glm::vec2 q) { return RoundedBox(up(q), {18, 17}, {46, 23}, 3); }, Color(0.85f, 0.60f, 0.12f));
        p.Fill([&](glm::vec2 q) { return Segment(up(q), {32, 16}, {32, 6}, 3.5f); }, Color(0.50f, 0.28f, 0.12f));
        p.Fill([&](glm::vec2 q) { return Disc(up(q), {32, 4}, 4); }, Color(0.85f, 0.60f, 0.12f));
    });
    return sprite;
}

std::shared_ptr<Sprite> Sprites::Heart() {
    static const auto sprite = PaintedSprite("heart", 64, 64, [](Painter& p) {
        std::vector<glm::vec2> outline;
        // Samples the well-known parametric heart curve every 5 degrees.
        for (int i = 0; i < 72; ++i) {
            const float t = static_cast<float>(i) * 2.0f * kPi / 72.0f;
            // The power accepts the negative sines because the exponent is a whole number, and the
            // sign survives, giving both halves.
            const float x = 16.0f * std::pow(std::sin(t), 3.0f);
            const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
            // x runs from -16 to 16, so scaling by 1.75 about 32 spans 4 to 60. The lower tip has
            // y = -17 and lands at 34 - 29.75 = 4.25.
            outline.push_back(glm::vec2(32.0f, 34.0f) + 1.75f * glm::vec2(x, y));
        }
        p.Fill([&](glm::vec2 q) { return Polygon(q, outline); }, Color(0.70f, 0.08f, 0.16f));
        p.Fill([&](glm::vec2 q) { return Polygon(q, outline) + 3.0f; },
               [](glm::vec2 q) { return Color(0.95f, 0.22f + 0.12f * q.y / 64.0f, 0.30f); });
        p.Fill([](glm::vec2 q) { return Disc(q, {20, 44}, 5); }, Color(1, 1, 1, 0.6f));
    });
    return sprite;
}

std::shared_ptr<Sprite> Sprites::Crosshair() {
    static const auto sprite = PaintedSprite("crosshair", 64, 64, [](Painter& p) {
        const glm::vec2 c(32, 32);
        const Color red(0.90f, 0.20f, 0.20f);
        // The outer ring covers radii 17 to 25 and the inner one 7 to 13.
        p.Fill([c](glm::vec2 q) { return std::abs(Disc(q, c, 21)) - 4.0f; }, red);
        p.Fill([c](glm::vec2 q) { return std::abs(Disc(q, c, 10)) - 3.0f; }, Color(0.98f, 0.55f, 0.20f));
        // Four ticks, one per direction, run from radius 14 outwards and cross the outer ring.
        for (const glm::vec2 dir : {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1)})
            p.Fill([c, dir](glm::vec2 q) { return Segment(q, c + dir * 14.0f, c + dir * 30.0f, 2.5f); }, red);
        p.Fill([c](glm::vec2 q) { return Disc(q, c, 3.5f); }, red);
    });
    return sprite;
}

std::shared_ptr<Sprite> Sprites::Burst() {
    static const auto sprite = PaintedSprite("burst", 64, 64, [](Painter& p) {
        const auto spikes = [](float outer, float inner) {
            std::vector<glm::vec2> points;
            for (int i = 0; i < 16; ++i) {
                // Sixteen points 22.5 degrees apart make eight spikes; the extra 0.2 radians tilts
                // them off the axes.
                const float a = static_cast<float>(i) * kPi / 8.0f + 0.2f;
                points.push_back(glm::vec2(32, 32) + (i % 2 == 0 ? outer : inner) * glm::vec2(std::cos(a), std::sin(a)));
            }
            return points;
        };
        // Both outlines share their angles, so each inner spike lies along an outer one.
        const auto outer = spikes(31, 17), inner = spikes(22, 11);
        p.Fill([&](glm::vec2 q) { return Polygon(q, outer); }, Color(0.90f, 0.30f, 0.08f));
        p.Fill([&](glm::vec2 q) { return Polygon(q, inner); }, Color(1.0f, 0.80f, 0.20f));
        p.Fill([](glm::vec2 q) { return Disc(q, {32, 32}, 6); }, Color(1.0f, 0.97f, 0.80f));
    });
    return sprite;
}

std::shared_ptr<Sprite> Sprites::Gem() {
    static const auto sprite = PaintedSprite("gem", 64, 64, [](Painter& p) {
        const std::vector<glm::vec2> stone{{4, 42}, {16, 56}, {48, 56}, {60, 42}, {32, 6}};
        const std::vector<glm::vec2> table{{16, 42}, {22, 52}, {42, 52}, {48, 42}};
        p.Fill([&](glm::vec2 q) { return Polygon(q, stone); }, Color(0.55f, 0.05f, 0.45f));
        p.Fill([&](glm::vec2 q) { return Polygon(q, stone) + 2.5f; }, [](glm::vec2 q) { return Color(0.85f, 0.20f + 0.3f * q.y / 64.0f, 0.80f); });
        // The flat top facet goes over the body, and the two edge lines after it start at its
        // lower corners. They meet at (32, 8), just above the stone's tip.
        p.Fill([&](glm::vec2 q) { return Polygon(q, table); }, Color(1.0f, 0.70f, 0.95f));
        p.Fill([](glm::vec2 q) { return Segment(q, {16, 42}, {32, 8}, 1.0f); }, Color(1, 1, 1, 0.45f));
        p.Fill([](glm::vec2 q) { return Segment(q, {48, 42}, {32, 8}, 1.0f); }, Color(0.4f, 0, 0.35f, 0.45f));
    });
    return sprite;
}

std::shared_ptr<Sprite> Sprites::Gift() {
    static const auto sprite = PaintedSprite("gift", 64, 64, [](Painter& p) {
        // The box ends at y 46 to leave room for the bow, which rises to about y 58.
        PaintGift(p, {10, 4}, {54, 46}, Color(0.95f, 0.30f, 0.35f), Color(1.0f, 0.85f, 0.25f));
    });
    return sprite;
}

std::shared_ptr<Sprite> Sprites::Gifts() {
    static const auto sprite = PaintedSprite("gifts", 64, 64, [](Painter& p) {
        PaintGift(p, {2, 22}, {26, 44}, Color(0.30f, 0.65f, 0.95f), Color(1.0f, 0.95f, 0.95f));
        PaintGift(p, {38, 22}, {62, 44}, Color(0.40f, 0.80f, 0.35f), Color(1.0f, 0.85f, 0.25f));
        // Painted last, so the front present overlaps the two behind it.
        PaintGift(p, {15, 2}, {49, 34}, Color(0.95f, 0.30f, 0.35f), Color(1.0f, 0.85f, 0.25f));
    });
    return sprite;
}

std::shared_ptr<Sprite> Sprites::ToggleOn() {
    // ToggleSwitch builds a new sprite on each call, so each state keeps its own static here.
    static const auto sprite = ToggleSwitch(true);
    return sprite;
}

std::shared_ptr<Sprite> Sprites::ToggleOff() {
    static const auto sprite = ToggleSwitch(false);
    return sprite;
}

namespace {

using IconMaker = std::shared_ptr<Sprite> (*)();

// every named icon, by the name data files give it
const std::vector<std::pair<std::string_view, IconMaker>>& Icons() {
    // Holds pointers to the methods, so listing or checking names creates no sprite. The names are
    // literals, which live as long as the program, so the views stay valid. A new icon has to be
    // added here to be found by name.
    static const std::vector<std::pair<std::string_view, IconMaker>> icons{
        {"coin", &Sprites::Coin},
        {"lock", &Sprites::Lock},
        {"star", &Sprites::Star},
        {"ad", &Sprites::AdMarker},
        {"rock", &Sprites::ElementRock},
        {"scissors", &Sprites::ElementShears},
        {"paper", &Sprites::ElementPaper},
        {"medal", &Sprites::Medal},
        {"gear", &Sprites::Gear},
        {"reload", &Sprites::Reload},
        {"sword", &Sprites::Sword},
        {"heart", &Sprites::Heart},
        {"crosshair", &Sprites::Crosshair},
        {"burst", &Sprites::Burst},
        {"gem", &Sprites::Gem},
        {"gift", &Sprites::Gift},
        {"gifts", &Sprites::Gifts},
    };
    return icons;
}

}  // namespace

std::shared_ptr<Sprite> Sprites::Named(std::string_view name) {
    // Names must match exactly, including case. The sprite is made on the first request and shared
    // afterwards.
    for (const auto& [iconName, make] : Icons())
        if (iconName == name) return make();
    // An unknown name gives a null pointer, which the caller has to check for.
    return nullptr;
}

bool Sprites::HasIcon(std::string_view name) {
    const auto& icons = Icons();
    // Compares names only, so a check does not create the icon.
    return std::any_of(icons.begin(), icons.end(), [name](const auto& icon) { return icon.first == name; });
}

std::vector<std::string> Sprites::IconNames() {
    std::vector<std::string> names;
    // Copies the names in the order of the table.
    for (const auto& icon : Icons()) names.emplace_back(icon.first);
    return names;
}

}  // namespace engine::ui
