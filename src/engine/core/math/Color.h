/*
 * Holds an RGBA colour and does its arithmetic channel by channel, alpha included. Nothing here
 * clamps, so products and blends can leave [0, 1]. Equality compares the floats exactly.
 */
#pragma once

#include <cstdint>

namespace Engine {

/// A colour with float channels in [0, 1] (values outside are kept; drawing clamps).
struct Color {
    // The defaults make opaque white, which leaves the other colour unchanged in a product.
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }

    /// From 8-bit channels, as written in designer data (0xRRGGBB plus alpha).
    static constexpr Color FromRgb(std::uint32_t rgb, std::uint8_t alpha = 255) {
        // Each byte is shifted down, masked and divided by 255, so 0xFF8000 gives about (1, 0.502,
        // 0). Bits above the low 24 are ignored, so alpha has to come through its own argument.
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
                static_cast<float>(alpha) / 255.0f};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;

    // A t outside [0, 1] extrapolates past x or y.
    static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
};

} // namespace Engine
