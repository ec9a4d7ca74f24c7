/*
 * Turns a label's string into placed glyphs and then into textured quads. MakeKey gathers the
 * settings that shape a layout, and Cached runs Compute only when they or the text differ from its
 * last run. Showing and measuring keep separate caches, so asking for a preferred size doesn't
 * discard the shown layout. Populate reuses its quads until the layout's generation, the outline
 * or the font changes. Glyphs are measured in pixels and divided by the canvas scale, so positions
 * are in canvas units.
 */
#include "engine/ui/Text.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

namespace {

struct Char {
    char32_t codePoint;
    TextStyle style;
    int pixelSize;
    float advance;  // canvas units
};

// The newline that ended the line is outside the range; trailing spaces are inside it but not
// counted in width.
struct Line {
    std::size_t begin, end;  // characters [begin, end)
    float width = 0.0f;
    float ascent = 0.0f;
    float height = 0.0f;
};

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }
// ideographs and their punctuation may break anywhere
bool IsWide(char32_t c) { return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF); }

}  // namespace

float Text::PixelScale() const {
    if (!canvas_ || !transform()->IsChildOf(canvas_->transform())) canvas_ = Canvas::Of(*gameObject());
    return canvas_ ? canvas_->scaleFactor() : 1.0f;
}

// The limits are put in order and kept at 1 or more, since a bestFitMax of 0 means no best fit: a
// minimum of 50 with a maximum of 40 gives 40 and 40.
Text::Key Text::MakeKey(HorizontalWrapMode wrap, VerticalWrapMode vertical, Rect rect, bool bestFit) const {
    const int fitMin = bestFit ? std::max(1, std::min(resizeTextMinSize, resizeTextMaxSize)) : 0;
    const int fitMax = bestFit ? std::max(fitMin, resizeTextMaxSize) : 0;
    return {fontSize, fontStyle, alignment, supportRichText, wrap, vertical, lineSpacing, rect, PixelScale(), color, fitMin, fitMax};
}

void Text::Compute(const Key& key, Layout& layout) const {
    if (key.bestFitMax <= 0) {
        ComputeAtSize(key, layout);
        return;
    }
    // the largest size whose lines all fit, found by halving
    Key trial = key;
    trial.bestFitMin = trial.bestFitMax = 0;
    // Truncation would drop the lines that don't fit and so hide that a size is too tall.
    trial.vertical = VerticalWrapMode::Overflow;
    int lo = key.bestFitMin, hi = key.bestFitMax, best = key.bestFitMin;
    // With limits 10 and 40 the first trial is 25; if it fits, 33 comes next, otherwise 17. When
    // nothing fits, best stays at the minimum.
    while (lo <= hi) {
        trial.fontSize = (lo + hi) / 2;
        ComputeAtSize(trial, layout);
        if (layout.size.x <= key.rect.width + 0.01f && layout.size.y <= key.rect.height + 0.01f) {
            best = trial.fontSize;
            lo = trial.fontSize + 1;
        } else {
            hi = trial.fontSize - 1;
        }
    }
    // The last trial may have been a size that didn't fit, so the winner is laid out again, now
    // with the real vertical mode.
    trial.fontSize = best;
    trial.vertical = key.vertical;
    ComputeAtSize(trial, layout);
}

