#pragma once

#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Frame;
class Texture;

enum class Blend { Normal, Additive };

// One frame's picture as textured quads in design units, in drawing order.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Color color;
        Vec2 uv;
    };
    // A run of quads that one draw call can show.
    struct Batch {
        const Texture* texture;  // none for plain colour
        Blend blend;
        Rect clip;
        int firstQuad, quadCount;
    };

    void reset(Size windowSize);

    // Quads that are blank, clear or outside the clip are left out.
    void add(const Frame& frame, const Transform& toWindow, Color color, Blend blend = Blend::Normal);
    void add(const Texture* texture, const Rect& quad, const Rect& uv, const Transform& toWindow, Color color,
             Blend blend = Blend::Normal);

    Size window;
    Rect clip;
    std::vector<Vertex> vertices;  // four to a quad, counter-clockwise from its bottom left
    std::vector<Batch> batches;
};

}  // namespace engine
