#pragma once
#include <string>
#include <string_view>

#include "engine/json/Fields.h"

namespace engine {

// An RGBA colour with channels in [0, 1]; white by default.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    FIELDS(r, g, b, a)

    Color() = default;
    Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    bool operator==(const Color&) const = default;

    // Channel-wise blend; t is clamped to [0, 1].
    static Color Lerp(const Color& from, const Color& to, float t);
    // "#RRGGBB" or "#RRGGBBAA" (the '#' is optional); white for text that is not a colour.
    static Color FromHex(std::string_view hex);
    // "#RRGGBB", or "#RRGGBBAA" when not opaque.
    std::string ToHex() const;

    static const Color white, black, clear, gray, red, green, blue, yellow, magenta, cyan;
};

inline const Color Color::white{1, 1, 1, 1};
inline const Color Color::black{0, 0, 0, 1};
inline const Color Color::clear{0, 0, 0, 0};
inline const Color Color::gray{0.5f, 0.5f, 0.5f, 1};
inline const Color Color::red{1, 0, 0, 1};
inline const Color Color::green{0, 1, 0, 1};
inline const Color Color::blue{0, 0, 1, 1};
inline const Color Color::yellow{1, 0.92156863f, 0.015686275f, 1};
inline const Color Color::magenta{1, 0, 1, 1};
inline const Color Color::cyan{0, 1, 1, 1};

}  // namespace engine
