/*
 * Turns RGBA pixels into PNG bytes without compressing them, and saves those bytes to a file.
 * Encode puts a filter byte before each row, wraps the rows as a zlib stream of stored blocks and
 * places that in one data chunk between a header and an end chunk. The chunks carry a CRC and the
 * zlib stream an Adler-32 checksum of the raw rows, so a changed pixel alters both.
 */
#include "engine/render/PngWriter.h"

#include <array>
#include <fstream>

namespace engine {

namespace {

uint32_t Crc32(const uint8_t* data, std::size_t size, uint32_t crc = 0) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // Inverting on entry and exit is the form PNG uses, and lets an earlier result be passed in as
    // crc to continue it.
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    out.insert(out.end(), {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
                           static_cast<uint8_t>(v)});
}

void PutChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
    // The length counts the data alone while the CRC also covers the four type bytes, so start is
    // taken after the length is written.
    PutU32(out, static_cast<uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutU32(out, Crc32(out.data() + start, out.size() - start));
}

// zlib stream of stored deflate blocks
std::vector<uint8_t> StoreZlib(const std::vector<uint8_t>& raw) {
    constexpr std::size_t kMaxBlock = 65535;
    std::vector<uint8_t> out{0x78, 0x01};
    std::size_t pos = 0;
    // Runs at least once, so empty input still gets its final block. 70000 bytes become blocks of
    // 65535 and 4465, the second flagged as last.
    do {
        const std::size_t len = std::min(kMaxBlock, raw.size() - pos);
        const bool last = pos + len == raw.size();
        out.push_back(last ? 1 : 0);
        // The length and its complement go low byte first, unlike the numbers PutU32 writes.
        out.insert(out.end(), {static_cast<uint8_t>(len), static_cast<uint8_t>(len >> 8), static_cast<uint8_t>(~len),
                               static_cast<uint8_t>(~len >> 8)});
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos), raw.begin() + static_cast<std::ptrdiff_t>(pos + len));
        pos += len;
    } while (pos < raw.size());
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutU32(out, (b << 16) | a);
    return out;
}

}  // namespace

std::vector<uint8_t> PngWriter::Encode(int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0) return {};
    const std::size_t w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
    if (rgba.size() != w * h * 4) return {};
    std::vector<uint8_t> raw;
    // One filter byte a row plus four bytes a pixel: 2 by 2 pixels take 2 * (2 * 4 + 1) = 18
    // bytes.
    raw.reserve(h * (w * 4 + 1));
    for (std::size_t y = 0; y < h; ++y) {
        raw.push_back(0);  // no filter
        raw.insert(raw.end(), rgba.begin() + static_cast<std::ptrdiff_t>(y * w * 4),
                   rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * w * 4));
    }
    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutU32(header, static_cast<uint32_t>(width));
    PutU32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", StoreZlib(raw));
    PutChunk(png, "IEND", {});
    return png;
}

bool PngWriter::Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    // Encoded before the file is opened, so a size mismatch leaves an existing file untouched.
    const std::vector<uint8_t> bytes = Encode(width, height, rgba);
    if (bytes.empty()) return false;
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace engine
