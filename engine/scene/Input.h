#pragma once

#include <map>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// Takes touches and keys to the nodes of a tree.
class Input {
public:
    void touchBegan(Node& root, const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void cancelTouches();
    static void keyReleased(Node& root, int code);

private:
    struct Grip {
        Handle<Node> taker, scroller;
        Touch last;
    };
    static Node* offer(Node& node, const Touch& touch);
    static void cancel(const Grip& grip);

    std::map<int, Grip> grips;
};

}  // namespace engine
