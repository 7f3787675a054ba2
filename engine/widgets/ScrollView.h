#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// A window on content that is dragged up and down, and glides on when let go. Only what lies inside it is shown or
// touched. A drag that begins on a button scrolls and does not press it. setTouchEnabled(false) stops the scrolling.
class ScrollView : public Node {
public:
    // Without `scrolled`, the content is an empty node of the view's own size.
    explicit ScrollView(Size viewSize, Node* scrolled = nullptr);

    Node* content() const { return inner; }
    // Where the content's bottom left lies in the view: 0 shows its bottom, and less shows what is higher up.
    Vec2 offset() const { return inner->position(); }
    void setOffset(Vec2 offset);  // kept within the content
    // Whether it can be pulled past its ends, to spring back. On at first.
    void setBounces(bool on) { bounces = on; }

    void update(float dt) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool sharesTouches() const override { return true; }
    bool isDragging() const override { return dragging; }

private:
    float withinContent(float y) const;
    void scrollTo(float y);

    Node* inner;
    std::optional<int> finger;
    Vec2 pressedAt;
    float fingerY = 0, draggedThisStep = 0, velocity = 0;
    bool dragging = false, bounces = true;
};

// A scroll view of items, one under another from the top. A disabled item cannot be selected.
class ListView : public ScrollView {
public:
    enum class Align { Left, Centre };
    // Start: an item is touched. End: the finger is lifted on it without having dragged.
    enum class Selection { Start, End };
    using Listener = std::function<void(ListView*, Selection)>;

    ListView(Size viewSize, float itemGap, Align itemAlign);

    void addItem(Node* item);  // by its size, with its anchor at (0, 0)
    const std::vector<Node*>& items() const { return rows; }
    int selectedIndex() const { return selected; }
    void setListener(Listener callback) { listener = std::move(callback); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    int itemAt(const Touch& touch) const;

    float gap;
    Align align;
    std::vector<Node*> rows;
    int selected = -1;
    Listener listener;
};

}  // namespace engine
