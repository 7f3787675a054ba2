/*
 * Holds the plain value types for points, sizes, rectangles, colours and affine maps. Rectangles
 * with positive sizes reach right and up from their corner at x and y. Transforms chain by
 * multiplication, with the outer one on the left, and unapply() takes a point back the way apply()
 * brought it.
 */
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Size {
    float width = 0, height = 0;

    // The point at these fractions of the width and the height.
    constexpr Vec2 at(float across, float up) const { return {width * across, height * up}; }
    constexpr Vec2 centre() const { return at(0.5f, 0.5f); }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    // Negative sizes count as empty too, since intersection() returns them for rectangles that do
    // not meet.
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    // All four edges belong to it, so a point on the border of two touching rectangles is in both.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    constexpr bool operator==(const Rect&) const = default;
    Rect intersection(const Rect& other) const;
};

struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    Color faded(float opacity) const;
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{}, kBlack{0, 0, 0}, kYellow{255, 255, 0};

// An affine map: a point (x, y) goes to origin + xAxis * x + yAxis * y.
struct Transform {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

    static Transform of(Vec2 position, float clockwiseDegrees, Vec2 scale);

    // Leaves the origin out, for directions and lengths; the product uses it for the axes, which
    // must not be shifted.
    constexpr Vec2 turn(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 apply(Vec2 point) const { return origin + turn(point); }
    // Applies inner first. With scale 2 and origin (10, 0) outside and origin (3, 0) inside, the
    // result's origin is (16, 0).
    constexpr Transform operator*(const Transform& inner) const {
        return {turn(inner.xAxis), turn(inner.yAxis), apply(inner.origin)};
    }
    Vec2 unapply(Vec2 point) const;
    Rect bounds(const Rect& rect) const;
};

}  // namespace engine
