#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

struct Rgb {
    int r, g, b;
};

// A rectangle of a picture in pixels from the top left: its centre and its size.
struct Area {
    int x, y, width, height;
};

// A PNG read back for checks: 8-bit RGBA, no filter, uncompressed deflate blocks (what the
// engine writes). ok is false, with a reason, for anything else or a damaged file.
struct PngImage {
    bool ok = false;
    std::string error;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // rows from the top

    // rgba of one pixel (x from the left, y from the top)
    uint32_t Pixel(int x, int y) const;
    Rgb At(int x, int y) const;
    // how many pixels of the area the test accepts
    int Count(Area area, const std::function<bool(Rgb)>& accepts) const;
    // whether the test accepts any pixel of the picture (every second one across and down)
    bool Any(const std::function<bool(Rgb)>& accepts) const;
    // how many different rgba values every `step`-th pixel across and down shows
    std::size_t Shades(int step) const;
};

PngImage DecodePng(const std::vector<uint8_t>& bytes);
PngImage ReadPng(const std::string& path);

}  // namespace testsupport
