/*
 * Turns PNG bytes into an RGBA picture and answers questions about its pixels, without an image
 * library. Decoding runs one way: the chunks are walked and checked, the IDAT data is joined into
 * one zlib stream, its stored blocks are unwrapped, and the rows are copied out without their
 * filter bytes. A failed check returns a fresh picture with ok false and a reason, so half-filled
 * pixels never reach the caller. The questions about colours read through Pixel, which also
 * answers for points outside the picture.
 */
#include "support/PngReader.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <set>

namespace testsupport {

namespace {

// Works bit by bit with the reflected polynomial PNG uses; the all-ones start and the final
// inversion are part of that checksum.
uint32_t Crc32(const uint8_t* data, std::size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return ~crc;
}

// PNG integers are big-endian. Each byte is widened before its shift, since shifting a plain int
// by 24 could reach the sign bit.
uint32_t U32(const uint8_t* p) { return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3]; }

PngImage Fail(const std::string& why) {
    PngImage image;
    image.error = why;
    return image;
}

}  // namespace

// A point outside the picture reads as 0, the same as a fully transparent black pixel.
uint32_t PngImage::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return U32(&rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4]);
}

Rgb PngImage::At(int x, int y) const {
    const uint32_t p = Pixel(x, y);
    return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF)};
}

// Halves are whole numbers: a width of 5 around x = 10 covers columns 8 to 11, and a size of 1
// covers nothing. Points off the picture are still put to the test, as black.
int PngImage::Count(Area area, const std::function<bool(Rgb)>& accepts) const {
    int count = 0;
    for (int y = area.y - area.height / 2; y < area.y + area.height / 2; ++y)
        for (int x = area.x - area.width / 2; x < area.x + area.width / 2; ++x)
            if (accepts(At(x, y))) ++count;
    return count;
}

bool PngImage::Any(const std::function<bool(Rgb)>& accepts) const {
    for (int y = 0; y < height; y += 2)
        for (int x = 0; x < width; x += 2)
            if (accepts(At(x, y))) return true;
    return false;
}

// The step must be at least 1, or the loops would not advance.
std::size_t PngImage::Shades(int step) const {
    std::set<uint32_t> shades;
    for (int y = 0; y < height; y += step)
        for (int x = 0; x < width; x += step) shades.insert(Pixel(x, y));
    return shades.size();
}

PngImage DecodePng(const std::vector<uint8_t>& bytes) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) return Fail("no PNG signature");
    PngImage image;
    std::vector<uint8_t> zlib;
    bool ended = false;
    for (std::size_t pos = 8; pos < bytes.size() && !ended;) {
        // A chunk has 12 bytes besides its data: length, type and CRC of 4 each.
        if (pos + 12 > bytes.size()) return Fail("chunk cut short");
        const uint32_t length = U32(&bytes[pos]);
        if (pos + 12 + length > bytes.size()) return Fail("chunk cut short");
        const std::string type(reinterpret_cast<const char*>(&bytes[pos + 4]), 4);
        const uint8_t* data = &bytes[pos + 8];
        // The CRC covers the type and the data but not the length field.
        if (Crc32(&bytes[pos + 4], length + 4) != U32(data + length)) return Fail("bad CRC in " + type);
        if (type == "IHDR") {
            image.width = static_cast<int>(U32(data));
            image.height = static_cast<int>(U32(data + 4));
            if (data[8] != 8 || data[9] != 6) return Fail("not 8-bit RGBA");
        } else if (type == "IDAT") {
            // One zlib stream may be split over several IDAT chunks at any byte, so they are
            // joined before any block is read.
            zlib.insert(zlib.end(), data, data + length);
        } else if (type == "IEND") {
            ended = true;
        }
        pos += 12 + length;
    }
    if (!ended) return Fail("no IEND");
    // zlib header, then stored blocks
    std::vector<uint8_t> raw;
    std::size_t p = 2;
    for (bool last = false; !last;) {
        if (p + 5 > zlib.size()) return Fail("deflate data cut short");
        if ((zlib[p] & 0x06) != 0) return Fail("compressed block (only stored blocks are read)");
        last = zlib[p] & 1;
        // Deflate stores its lengths low byte first, unlike the chunk lengths above; the second
        // value is the bitwise complement of the first.
        const std::size_t len = zlib[p + 1] | (zlib[p + 2] << 8);
        const std::size_t nlen = zlib[p + 3] | (zlib[p + 4] << 8);
        if ((len ^ 0xFFFF) != nlen) return Fail("bad stored block length");
        p += 5;
        if (p + len > zlib.size()) return Fail("deflate data cut short");
        raw.insert(raw.end(), zlib.begin() + static_cast<std::ptrdiff_t>(p), zlib.begin() + static_cast<std::ptrdiff_t>(p + len));
        p += len;
    }
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    if (p + 4 > zlib.size() || U32(&zlib[p]) != ((b << 16) | a)) return Fail("bad Adler-32");
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    // Each row has one filter byte before its pixels: a picture 2 wide and 3 high needs (8 + 1) *
    // 3 = 27 bytes.
    if (raw.size() != (row + 1) * static_cast<std::size_t>(image.height)) return Fail("wrong amount of pixel data");
    for (int y = 0; y < image.height; ++y) {
        const auto start = raw.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * (row + 1));
        if (*start != 0) return Fail("filtered row");
        image.rgba.insert(image.rgba.end(), start + 1, start + 1 + static_cast<std::ptrdiff_t>(row));
    }
    image.ok = true;
    return image;
}

PngImage ReadPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail("cannot open " + path);
    return DecodePng(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}));
}

}  // namespace testsupport
