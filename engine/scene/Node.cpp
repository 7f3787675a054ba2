/*
 * Keeps the tree of nodes, takes them on and off the stage, and flattens them into a draw list.
 * Parents hold their children by handle, and children point back with a plain pointer. Members
 * stay sorted by depth, which flatten() and the touch search rely on to place a node between its
 * children. An agenda is made when first needed and joins the stage's busy nodes once its node is
 * on the stage.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/graphics/DrawList.h"
#include "engine/scene/Agenda.h"
#include "engine/scene/Stage.h"

namespace engine {

Node::Node() = default;

Node::~Node() {
    // Children held by another handle outlive this node and must not keep a pointer to it.
    for (Node* member : members) member->owner = nullptr;
}

bool Node::isShown() const { return onStage && visible && (!owner || owner->isShown()); }

bool Node::isReachable() const { return onStage && visible && enabled && (!owner || owner->isReachable()); }

// A node that changes parents keeps its actions and timers.
void Node::adopt(Node* child, int z) {
    child->detach();
    child->owner = this;
    child->depth = z;
    // Goes after members of equal z: a new 0 among 0, 0 and 5 lands third.
    members.emplace(std::ranges::upper_bound(members, z, {}, [](const Node* member) { return member->depth; }), child);
    if (onStage) child->enterStage();
}

void Node::detach() {
    if (!owner) return;
    // The parent's handle, erased below, may be the last one. The exit hooks run while owner is
    // still set.
    keepUntilEndOfStep(this);
    leaveStage();
    std::erase_if(std::exchange(owner, nullptr)->members, [this](const Node* member) { return member == this; });
}

void Node::removeFromParent() {
    detach();
    // detach() alone leaves the plans in place, which a move to another parent needs.
    dropPlans();
}

void Node::removeChildByTag(int tag) {
    if (Node* found = findChild(tag)) found->removeFromParent();
}

void Node::removeAllChildren() {
    while (!members.empty()) members.back()->removeFromParent();
}

Node* Node::findChild(int tag) const {
    const auto found = std::ranges::find(members, tag, [](const Node* member) { return member->label; });
    return found == members.end() ? nullptr : found->get();
}

const Transform& Node::toParent() const {
    if (moved) {
        cachedTransform = Transform::of(place, degrees, stretch);
        // Puts the anchor, not the corner, at the position: unturned and unscaled, a size of 100
        // by 40 with its anchor at (0.5, 0.5) and its position at (200, 100) has its origin at
        // (150, 80).
        cachedTransform.origin = place - cachedTransform.turn(extent.at(anchorShare.x, anchorShare.y));
        moved = false;
    }
    return cachedTransform;
}

Transform Node::toWindow() const { return owner ? owner->toWindow() * toParent() : toParent(); }

Agenda& Node::plans() {
    if (!agenda) agenda = std::make_unique<Agenda>(*this);
    if (onStage && !std::exchange(agenda->listed, true)) stage().keepBusy(*this);
    return *agenda;
}

void Node::run(Action* action) { plans().run(action); }

void Node::stop(Action* action) {
    // Null is dropped here, because to the agenda it means all actions.
    if (agenda && action) agenda->stop(action);
}

void Node::stopAllActions() {
    if (agenda) agenda->stop(nullptr);
}

bool Node::isRunning(const Action* action) const { return agenda && action && agenda->isRunning(action); }

bool Node::hasActions() const { return agenda && agenda->isRunning(nullptr); }

void Node::scheduleUpdate() { plans().updates = true; }

void Node::unscheduleUpdate() { plans().updates = false; }

void Node::updateAlways() { plans().updatesAlways = true; }

void Node::schedule(const std::string& name, float interval, std::function<void(float)> tick) {
    plans().schedule(name, interval, true, std::move(tick));
}

void Node::scheduleOnce(const std::string& name, float delay, std::function<void(float)> tick) {
    plans().schedule(name, delay, false, std::move(tick));
}

void Node::unschedule(const std::string& name) { plans().unschedule(name); }

void Node::pause() { plans().paused = true; }

void Node::resume() { plans().paused = false; }

// The hooks may change the tree, hence the copies.
void Node::enterStage() {
    if (std::exchange(onStage, true)) return;
    // Lists an agenda that was filled while the node was off the stage.
    if (agenda) plans();
    for (Node* member : std::vector(members)) member->enterStage();
    onEnter();
}

void Node::leaveStage() {
    if (!std::exchange(onStage, false)) return;
    for (Node* member : std::vector(members)) member->leaveStage();
    onExit();
}

void Node::dropPlans() {
    if (agenda) agenda->clear();
    for (Node* member : members) member->dropPlans();
}

void Node::flatten(DrawList& list, const Transform& parentToWindow) {
    const Transform here = parentToWindow * toParent();
    if (members.empty()) return draw(list, here);

    const Rect outerClip = list.clip;
    if (clipsChildren) list.clip = outerClip.intersection(here.bounds(localBounds()));
    // A node with nothing to draw counts as drawn already. Otherwise it is drawn before the first
    // child at depth 0 or above, or after the loop when all children are below 0.
    bool drawn = drawsNothing;
    for (Node* member : members) {
        if (!drawn && member->depth >= 0) {
            draw(list, here);
            drawn = true;
        }
        // Most of a board is empty cells; they are passed over without a call.
        if (member->visible && !(member->drawsNothing && member->members.empty())) member->flatten(list, here);
    }
    if (!drawn) draw(list, here);
    list.clip = outerClip;
}

}  // namespace engine
