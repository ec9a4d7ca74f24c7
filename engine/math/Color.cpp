/*
 * Converts colours to and from hex text and blends them. Text holds one byte per channel, so a
 * round trip through it clamps each channel and rounds it to a multiple of 1/255.
 */
#include "engine/math/Color.h"

#include "engine/math/MathUtil.h"

namespace engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// 0.5 gives 127.5, which rounds to the even 128 and is written as "80".
void AppendByte(std::string& out, float channel) {
    static const char digits[] = "0123456789ABCDEF";
    const int byte = RoundToInt(Clamp01(channel) * 255.0f);
    out += digits[byte >> 4];
    out += digits[byte & 0xF];
}

}  // namespace

Color Color::Lerp(const Color& from, const Color& to, float t) {
    // The engine:: is needed, as a plain Lerp would find Color::Lerp here.
    return {engine::Lerp(from.r, to.r, t), engine::Lerp(from.g, to.g, t), engine::Lerp(from.b, to.b, t),
            engine::Lerp(from.a, to.a, t)};
}

Color Color::FromHex(std::string_view hex) {
    if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return white;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexDigit(hex[i]);
        const int low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) return white;
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex() const {
    std::string out = "#";
    AppendByte(out, r);
    AppendByte(out, g);
    AppendByte(out, b);
    // Tests the rounded byte, so an alpha of 0.999 counts as opaque instead of adding "FF".
    if (RoundToInt(Clamp01(a) * 255.0f) != 255) AppendByte(out, a);
    return out;
}

}  // namespace engine
