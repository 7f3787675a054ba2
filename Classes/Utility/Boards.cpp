/*
 * Puts together the parts that boards share: buttons, menus, lettering, the gold list and their
 * animations. A ButtonLook names the pictures of a button, and makeButton and setLook both turn it
 * into frames the same way. addGoldList and setVideoItemAvailable belong together, as the second
 * relies on the row order and the tag that the first sets up.
 */
#include "Classes/Utility/Boards.h"

#include "Classes/Core/NodeTags.h"

using namespace engine;

namespace {

constexpr Color kInk{0x2b, 0x17, 0x47};

// The state goes between stem and variant: "btn_buy" with variant "1" gives "btn_buy_normal1.png".
Frame* normalFrame(const ButtonLook& look) { return frames().get(look.stem + "_normal" + look.variant + ".png"); }

Frame* pressedFrame(const ButtonLook& look) { return frames().get(look.stem + "_press" + look.variant + ".png"); }

}  // namespace

Button* makeButton(const ButtonLook& look, int tag, Button::Handler handler) {
    auto* button = make<Button>(normalFrame(look), pressedFrame(look));
    button->setTag(tag);
    button->setHandler(std::move(handler));
    return button;
}

void setLook(Button* button, const ButtonLook& look) { button->setLooks(normalFrame(look), pressedFrame(look)); }

// The board starts hidden, so the caller has to show it.
Sprite* addBoard(Node* layer, const std::string& frame, int z, Vec2 fraction) {
    Sprite* board = addAt(layer, make<Sprite>(frame), fraction, z);
    board->setVisible(false);
    return board;
}

Menu* addMenu(Node* board, const std::vector<BoardButton>& buttons, int z) {
    Menu* menu = board->addChild(make<Menu>(), z);
    for (const auto& [look, tag, fraction, handler] : buttons) {
        // The position is a fraction of the board, not of the menu: 0.5 on a board 400 wide is
        // 200.
        menu->addChild(makeButton(look, tag, handler))->setPosition(board->size().at(fraction.x, fraction.y));
    }
    return menu;
}

Action* makeBoardPopIn() {
    // The first step takes no time: it sets the board to half size, from where it springs to full
    // size in 0.8 s.
    return act::sequence({act::scaleTo(0, 0.5f), act::scaleTo(0.8f, 1)->eased(ease::elasticOut)});
}

// Stretches one axis while it squeezes the other, by smaller amounts towards the end. The last of
// the five beats restores the scale to 1, after 0.75 s in all.
Action* makeButtonJelly() {
    constexpr float kBeat = 0.15f;
    return act::sequence({act::scaleTo(kBeat, 1.2f, 0.9f), act::scaleTo(kBeat, 0.85f, 1.15f),
                          act::scaleTo(kBeat, 1.15f, 0.85f), act::scaleTo(kBeat, 0.95f, 1.05f),
                          act::scaleTo(kBeat, 1)});
}

void wobble(Menu* menu, const Action* jelly) {
    for (Node* button : menu->children()) {
        // Each visible button runs its own clone, so the caller keeps the pattern and can use it
        // again.
        if (button->isVisible()) button->run(jelly->clone());
    }
}

Label* makeLettering(const std::string& text, int size) {
    auto* label = make<TrueTypeLabel>("fonts/bubbleboddy.ttf", size, text);
    label->setOutline(kInk, 2);
    return label;
}

Node* makeListRow(const ButtonLook& look) {
    auto* row = make<Node>();
    Button* button = makeButton(look, Node::kNoTag, nullptr);
    // The row takes the button's size, so fractions passed to addAt for later children are
    // measured against the button.
    row->setSize(button->size());
    addAt(row, button, {0.5f, 0.5f});
    return row;
}

ListView* addGoldList(Node* board, ListView::Listener listener) {
    constexpr float kItemGap = 14;
    auto* list =
        make<ListView>(Size{board->size().width, board->size().height * 0.7f}, kItemGap, ListView::Align::Centre);
    // Anchored at the middle of its lower edge and placed at 0.17, the list covers the board from
    // 17% to 87% of its height.
    list->setAnchor({0.5f, 0});
    list->setTag(kTagGoldList);
    list->setListener(std::move(listener));

    Node* video = makeListRow({format("board_item_%i", 0)});
    // Lies over the button as a cover, hidden until setVideoItemAvailable shows it.
    Sprite* unavailable = addAt(video, make<Sprite>("board_item_0_disable.png"), {0.5f, 0.5f});
    unavailable->setTag(kTagItemDisabled);
    unavailable->setVisible(false);
    addAt(video, make<Sprite>("btn_buy_normal1.png"), {0.9f, 0.5f});
    list->addItem(video);
    return addAt(board, list, {0.5f, 0.17f});
}

void setVideoItemAvailable(ListView* goldList, bool available) {
    // The video row has to stay the first item, and the list must not be empty.
    Node* video = goldList->items().front();
    video->setEnabled(available);
    video->child(kTagItemDisabled)->setVisible(!available);
}
