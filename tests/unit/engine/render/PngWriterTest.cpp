/*
 * Encodes pictures and decodes them again with the support reader, so the writer is judged by the
 * pixels that come back and not by its bytes. Input it refuses gives an empty result from Encode
 * and false from Write.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/PngWriter.h"
#include "support/PngReader.h"

namespace {

// Red carries the column and green the row, so a shifted or swapped pixel shows: (3, 2) is 3, 2,
// 1, 255. The casts would wrap from 256 on.
std::vector<uint8_t> Gradient(int w, int h) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            rgba.insert(rgba.end(), {static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(x ^ y), 255});
    return rgba;
}

TEST(PngWriterTest, PicturesReadBackPixelForPixel) {
    // 1 x 1, and one large enough to need several deflate blocks
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{200, 120}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const std::vector<uint8_t> pixels = Gradient(w, h);
        const testsupport::PngImage image = testsupport::DecodePng(engine::PngWriter::Encode(w, h, pixels));
        ASSERT_TRUE(image.ok) << image.error;
        EXPECT_EQ(image.width, w);
        EXPECT_EQ(image.height, h);
        EXPECT_EQ(image.rgba, pixels);
    }
}

TEST(PngWriterTest, RefusesMismatchedPixelsAndUnwritablePaths) {
    // 2 x 2 needs 16 bytes, so 15 is one short.
    EXPECT_TRUE(engine::PngWriter::Encode(2, 2, std::vector<uint8_t>(15)).empty());
    EXPECT_TRUE(engine::PngWriter::Encode(0, 4, {}).empty());
    EXPECT_FALSE(engine::PngWriter::Write("/nonexistent-folder/shot.png", 1, 1, {1, 2, 3, 4}));
    const auto path = std::filesystem::temp_directory_path() / "bb-png-writer-test.png";
    ASSERT_TRUE(engine::PngWriter::Write(path.string(), 2, 1, {255, 0, 0, 255, 0, 0, 255, 128}));
    const testsupport::PngImage image = testsupport::ReadPng(path.string());
    ASSERT_TRUE(image.ok) << image.error;
    EXPECT_EQ(image.Pixel(0, 0), 0xFF0000FFu);
    // Red is the top byte and alpha the lowest. Blue stays 0xFF beside alpha 0x80, so colours are
    // not multiplied by alpha.
    EXPECT_EQ(image.Pixel(1, 0), 0x0000FF80u);
    std::filesystem::remove(path);
}

}  // namespace
