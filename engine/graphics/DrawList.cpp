/*
 * Collects textured quads as four vertices each and groups them into batches in drawing order.
 * reset starts an empty list with the clip at the whole window; add drops a quad that would not
 * show, then extends the last batch or opens another.
 */
#include "engine/graphics/DrawList.h"

#include <algorithm>

#include "engine/graphics/Frame.h"

namespace engine {

void DrawList::reset(Size windowSize) {
    window = windowSize;
    clip = {0, 0, window.width, window.height};
    vertices.clear();
    batches.clear();
}

void DrawList::add(const Frame& frame, const Transform& toWindow, Color color, Blend blend) {
    add(frame.texture, frame.quad, frame.uv, toWindow, color, blend);
}

void DrawList::add(const Texture* texture, const Rect& quad, const Rect& uv, const Transform& toWindow, Color color,
                   Blend blend) {
    if (color.a == 0 || quad.isEmpty()) return;
    const Vec2 a = toWindow.apply({quad.x, quad.y}), up = toWindow.yAxis * quad.height;
    const Vec2 b = a + toWindow.xAxis * quad.width, c = b + up, d = a + up;
    // Compares bounds only: a quad partly outside goes in whole, and its batch carries the clip.
    if (std::max({a.y, b.y, c.y, d.y}) <= clip.y || std::min({a.y, b.y, c.y, d.y}) >= clip.top()) return;
    if (std::max({a.x, b.x, c.x, d.x}) <= clip.x || std::min({a.x, b.x, c.x, d.x}) >= clip.right()) return;

    // Only the last batch is a candidate, since joining an earlier one would draw the quad beneath
    // those added since.
    const bool joins = !batches.empty() && batches.back().texture == texture && batches.back().blend == blend &&
                       batches.back().clip == clip;
    if (!joins) batches.push_back({texture, blend, clip, static_cast<int>(vertices.size() / 4), 0});
    ++batches.back().quadCount;
    vertices.push_back({a, color, {uv.x, uv.y}});
    vertices.push_back({b, color, {uv.right(), uv.y}});
    vertices.push_back({c, color, {uv.right(), uv.top()}});
    vertices.push_back({d, color, {uv.x, uv.top()}});
}

}  // namespace engine
