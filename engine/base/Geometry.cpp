/*
 * Works out the longer rectangle, colour and transform operations, with y pointing up.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <numbers>

namespace engine {

// Rectangles that do not meet give a negative width or height, which isEmpty() reports: 0 to 10
// and 15 to 20 give a width of -5.
Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x), bottom = std::max(y, other.y);
    return {left, bottom, std::min(right(), other.right()) - left, std::min(top(), other.top()) - bottom};
}

Color Color::faded(float opacity) const {
    // Adding 0.5 rounds instead of cutting: 255 at opacity 0.5 gives 128.
    return {r, g, b, static_cast<uint8_t>(a * std::clamp(opacity, 0.0f, 1.0f) + 0.5f)};
}

Transform Transform::of(Vec2 position, float clockwiseDegrees, Vec2 scale) {
    if (clockwiseDegrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = clockwiseDegrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians), sine = std::sin(radians);
    return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, position};
}

// Solves apply() for the point by determinants. The axes must not be parallel or zero, as a scale
// of 0 makes them.
Vec2 Transform::unapply(Vec2 point) const {
    const Vec2 d = point - origin;
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    return Vec2{d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y} / determinant;
}

Rect Transform::bounds(const Rect& rect) const {
    // Starts from one corner and moves left and down by the negative part of each edge, so turned
    // and mirrored rectangles keep positive sizes.
    const Vec2 corner = apply({rect.x, rect.y}), across = xAxis * rect.width, up = yAxis * rect.height;
    return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

}  // namespace engine
