/*
 * Finds the node that takes a touch when it begins and remembers it by the touch's id, so later
 * moves and the end go to it without another search. A scrolling ancestor may be remembered beside
 * it, and replaces it once it is dragging.
 */
#include "engine/scene/Input.h"

namespace engine {

// Tries the nodes from the topmost down: the reverse of the drawing order.
Node* Input::offer(Node& node, const Touch& touch) {
    if (!node.visible || !node.enabled) return nullptr;
    if (node.clipsChildren && !node.worldBox().contains(touch.point)) return nullptr;
    // The node's own turn comes after its children at depth 0 and above and before those below 0,
    // once at most: with children at -1, 0 and 2 the order is 2, 0, the node, -1.
    bool asked = !node.touchable;
    const auto takesIt = [&] { return !std::exchange(asked, true) && node.onTouchBegan(touch); };
    // By index, as a node that declines the touch may still have changed the tree.
    for (size_t i = node.members.size(); i-- > 0;) {
        if (i >= node.members.size()) continue;
        Node* member = node.members[i];
        if (member->depth < 0 && takesIt()) return &node;
        if (Node* taker = offer(*member, touch)) return taker;
    }
    return takesIt() ? &node : nullptr;
}

void Input::touchBegan(Node& root, const Touch& touch) {
    if (const auto stale = grips.extract(touch.id)) cancel(stale.mapped());
    Node* taker = offer(root, touch);
    if (!taker) return;
    Node* scroller = taker->parent();
    while (scroller && !(scroller->touchable && scroller->sharesTouches())) scroller = scroller->parent();
    grips[touch.id] = {taker, scroller && scroller->onTouchBegan(touch) ? scroller : nullptr, touch};
}

void Input::touchMoved(const Touch& touch) {
    const auto found = grips.find(touch.id);
    if (found == grips.end()) return;
    found->second.last = touch;
    // A copy, so the taker can still be told of the cancel after the scroller has replaced it in
    // the map.
    const Grip grip = found->second;
    if (grip.scroller) grip.scroller->onTouchMoved(touch);
    if (grip.scroller && grip.scroller->isDragging()) {
        found->second = {grip.scroller, nullptr, touch};
        grip.taker->onTouchCancelled(touch);
    } else {
        grip.taker->onTouchMoved(touch);
    }
}

void Input::touchEnded(const Touch& touch) {
    const auto ended = grips.extract(touch.id);
    if (!ended) return;
    for (Node* node : {ended.mapped().taker.get(), ended.mapped().scroller.get()}) {
        // Asked just before each call, as the taker's handler may have taken the scroller off the
        // stage.
        if (node && node->isOnStage()) node->onTouchEnded(touch);
    }
}

void Input::cancelTouches() {
    for (const auto& [id, grip] : std::exchange(grips, {})) cancel(grip);
}

void Input::cancel(const Grip& grip) {
    grip.taker->onTouchCancelled(grip.last);
    if (grip.scroller) grip.scroller->onTouchCancelled(grip.last);
}

void Input::keyReleased(Node& root, int code) {
    // Whatever lies inside a node that hears keys is not asked.
    if (root.hearsKeys) return root.onKeyReleased(code);
    for (Node* member : std::vector(root.members)) keyReleased(*member, code);
}

}  // namespace engine
