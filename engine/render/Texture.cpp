/*
 * Keeps pixels in memory and records changes for an uploader in two ways. A new picture or filter
 * moves version_ and content_ together, while WritePixels moves content_ alone and widens
 * changed_. Pixels given by a painter are made on first need, through PaintIfDue.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <utility>

namespace engine {

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<uint8_t> rgba) {
    auto texture = std::make_shared<Texture>();
    texture->UpdatePixels(width, height, std::move(rgba));
    return texture;
}

std::shared_ptr<Texture> Texture::PaintedOnFirstRead(int width, int height, std::function<std::vector<uint8_t>()> paint) {
    auto texture = std::make_shared<Texture>();
    texture->Resize(width, height);
    texture->paint_ = std::move(paint);
    return texture;
}

void Texture::PaintIfDue() const {
    if (!paint_) return;
    // paint_ is emptied before the call, so the painter runs once even if it reads this texture
    // itself.
    pixels_ = std::exchange(paint_, nullptr)();
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
}

uint32_t Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    PaintIfDue();
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    if (i + 3 >= pixels_.size()) return 0;
    // Red lands in the top byte: 255, 128, 0, 255 gives 0xFF8000FF.
    return (uint32_t{pixels_[i]} << 24) | (uint32_t{pixels_[i + 1]} << 16) | (uint32_t{pixels_[i + 2]} << 8) | pixels_[i + 3];
}

void Texture::UpdatePixels(int width, int height, std::vector<uint8_t> rgba) {
    // A painter still waiting would otherwise overwrite the new pixels on the next read.
    paint_ = nullptr;
    Resize(width, height);
    rgba.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
    pixels_ = std::move(rgba);
    content_ = version_ = NextContentVersion();
}

void Texture::WritePixels(int x, int y, int width, int height, const uint8_t* rgba) {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + width, width_), y1 = std::min(y + height, height_);
    if (x1 <= x0 || y1 <= y0) return;
    // Painting must come first, or a later read would replace the block just written.
    PaintIfDue();
    content_ = NextContentVersion();
    const auto columns = static_cast<std::size_t>(x1 - x0) * 4;
    for (int row = y0; row < y1; ++row) {
        // Skips the clipped part of the source: with x = -2 and width 5, x0 is 0 and x1 at most 3,
        // so each row starts two pixels in and copies three.
        const uint8_t* from = rgba + (static_cast<std::size_t>(row - y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x0 - x)) * 4;
        std::copy_n(from, columns, pixels_.begin() + static_cast<std::ptrdiff_t>((static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x0)) * 4));
    }
    if (changed_.empty()) {
        changed_ = {x0, y0, x1 - x0, y1 - y0};
        return;
    }
    // One rectangle covers both writes, with any gap between them: 4 x 4 at 0, 0 and 2 x 2 at 10,
    // 10 give 12 x 12 at 0, 0.
    const int left = std::min(changed_.x, x0), top = std::min(changed_.y, y0);
    changed_ = {left, top, std::max(changed_.x + changed_.width, x1) - left, std::max(changed_.y + changed_.height, y1) - top};
}

Texture::Region Texture::TakeChangedRegion() const { return std::exchange(changed_, Region{}); }

void Texture::SetFilter(Filter filter) {
    if (filter == filter_) return;
    filter_ = filter;
    content_ = version_ = NextContentVersion();
}

// Sets the size only; pixels_ is left for the caller to match.
void Texture::Resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
}

}  // namespace engine
