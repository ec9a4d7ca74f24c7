#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"
#include "engine/ui/Rect.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::ui {

// A TrueType font read with SDL_ttf, in pixel sizes. Glyph pictures are white with the glyph's
// coverage in alpha, packed into atlas textures as they are first asked for; measuring needs no
// pictures, so headless layout never draws glyphs it does not paint.
class Font {
public:
    // the interface's one type family, for Chinese and Latin alike
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    static Font& Default();

    explicit Font(std::string path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // false when the file could not be read; every size then measures as zero
    bool loaded() const { return loaded_; }

    struct LineMetrics {
        float ascent = 0.0f;      // above the baseline
        float descent = 0.0f;     // below it, positive
        float lineHeight = 0.0f;  // baseline to baseline
    };
    LineMetrics Metrics(int pixelSize, bool bold);
    float Advance(char32_t codePoint, int pixelSize, bool bold);

    // A glyph's picture: where it sits from the pen on the baseline (y up) and where it is in its atlas.
    struct GlyphImage {
        std::shared_ptr<Texture> texture;
        glm::vec2 offset{0.0f};  // bottom-left corner from the pen
        glm::vec2 size{0.0f};
        Rect uv;
    };
    // The picture of a glyph, thickened by `outline` pixels when asked; null for blank glyphs.
    const GlyphImage* Image(char32_t codePoint, int pixelSize, bool bold, int outline);

private:
    struct Page;
    TTF_Font* Face(int pixelSize, bool bold, int outline);
    // Draws a glyph into the atlas; null when it has no visible pixels.
    std::unique_ptr<GlyphImage> Rasterise(char32_t codePoint, int pixelSize, bool bold, int outline);
    bool Place(int w, int h, Page*& page, int& x, int& y);

    std::string path_;
    bool loaded_ = false;
    std::map<std::tuple<int, bool, int>, TTF_Font*> faces_;
    std::map<std::tuple<char32_t, int, bool>, float> advances_;
    std::map<std::tuple<char32_t, int, bool, int>, std::unique_ptr<GlyphImage>> images_;
    std::vector<std::unique_ptr<Page>> pages_;
};

}  // namespace engine::ui
