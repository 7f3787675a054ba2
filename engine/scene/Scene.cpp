/*
 * Sizes a layer to the stage as it is when the layer is made, and wraps content in a scene.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Stage.h"

namespace engine {

Layer::Layer() { setSize(stage().size()); }

Scene* Scene::around(Node* content) {
    auto* scene = make<Scene>();
    scene->addChild(content);
    return scene;
}

ColorLayer::ColorLayer(Color color, Size size) {
    setColor(color);
    setSize(size);
    // Without this, Node::flatten() would pass over the layer when it has no children.
    drawsNothing = false;
}

void ColorLayer::draw(DrawList& list, const Transform& toWindow) {
    list.add(nullptr, localBounds(), {}, toWindow, drawnColor());
}

}  // namespace engine
