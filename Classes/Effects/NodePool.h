#pragma once

#include <vector>

#include "engine/scene/Node.h"

// A fixed set of effect nodes, hidden while idle and used in turn. When all are busy the oldest effect is cut short.
template <class T>
class NodePool {
public:
    // `addNode` makes a node and gives it a parent, which owns it.
    template <class Maker>
    void fill(int count, Maker addNode) {
        for (int i = 0; i < count; ++i) nodes.push_back(addNode());
        clear();
    }

    T* showNextAt(engine::Vec2 point) {
        cursor = (cursor + 1) % nodes.size();
        T* node = nodes[cursor];
        node->stopAllActions();
        node->setPosition(point);
        node->setVisible(true);
        return node;
    }

    void clear() {
        cursor = 0;
        for (T* node : nodes) {
            node->stopAllActions();
            node->setVisible(false);
        }
    }

private:
    std::vector<T*> nodes;
    size_t cursor = 0;  // the one used last
};
