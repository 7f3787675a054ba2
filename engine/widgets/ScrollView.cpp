/*
 * Scrolls content with one finger, lets it glide on and springs it back from beyond its ends; a
 * list on top stacks rows and reports which one was tapped. Touch handlers move the content
 * directly and add up the drag, and update() turns that into a speed, which it uses once the
 * finger is gone.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kDragThreshold = 10;   // a finger that moves less is still tapping
constexpr float kMaxOverscroll = 120;  // how far the content can be pulled past an end
constexpr float kMaxSpeed = 5000, kRestSpeed = 8;
// Each is the share that is lost in a second, as an exponent.
constexpr float kGlideFriction = 3, kOverscrollFriction = 30, kSpring = 12, kSpeedMemory = 25;

}  // namespace

ScrollView::ScrollView(Size viewSize, Node* scrolled) : inner(addChild(scrolled ? scrolled : make<Node>())) {
    if (!scrolled) inner->setSize(viewSize);
    setSize(viewSize);
    clipsChildren = true;
    setTouchEnabled(true);
    updateAlways();
}

float ScrollView::withinContent(float y) const {
    // A view 400 high over content 1000 high allows -600, which shows the top, to 0. Content only
    // 300 high is held at 100, against the top edge.
    const float showingTop = size().height - inner->size().height;
    return std::clamp(y, showingTop, std::max(showingTop, 0.0f));
}

void ScrollView::setOffset(Vec2 offset) {
    velocity = 0;
    inner->setPosition({offset.x, withinContent(offset.y)});
}

void ScrollView::scrollTo(float y) {
    const float end = withinContent(y), give = bounces && inner->size().height > size().height ? kMaxOverscroll : 0;
    inner->setPosition({offset().x, std::clamp(y, end - give, end + give)});
}

void ScrollView::update(float dt) {
    if (finger) {
        // At 1/60 s the old speed keeps about 66 percent and the latest drag gives the rest. A
        // finger that rests before lifting lets the speed fade, so nothing is flung.
        velocity = std::lerp(std::exchange(draggedThisStep, 0) / dt, velocity, std::exp(-kSpeedMemory * dt));
        return;
    }
    const float end = withinContent(offset().y), past = offset().y - end;
    if (past == 0 && velocity == 0) return;
    velocity = std::clamp(velocity, -kMaxSpeed, kMaxSpeed) *
               std::exp(-(past == 0 ? kGlideFriction : kOverscrollFriction) * dt);
    if (std::abs(velocity) < kRestSpeed) velocity = 0;
    // At 1/60 s, 40 units past an end become about 33. Below 0.25 the content goes exactly to the
    // end, so that the test above can find it at rest.
    scrollTo(end + (std::abs(past) < 0.25f ? 0 : past * std::exp(-kSpring * dt)) + velocity * dt);
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (finger) return false;
    finger = touch.id;
    pressedAt = touch.point;
    fingerY = toLocal(touch.point).y;
    velocity = draggedThisStep = 0;
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    dragging |= (touch.point - pressedAt).length() > kDragThreshold;
    if (!dragging || !isTouchEnabled()) return;
    // fingerY has not moved before the threshold is passed, so the first drag includes the way up
    // to it.
    const float y = toLocal(touch.point).y, moved = y - std::exchange(fingerY, y);
    draggedThisStep += moved;
    // The part of the way that lies beyond an end counts for less.
    const float wanted = offset().y + moved, pastNow = offset().y - withinContent(offset().y);
    // Only newly added overshoot is cut: from an end, a drag of 10 moves the content by 4, and a
    // further 10 takes it to 8.
    scrollTo(wanted - (wanted - withinContent(wanted) - pastNow) * 0.6f);
}

void ScrollView::onTouchEnded(const Touch&) {
    finger.reset();
    dragging = false;
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    // Named in full so that a derived class's override, which may report a selection, is not run
    // for a cancelled touch.
    ScrollView::onTouchEnded(touch);
    velocity = 0;
}

ListView::ListView(Size viewSize, float itemGap, Align itemAlign)
    : ScrollView(viewSize), gap(itemGap), align(itemAlign) {}

void ListView::addItem(Node* item) {
    rows.push_back(content()->addChild(item));
    // Starting at -gap cancels the gap after the last row. Two rows of 50 with a gap of 10 need
    // 110; in a view 400 high they are laid out from 400 down, at 350 and 290.
    float height = -gap;
    for (const Node* row : rows) height += row->size().height + gap;
    float top = std::max(height, size().height);
    content()->setSize({size().width, top});
    setOffset({0, size().height - top});
    for (Node* row : rows) {
        row->setPosition(
            {align == Align::Centre ? (size().width - row->size().width) / 2 : 0, top - row->size().height});
        top -= row->size().height + gap;
    }
}

int ListView::itemAt(const Touch& touch) const {
    const auto found = std::ranges::find_if(
        rows, [&](const Node* row) { return row->isReachable() && row->worldBox().contains(touch.point); });
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

bool ListView::onTouchBegan(const Touch& touch) {
    if (!ScrollView::onTouchBegan(touch)) return false;
    selected = itemAt(touch);
    if (selected >= 0 && listener) listener(this, Selection::Start);
    return true;
}

void ListView::onTouchEnded(const Touch& touch) {
    // Worked out first, because the base class clears the dragging state.
    const bool chosen = !isDragging() && selected >= 0 && itemAt(touch) == selected;
    ScrollView::onTouchEnded(touch);
    if (chosen && listener) listener(this, Selection::End);
}

}  // namespace engine
