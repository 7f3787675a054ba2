/*
 * Turns Box2D's draw callbacks into line segments: each shape ends in DrawSegment, which scales
 * metres by ratio and appends to lines. Showing them is left to whoever reads that list. Colours
 * are dropped, and solid shapes come out as outlines.
 */
#pragma once

#include <box2d/box2d.h>

#include <utility>
#include <vector>

#include "engine/base/Geometry.h"

// Traces a world's shapes as lines in design units, for a developer who sets its flags and calls DebugDraw().
class GLESDebugDraw : public b2Draw {
public:
    explicit GLESDebugDraw(float unitsPerMetre) : ratio(unitsPerMetre) {}

    void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color&) override {
        lines.push_back({{from.x * ratio, from.y * ratio}, {to.x * ratio, to.y * ratio}});
    }
    void DrawPolygon(const b2Vec2* corners, int32 count, const b2Color& color) override {
        // The remainder closes the outline: of four corners, the last joins corner 0.
        for (int i = 0; i < count; ++i) DrawSegment(corners[i], corners[(i + 1) % count], color);
    }
    void DrawSolidPolygon(const b2Vec2* corners, int32 count, const b2Color& color) override {
        DrawPolygon(corners, count, color);
    }
    void DrawCircle(const b2Vec2& centre, float radius, const b2Color& color) override {
        constexpr int kSides = 16;
        b2Vec2 corners[kSides];
        for (int i = 0; i < kSides; ++i) corners[i] = centre + radius * b2Rot(2 * b2_pi * i / kSides).GetXAxis();
        DrawPolygon(corners, kSides, color);
    }
    void DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& axis, const b2Color& color) override {
        DrawCircle(centre, radius, color);
        // The spoke shows how far the body has turned.
        DrawSegment(centre, centre + radius * axis, color);
    }
    void DrawTransform(const b2Transform& place) override {
        // Marks the x axis alone, one metre long.
        DrawSegment(place.p, place.p + place.q.GetXAxis(), {1, 0, 0});
    }
    void DrawPoint(const b2Vec2& point, float size, const b2Color& color) override {
        // The size is a width in design units, so it is halved and turned into metres, which
        // DrawSegment scales back.
        DrawCircle(point, size / 2 / ratio, color);
    }

    // Grows with each drawing and isn't emptied by this class.
    std::vector<std::pair<engine::Vec2, engine::Vec2>> lines;

private:
    float ratio;
};
