#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

class Canvas;

// A label: rich text in the interface's font, aligned and wrapped in its rectangle, with an
// optional dark outline so that it reads on any background. Sizes are canvas units; glyphs are
// drawn at the canvas's pixel size, so they stay sharp at any screen size.
class Text : public Graphic, public ILayoutElement {
public:
    enum class FontStyle { Normal, Bold };
    enum class HorizontalWrapMode { Wrap, Overflow };
    // Truncate drops the lines below the rectangle (the first line always shows)
    enum class VerticalWrapMode { Truncate, Overflow };

    std::string text;
    int fontSize = 40;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;
    // outline thickness in canvas units; 0 draws none
    float outlineWidth = 0.0f;
    Color outlineColor{0.0f, 0.0f, 0.0f, 0.8f};
    // the base size becomes the largest from resizeTextMinSize to resizeTextMaxSize at which the
    // text fits its rectangle (the smallest when none fits)
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    Font* font = &Font::Default();

    void Populate(std::vector<UIQuad>& out) override;

    // the text's extent without wrapping, and its height wrapped at the rectangle's width
    float preferredWidth() const override;
    float preferredHeight() const override;

    // One laid-out character: its pen position on the baseline (local space) and look.
    struct PlacedGlyph {
        char32_t codePoint;
        glm::vec2 pen;
        TextStyle style;
    };
    struct Layout {
        std::vector<PlacedGlyph> glyphs;
        std::vector<float> lineWidths;
        glm::vec2 size{0.0f};  // widest line and total height
    };
    // the layout for the rectangle as it is now
    const Layout& CurrentLayout() const;

private:
    // what a layout depends on besides the text, kept beside it so that a look-up copies nothing
    struct Key {
        int fontSize;
        FontStyle fontStyle;
        TextAnchor alignment;
        bool rich;
        HorizontalWrapMode wrap;
        VerticalWrapMode vertical;
        float lineSpacing;
        Rect rect;
        float scale;
        Color color;
        int bestFitMin, bestFitMax;  // 0: no best fit
        bool operator==(const Key&) const = default;
    };
    Key MakeKey(HorizontalWrapMode wrap, VerticalWrapMode vertical, Rect rect, bool bestFit = false) const;
    // pixels per canvas unit at which glyphs are drawn
    float PixelScale() const;
    void Compute(const Key& key, Layout& layout) const;
    void ComputeAtSize(const Key& key, Layout& layout) const;
    struct Cache {
        std::optional<Key> key;
        std::string text;
        Layout layout;
        int generation = 0;  // counts the layouts made
    };
    const Layout& Cached(const Key& key, Cache& cache) const;
    void AddGlyphQuads(const Layout& layout, float scale, std::vector<UIQuad>& out) const;
    // the shown layout's glyph quads, made again when the layout or the outline changes
    struct GlyphQuads {
        int generation = -1;
        int outlinePixels = 0;
        Color outlineColor;
        Font* font = nullptr;
        std::vector<UIQuad> quads;
    };

    // the canvas above, found again only when the label moved out of it
    mutable Ref<Canvas> canvas_;
    // the last layouts: as shown, unwrapped, and wrapped without a height limit
    mutable Cache shown_, unwrapped_, wrapped_;
    GlyphQuads glyphQuads_;
};

}  // namespace engine::ui
