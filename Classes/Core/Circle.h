/*
 * Holds a centre and a radius by value, as the shape that OverlapTester compares; moving or
 * resizing one circle leaves its copies alone.
 */
#pragma once

#include "engine/base/Geometry.h"

class Circle {
public:
    Circle(engine::Vec2 center, float radius) : center(center), radius(radius) {}
    Circle(float x, float y, float radius) : Circle({x, y}, radius) {}

    engine::Vec2 getCenter() const { return center; }
    void setCenter(engine::Vec2 value) { center = value; }
    float getRadius() const { return radius; }
    void setRadius(float value) { radius = value; }

private:
    engine::Vec2 center;
    float radius;
};
