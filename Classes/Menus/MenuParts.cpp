/*
 * Places the pictures that several menu scenes share, animates the boards and frees their sheets.
 * Scenes build their scenery with the add helpers, open a board with popUp, and pass a sheet's
 * name to dropSheet when they are done with it.
 */
#include "Classes/Menus/MenuParts.h"

#include "Classes/Utility/Boards.h"

using namespace engine;

namespace {

// The edge serves as both anchor and place: {0.5f, 1} puts the middle of the picture's top on the
// middle of the layer's top, so the picture hangs inside.
Sprite* addToEdge(Node* layer, Sprite* picture, Vec2 edge, int z) {
    picture->setAnchor(edge);
    return addAt(layer, picture, edge, z);
}

}  // namespace

Sprite* addToTop(Node* layer, Sprite* picture, int z) { return addToEdge(layer, picture, {0.5f, 1}, z); }

Sprite* addHomeBackground(Node* layer) {
    addToTop(layer, Sprite::fromFile("bg_start_top.jpg"));
    return addToEdge(layer, make<Sprite>("bg_start.png"), {0.5f, 0}, 0);
}

Sprite* addShade(Node* parent, int z) {
    Sprite* shade = addAt(parent, make<Sprite>("bg_smallblack.png"), {0.5f, 0.5f}, z);
    // The scale is the window's height itself, so even a picture one unit across becomes a square
    // as tall as the window.
    shade->setScale(stage().size().height);
    return shade;
}

Armature* makePlaying(const std::string& armature, const std::string& movement) {
    auto* animation = make<Armature>(armature);
    animation->play(movement);
    return animation;
}

void popUp(Sprite* board, const Action* popIn) {
    // A growth still running from an earlier showing would go on changing the scale that is set
    // next.
    board->stopAllActions();
    // The action begins only at the next step, and the board must not flash at full size before it.
    board->setScale(0.5f);
    board->setVisible(true);
    board->run(popIn->clone());
}

void dropSheet(const std::string& stem) {
    frames().removeSheet(stem + ".plist");
    textures().remove(stem + ".pvr.ccz");
}
