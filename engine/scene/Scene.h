#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A node as large as the window.
class Layer : public Node {
public:
    Layer();
};

// The root of a tree that the stage can show.
class Scene : public Layer {
public:
    static Scene* around(Node* content);
};

// A rectangle of one colour.
class ColorLayer : public Node {
public:
    ColorLayer(Color color, Size size);

protected:
    void draw(DrawList& list, const Transform& toWindow) override;
};

}  // namespace engine
