/*
 * Gives vectors, rotations, colours and rectangles as plain values, with the scalar helpers they
 * need. Operators return new values, apart from the compound assignments of Vector3. Equality
 * compares components exactly, so computed floats call for Mathf::Approximately instead. Rounding
 * and float-to-integer conversions go through engine::legacy, which fixes the result for halves,
 * not-a-number and out-of-range input.
 */
#pragma once
// Small value types shared by the engine and the game.
#include <cmath>
#include <cstdint>

#include "engine/LegacyArithmetic.h"

namespace engine {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr bool operator==(const Vector2&) const = default;
    // Skips the square root; enough for comparing lengths, as long as the other side is squared
    // too: (3, 4) gives 25, not 5.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    // z may be left out, which places a 2D point at depth 0.
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3 Scale(Vector3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vector3&) const = default;
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Zero stays zero rather than becoming not-a-number.
    Vector3 Normalized() const {
        float m = Magnitude();
        // Lengths up to 0.00001 count as zero, so a tiny vector loses its direction instead of
        // being blown up. (3, 4, 0) gives (0.6, 0.8, 0).
        return m > 1e-5f ? *this / m : Zero();
    }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters: x cross y gives (0, 0, 1), and swapping the two flips the sign.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
};

// Represents a rotation only at unit length; nothing here renormalises, so long chains of products
// can drift. The default is no turn.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    // Rotation about z only is what the 2D layers use; full Euler angles in degrees (z, x, y order).
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    // A turn of deg degrees about axis (any length but zero; zero gives no turn).
    static Quaternion AngleAxis(float deg, Vector3 axis);
    Vector3 EulerAngles() const;
    // Inline: every world position of a transform takes a few of each, level by level.
    constexpr Quaternion operator*(const Quaternion& o) const {
        // The right operand turns first: (a * b).Rotate(v) matches a.Rotate(b.Rotate(v)), so a
        // parent's rotation goes on the left of its child's.
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    constexpr Vector3 Rotate(Vector3 v) const {
        // The vector rides as a quaternion with w 0 between this rotation and its inverse. A
        // quarter turn about z, about (0, 0, 0.707, 0.707), takes (1, 0, 0) to (0, 1, 0). A
        // quaternion that is not of unit length would also scale the result, by its squared
        // length.
        const Quaternion r = (*this) * Quaternion{v.x, v.y, v.z, 0} * Inverse();
        return {r.x, r.y, r.z};
    }
    // The opposite rotation (unit quaternions).
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    // A quaternion and its negation are the same rotation but compare unequal.
    bool operator==(const Quaternion&) const = default;
};

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // Black with no alpha, so blending from it towards a colour darkens the colour channels as
    // well as fading.
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
};

// Colour with 8-bit channels.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr bool operator==(const Color32&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    // The low edges belong to the rectangle and the high ones do not, so a point on the border of
    // two adjoining rectangles falls in just one. A zero-sized rectangle contains nothing.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    // The common part of two rectangles; empty (zero size) when they do not overlap.
    constexpr Rect Intersection(const Rect& o) const {
        const float x0 = x > o.x ? x : o.x, y0 = y > o.y ? y : o.y;
        const float x1 = xMax() < o.xMax() ? xMax() : o.xMax(), y1 = yMax() < o.yMax() ? yMax() : o.yMax();
        // (0, 0, 10, 10) with (6, 4, 10, 10) gives (6, 4, 4, 6). Each axis stops at zero by
        // itself, so rectangles apart only in x give width 0 but keep a height.
        return {x0, y0, x1 > x0 ? x1 - x0 : 0.0f, y1 > y0 ? y1 - y0 : 0.0f};
    }
    constexpr bool operator==(const Rect&) const = default;
};

namespace Mathf {
constexpr float PI = 3.14159265358979f;
constexpr float Deg2Rad = PI / 180.0f;
constexpr float Rad2Deg = 180.0f / PI;
// Expects lo <= hi. Not-a-number fails both comparisons and passes through.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// t stops at the ends: Lerp(10, 20, 1.5) is 20, where LerpUnclamped gives 25.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// The engine's rounding: halves go to the even neighbour; out of range the old runtime's cast.
inline float Round(float v) { return static_cast<float>(legacy::RoundHalfEven(v)); }
// 2.5 gives 2 and 3.5 gives 4.
inline int RoundToInt(float v) { return legacy::RoundToInt32(v); }
// Floors before the cast, which alone would cut toward zero: -1.5 gives -2, not -1.
inline int FloorToInt(float v) { return legacy::TruncToInt32(std::floor(v)); }
inline int CeilToInt(float v) { return legacy::TruncToInt32(std::ceil(v)); }
inline bool Approximately(float a, float b) {
    // The tolerance is a millionth of the larger magnitude, about 0.001 around 1000. The tiny
    // constant keeps it above zero, without which 0 and 0 would not pass the strict comparison.
    return std::fabs(b - a) < std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), 1.1754944e-38f * 8);
}
} // namespace Mathf

// Alpha blends like the other channels, and t is clamped once for all four.
inline Color Lerp(Color a, Color b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace engine
