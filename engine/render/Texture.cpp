#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<uint8_t> rgba) {
    auto texture = std::make_shared<Texture>();
    texture->UpdatePixels(width, height, std::move(rgba));
    return texture;
}

uint32_t Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    if (i + 3 >= pixels_.size()) return 0;
    return (uint32_t{pixels_[i]} << 24) | (uint32_t{pixels_[i + 1]} << 16) | (uint32_t{pixels_[i + 2]} << 8) | pixels_[i + 3];
}

void Texture::UpdatePixels(int width, int height, std::vector<uint8_t> rgba) {
    Resize(width, height);
    rgba.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
    pixels_ = std::move(rgba);
    ++version_;
}

void Texture::SetFilter(Filter filter) {
    if (filter == filter_) return;
    filter_ = filter;
    ++version_;
}

void Texture::Resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
}

}  // namespace engine
