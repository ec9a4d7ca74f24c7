#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Writes pictures as PNG files (8-bit RGBA, rows from the top), uncompressed so it needs no library.
struct PngWriter {
    // the file's bytes; empty when the pixels do not match the size
    static std::vector<uint8_t> Encode(int width, int height, const std::vector<uint8_t>& rgbaTopDown);
    // false when the file cannot be written or the pixels do not match the size
    static bool Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgbaTopDown);
};

}  // namespace engine