void Text::ComputeAtSize(const Key& key, Layout& layout) const {
    layout = {};
    const TextStyle base{key.color, key.fontStyle == FontStyle::Bold, static_cast<float>(key.fontSize)};
    const std::vector<TextRun> runs = key.rich ? RichText::Parse(text, base) : std::vector<TextRun>{{text, base}};
    const float s = key.scale > 0.0f ? key.scale : 1.0f;
    // Size 40 at scale 0.5 becomes 20 pixels, and an advance of 11 pixels then counts as 22 units.
    auto pixelSize = [s](float size) { return std::max(1, static_cast<int>(std::lround(size * s))); };

    std::vector<Char> chars;
    for (const TextRun& run : runs) {
        const int px = pixelSize(run.style.size);
        for (char32_t cp : Utf8Decode(run.text))
            chars.push_back({cp, run.style, px, cp == '\n' ? 0.0f : font->Advance(cp, px, run.style.bold) / s});
    }

    // break into lines: at newlines, and where the width runs out after a space or beside an ideograph
    const float maxWidth = key.wrap == HorizontalWrapMode::Wrap ? key.rect.width : std::numeric_limits<float>::infinity();
    std::vector<Line> lines;
    // Trailing spaces are left out of the width so that they don't push centred or right-aligned
    // text aside.
    auto finish = [&](std::size_t begin, std::size_t end) {
        Line line{begin, end};
        std::size_t visibleEnd = end;
        while (visibleEnd > begin && IsSpace(chars[visibleEnd - 1].codePoint)) --visibleEnd;
        for (std::size_t i = begin; i < visibleEnd; ++i) line.width += chars[i].advance;
        lines.push_back(line);
    };
    std::size_t lineStart = 0;
    float width = 0.0f;
    std::size_t breakAfter = std::numeric_limits<std::size_t>::max();
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t cp = chars[i].codePoint;
        if (cp == '\n') {
            finish(lineStart, i);
            lineStart = i + 1;
            width = 0.0f;
            breakAfter = std::numeric_limits<std::size_t>::max();
            continue;
        }
        // A space may hang past the edge, and i > lineStart keeps a character wider than the
        // rectangle from leaving an empty line. With a width of 100 and advances of 25, "aa bb"
        // overflows at the second b: the line ends after the space and the next one already holds
        // the first b, 25 wide.
        if (width + chars[i].advance > maxWidth + 0.01f && i > lineStart && !IsSpace(cp)) {
            const bool canBreakEarlier = breakAfter != std::numeric_limits<std::size_t>::max() && breakAfter >= lineStart;
            // Before an ideograph the line can end right here; otherwise it ends after the last
            // break place, or inside the word if there was none.
            const std::size_t end = canBreakEarlier && !IsWide(cp) ? breakAfter + 1 : i;
            finish(lineStart, end);
            lineStart = end;
            while (lineStart < i && IsSpace(chars[lineStart].codePoint)) ++lineStart;
            width = 0.0f;
            for (std::size_t k = lineStart; k < i; ++k) width += chars[k].advance;
            breakAfter = std::numeric_limits<std::size_t>::max();
        }
        width += chars[i].advance;
        const bool nextWide = i + 1 < chars.size() && IsWide(chars[i + 1].codePoint);
        if (IsSpace(cp) || IsWide(cp) || nextWide) breakAfter = i;
    }
    // This runs even with no characters left, so empty text or a final newline still gives a line,
    // which takes its height from the base style.
    finish(lineStart, chars.size());

    // line heights from the largest glyphs on each line
    const Font::LineMetrics baseMetrics = font->Metrics(pixelSize(base.size), base.bold);
    float total = 0.0f;
    std::size_t shown = 0;
    for (Line& line : lines) {
        float ascent = 0.0f, height = 0.0f;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Font::LineMetrics m = font->Metrics(chars[i].pixelSize, chars[i].style.bold);
            ascent = std::max(ascent, m.ascent / s);
            height = std::max(height, m.lineHeight / s);
        }
        if (line.end == line.begin) {
            ascent = baseMetrics.ascent / s;
            height = baseMetrics.lineHeight / s;
        }
        line.ascent = ascent;
        line.height = height * key.lineSpacing;
        if (shown > 0 && key.vertical == VerticalWrapMode::Truncate && total + line.height > key.rect.height + 0.01f) break;
        total += line.height;
        ++shown;
    }
    lines.resize(shown);

    // The fraction shares out the free height: a rectangle 100 high, 40 of text and a fraction of
    // 0.5 start the text 30 below the top edge.
    float top = key.rect.yMax() - (key.rect.height - total) * VerticalFractionFromTop(key.alignment);
    for (const Line& line : lines) {
        const float baseline = top - line.ascent;
        float x = key.rect.xMin() + (key.rect.width - line.width) * HorizontalFraction(key.alignment);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            layout.glyphs.push_back({chars[i].codePoint, {x, baseline}, chars[i].style});
            x += chars[i].advance;
        }
        layout.lineWidths.push_back(line.width);
        layout.size.x = std::max(layout.size.x, line.width);
        top -= line.height;
    }
    layout.size.y = total;
}

