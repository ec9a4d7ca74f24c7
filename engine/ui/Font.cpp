#include "engine/ui/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace engine::ui {

namespace {
constexpr int kPageSize = 1024;
constexpr int kPadding = 1;
}  // namespace

// One atlas texture, filled shelf by shelf from the top. Its pixels live in the texture alone,
// which uploads only the glyphs written since it was last drawn.
struct Font::Page {
    std::shared_ptr<Texture> texture = Texture::FromPixels(kPageSize, kPageSize, {});
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
};

Font& Font::Default() {
    static Font font(kDefaultPath);
    return font;
}

Font::Font(std::string path) : path_(std::move(path)) {
    if (!TTF_WasInit() && TTF_Init() != 0) return;
    if (TTF_Font* probe = TTF_OpenFontIndex(path_.c_str(), 16, 0)) {
        loaded_ = true;
        faces_[{16, false, 0}] = probe;
    } else {
        SDL_Log("font %s: %s", path_.c_str(), TTF_GetError());
    }
}

Font::~Font() {
    // the default font lives to the end of the program, when SDL_ttf may already be gone
    if (!TTF_WasInit()) return;
    for (auto& [key, face] : faces_) TTF_CloseFont(face);
}

TTF_Font* Font::Face(int pixelSize, bool bold, int outline) {
    if (!loaded_) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 512);
    const auto key = std::make_tuple(pixelSize, bold, outline);
    if (auto it = faces_.find(key); it != faces_.end()) return it->second;
    TTF_Font* face = TTF_OpenFontIndex(path_.c_str(), pixelSize, 0);
    if (face) {
        if (bold) TTF_SetFontStyle(face, TTF_STYLE_BOLD);
        if (outline > 0) TTF_SetFontOutline(face, outline);
    }
    faces_[key] = face;
    return face;
}

Font::LineMetrics Font::Metrics(int pixelSize, bool bold) {
    TTF_Font* face = Face(pixelSize, bold, 0);
    if (!face) return {};
    return {static_cast<float>(TTF_FontAscent(face)), static_cast<float>(-TTF_FontDescent(face)),
            static_cast<float>(TTF_FontLineSkip(face))};
}

float Font::Advance(char32_t codePoint, int pixelSize, bool bold) {
    const auto key = std::make_tuple(codePoint, pixelSize, bold);
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    float advance = 0.0f;
    if (TTF_Font* face = Face(pixelSize, bold, 0)) {
        int minX, maxX, minY, maxY, adv;
        if (TTF_GlyphMetrics32(face, static_cast<Uint32>(codePoint), &minX, &maxX, &minY, &maxY, &adv) == 0) advance = static_cast<float>(adv);
    }
    advances_[key] = advance;
    return advance;
}

const Font::GlyphImage* Font::Image(char32_t codePoint, int pixelSize, bool bold, int outline) {
    const auto key = std::make_tuple(codePoint, pixelSize, bold, outline);
    if (auto it = images_.find(key); it != images_.end()) return it->second.get();
    auto image = Rasterise(codePoint, pixelSize, bold, outline);
    if (image && outline > 0) {
        // the thick picture is centred on the plain one, whatever margin the stroker added
        if (const GlyphImage* plain = Image(codePoint, pixelSize, bold, 0))
            image->offset = plain->offset + (plain->size - image->size) * 0.5f;
    }
    return (images_[key] = std::move(image)).get();
}

std::unique_ptr<Font::GlyphImage> Font::Rasterise(char32_t codePoint, int pixelSize, bool bold, int outline) {
    TTF_Font* face = Face(pixelSize, bold, outline);
    if (!face) return nullptr;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face, static_cast<Uint32>(codePoint), SDL_Color{255, 255, 255, 255});
    if (!rendered) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return nullptr;
    auto alphaAt = [&](int x, int y) { return static_cast<const uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3]; };
    int x0 = rgba->w, y0 = rgba->h, x1 = 0, y1 = 0;
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x)
            if (alphaAt(x, y) > 0) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x + 1);
                y1 = std::max(y1, y + 1);
            }
    std::unique_ptr<GlyphImage> image;
    Page* page = nullptr;
    int px = 0, py = 0;
    if (x1 > x0 && y1 > y0 && Place(x1 - x0, y1 - y0, page, px, py)) {
        const int w = x1 - x0, h = y1 - y0;
        std::vector<uint8_t> block(static_cast<std::size_t>(w * h * 4), 255);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) block[static_cast<std::size_t>((y * w + x) * 4 + 3)] = alphaAt(x0 + x, y0 + y);
        page->texture->WritePixels(px, py, w, h, block.data());
        image = std::make_unique<GlyphImage>();
        image->texture = page->texture;
        // rows of the surface run down from the line's top, where the ascent begins
        const float ascent = static_cast<float>(TTF_FontAscent(face));
        image->offset = {static_cast<float>(x0), ascent - static_cast<float>(y1)};
        image->size = {static_cast<float>(w), static_cast<float>(h)};
        const float s = static_cast<float>(kPageSize);
        image->uv = Rect::MinMax({px / s, 1.0f - (py + h) / s}, {(px + w) / s, 1.0f - py / s});
    }
    SDL_FreeSurface(rgba);
    return image;
}

bool Font::Place(int w, int h, Page*& page, int& x, int& y) {
    if (w + kPadding > kPageSize || h + kPadding > kPageSize) return false;
    if (pages_.empty()) pages_.push_back(std::make_unique<Page>());
    Page* p = pages_.back().get();
    if (p->shelfX + w + kPadding > kPageSize) {  // next shelf
        p->shelfY += p->shelfHeight + kPadding;
        p->shelfX = 0;
        p->shelfHeight = 0;
    }
    if (p->shelfY + h + kPadding > kPageSize) {  // next page
        pages_.push_back(std::make_unique<Page>());
        p = pages_.back().get();
    }
    x = p->shelfX;
    y = p->shelfY;
    p->shelfX += w + kPadding;
    p->shelfHeight = std::max(p->shelfHeight, h);
    page = p;
    return true;
}

}  // namespace engine::ui
