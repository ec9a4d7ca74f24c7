#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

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
};

PngImage DecodePng(const std::vector<uint8_t>& bytes);
PngImage ReadPng(const std::string& path);

}  // namespace testsupport
