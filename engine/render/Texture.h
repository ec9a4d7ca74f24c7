#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/ContentVersion.h"
#include "engine/render/GpuHandle.h"

namespace engine {

// An RGBA8 picture kept on the CPU side, so it works without a window; the renderer uploads it
// when first drawn and again after each change. Rows run from the top of the picture down;
// texture coordinate (0, 0) is its bottom-left corner.
class Texture {
public:
    enum class Filter { Linear, Nearest };

    Texture() = default;
    virtual ~Texture() = default;

    // A texture of w x h pixels; a pixel list of the wrong size is padded with transparent black.
    static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<uint8_t> rgba);
    // A texture of w x h pixels that `paint` gives the first time anyone reads them (the renderer
    // uploading it, a look at a pixel), so a picture made but never shown is never painted.
    static std::shared_ptr<Texture> PaintedOnFirstRead(int width, int height, std::function<std::vector<uint8_t>()> paint);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const {
        PaintIfDue();
        return pixels_;
    }
    // rgba of one pixel (x from the left, y from the top); zero outside
    uint32_t GetPixel(int x, int y) const;
    // Replaces the picture (and its size).
    void UpdatePixels(int width, int height, std::vector<uint8_t> rgba);
    // Writes a block of `width` x `height` pixels (rgba rows from the top) at x, y (from the top
    // left), clipped to the picture; the renderer then uploads only the part that changed.
    void WritePixels(int x, int y, int width, int height, const uint8_t* rgba);

    // A rectangle of pixels (x from the left, y from the top).
    struct Region {
        int x = 0, y = 0, width = 0, height = 0;
        bool empty() const { return width <= 0 || height <= 0; }
    };
    // renderer side: the part written since the last call (empty when none), forgotten as it is read
    Region TakeChangedRegion() const;

    Filter filter() const { return filter_; }
    void SetFilter(Filter filter);

    uint64_t version() const { return version_; }
    // changes with every change of the pixels, whole or in part
    uint64_t contentVersion() const { return content_; }
    GpuHandle& gpu() const { return gpu_; }

protected:
    void SetPixelsKeepVersion(std::vector<uint8_t> rgba) {
        paint_ = nullptr;
        pixels_ = std::move(rgba);
        content_ = NextContentVersion();
    }
    void Resize(int width, int height);

private:
    void PaintIfDue() const;

    int width_ = 0;
    int height_ = 0;
    // painted late, on the first read: until then the pixels are empty and paint_ is set
    mutable std::vector<uint8_t> pixels_;
    mutable std::function<std::vector<uint8_t>()> paint_;
    Filter filter_ = Filter::Linear;
    uint64_t version_ = NextContentVersion();
    uint64_t content_ = version_;
    mutable Region changed_;
    mutable GpuHandle gpu_;
};

}  // namespace engine
