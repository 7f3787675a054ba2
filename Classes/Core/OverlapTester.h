/*
 * Tests circles and points against each other by squared distance, which spares the overlap tests
 * a square root. Only dist() takes the root, for callers that need the length itself.
 */
#pragma once

#include <cmath>

#include "Classes/Core/Circle.h"

class OverlapTester {
public:
    static float dist(engine::Vec2 a, engine::Vec2 b) {
        return static_cast<float>(std::sqrt(static_cast<double>(squaredDistance(a, b))));
    }
    // Circles that only touch overlap.
    static bool overlapCircles(const Circle& a, const Circle& b) {
        // Radii of 3 and 2 reach 5, so centres exactly 5 apart give 25 <= 25 and overlap.
        const float reach = a.getRadius() + b.getRadius();
        return squaredDistance(a.getCenter(), b.getCenter()) <= reach * reach;
    }
    // A point on the rim is outside.
    static bool pointInCircle(const Circle& circle, engine::Vec2 point) {
        // With a radius of 0 not even the centre is inside.
        return squaredDistance(circle.getCenter(), point) < circle.getRadius() * circle.getRadius();
    }

private:
    static float squaredDistance(engine::Vec2 a, engine::Vec2 b) {
        const engine::Vec2 d = a - b;
        return d.x * d.x + d.y * d.y;
    }
};
