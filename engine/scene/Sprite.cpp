/*
 * Draws a picture as one quad, whole or cut down to a filled share, and checks which textures a
 * group of pictures ends up on. Setting a frame also sets the node's size and its blank flag, so
 * the three stay in step only while frames change through that setter.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/graphics/DrawList.h"

namespace engine {

Sprite::Sprite() : Sprite(make<Frame>()) {}

Sprite::Sprite(const std::string& frameName) : Sprite(frames().get(frameName)) {}

Sprite::Sprite(Frame* frame) {
    setAnchor({0.5f, 0.5f});
    setFrame(frame);
}

void Sprite::setFrame(Frame* frame) {
    if (shown == frame) return;
    shown = frame;
    setSize(frame->size);
    drawsNothing = frame->isBlank();
}

void Sprite::draw(DrawList& list, const Transform& toWindow) { list.add(*shown, toWindow, drawnColor()); }

void ProgressBar::setPercentage(float zeroToHundred) { percent = std::clamp(zeroToHundred, 0.0f, 100.0f); }

void ProgressBar::draw(DrawList& list, const Transform& toWindow) {
    const Frame& whole = *frame();
    if (whole.isBlank()) return;
    Rect filled = localBounds();
    (fill == Fill::Rightwards ? filled.width : filled.height) *= percent / 100;
    // The share is taken of the whole node, not of the frame's quad: with a node 100 wide, a quad
    // from 10 to 90 and 50 percent, 40 of the quad's 80 remain, and the uv width halves with it.
    const Rect quad = whole.quad.intersection(filled);
    const Rect uv{whole.uv.x, whole.uv.y, whole.uv.width * quad.width / whole.quad.width,
                  whole.uv.height * quad.height / whole.quad.height};
    list.add(whole.texture, quad, uv, toWindow, drawnColor());
}

BatchNode::BatchNode(const std::string& textureFile) : file(textureFile), texture(textures().load(textureFile)) {}

void BatchNode::flatten(DrawList& list, const Transform& parentToWindow) {
    // Batches that were in the list before this node are not its own, so the check starts behind
    // them.
    const size_t before = list.batches.size();
    Node::flatten(list, parentToWindow);
    for (size_t i = before; i < list.batches.size(); ++i) {
        if (list.batches[i].texture != texture.get() && !std::exchange(warned, true)) {
            logWarning("A picture in the batch node of %s is on another texture", file.c_str());
        }
    }
}

}  // namespace engine