// The result refers into the cache, so its contents change at the next call with another key or
// text.
const Text::Layout& Text::Cached(const Key& key, Cache& cache) const {
    if (!cache.key || !(*cache.key == key) || cache.text != text) {
        Compute(key, cache.layout);
        cache.key = key;
        cache.text = text;
        ++cache.generation;
    }
    return cache.layout;
}

const Text::Layout& Text::CurrentLayout() const {
    const RectTransform* rt = rectTransform();
    return Cached(MakeKey(horizontalOverflow, verticalOverflow, rt ? rt->rect() : Rect{}, resizeTextForBestFit), shown_);
}

float Text::preferredWidth() const {
    return Cached(MakeKey(HorizontalWrapMode::Overflow, VerticalWrapMode::Overflow, Rect{}), unwrapped_).size.x;
}

// Without wrapping this shares preferredWidth's cache. With wrapping only the rectangle's width
// enters the key, so a change of height alone lays nothing out again.
float Text::preferredHeight() const {
    if (horizontalOverflow == HorizontalWrapMode::Overflow) return Cached(MakeKey(HorizontalWrapMode::Overflow, VerticalWrapMode::Overflow, Rect{}), unwrapped_).size.y;
    const RectTransform* rt = rectTransform();
    const Rect rect = rt ? rt->rect() : Rect{};
    // every line counts, at the rectangle's width
    return Cached(MakeKey(HorizontalWrapMode::Wrap, VerticalWrapMode::Overflow, Rect{0.0f, 0.0f, rect.width, 0.0f}), wrapped_).size.y;
}

void Text::Populate(std::vector<UIQuad>& out) {
    // This has to come first: it refreshes shown_, whose key and generation are read below.
    const Layout& layout = CurrentLayout();
    const float s = shown_.key && shown_.key->scale > 0.0f ? shown_.key->scale : 1.0f;
    const int outlinePixels = outlineWidth > 0.0f ? std::max(1, static_cast<int>(std::lround(outlineWidth * s))) : 0;
    GlyphQuads& cached = glyphQuads_;
    if (cached.generation != shown_.generation || cached.outlinePixels != outlinePixels || cached.outlineColor != outlineColor ||
        cached.font != font) {
        // outlinePixels must be stored before the call, because AddGlyphQuads reads it from
        // glyphQuads_.
        cached = {shown_.generation, outlinePixels, outlineColor, font, {}};
        AddGlyphQuads(layout, s, cached.quads);
    }
    out.insert(out.end(), cached.quads.begin(), cached.quads.end());
}

void Text::AddGlyphQuads(const Layout& layout, float s, std::vector<UIQuad>& out) const {
    const int outlinePixels = glyphQuads_.outlinePixels;
    // the outline goes under every glyph, so that it never covers a neighbour's fill
    for (int pass = outlinePixels > 0 ? 0 : 1; pass < 2; ++pass) {
        for (const PlacedGlyph& g : layout.glyphs) {
            const int px = std::max(1, static_cast<int>(std::lround(g.style.size * s)));
            const Font::GlyphImage* image = font->Image(g.codePoint, px, g.style.bold, pass == 0 ? outlinePixels : 0);
            if (!image) continue;
            Color c = g.style.color;
            // Multiplying the alphas fades the outline with its glyph: 0.8 on a half-transparent
            // glyph gives 0.4.
            if (pass == 0) c = Color(outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * g.style.color.a);
            AddRectQuad(out, image->texture, Rect{g.pen.x + image->offset.x / s, g.pen.y + image->offset.y / s, image->size.x / s, image->size.y / s},
                        image->uv, c);
        }
    }
}

}  // namespace engine::ui
