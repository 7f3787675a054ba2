#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

class Action;
class Agenda;
class DrawList;

struct Touch {
    int id = 0;
    Vec2 point;  // in the window, in design units
};

inline constexpr int kKeyBack = 6;

// A place in the tree of what is shown. y is up and rotation is clockwise. A node's (0, 0) is the bottom left of its
// size, and its position is where its anchor lies in its parent. Visibility passes to children; opacity does not.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;

    Vec2 position() const { return place; }
    void setPosition(Vec2 position) { change(place, position); }
    Vec2 anchor() const { return anchorShare; }
    void setAnchor(Vec2 share) { change(anchorShare, share); }
    Size size() const { return extent; }
    void setSize(Size size) { change(extent, size); }
    Vec2 scale() const { return stretch; }
    void setScale(float both) { setScale(both, both); }
    void setScale(float x, float y) { change(stretch, {x, y}); }
    float rotation() const { return degrees; }
    void setRotation(float clockwise) { change(degrees, clockwise); }

    bool isVisible() const { return visible; }
    void setVisible(bool shown) { visible = shown; }
    bool isShown() const;  // on the stage and visible, as are all its ancestors
    float opacity() const { return alpha; }
    void setOpacity(float zeroToOne) { alpha = zeroToOne; }
    Color color() const { return tint; }
    void setColor(Color color) { tint = color; }
    int tag() const { return label; }
    void setTag(int tag) { label = tag; }

    // Children draw by rising z, then in the order of adding; below 0 they draw behind the parent. Returns the child.
    template <class T>
    T* addChild(T* child, int z = 0) {
        adopt(child, z);
        return child;
    }
    template <class T>
    T* addChild(T* child, int z, int tag) {
        child->setTag(tag);
        return addChild(child, z);
    }
    // The first child with this tag; null when there is none or it is no T.
    template <class T = Node>
    T* child(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }
    const std::vector<Handle<Node>>& children() const { return members; }
    Node* parent() const { return owner; }
    // Removing stops actions and timers. The node stays valid to the end of the step.
    void removeFromParent();
    void removeChildByTag(int tag);
    void removeAllChildren();

    virtual Rect localBounds() const { return {0, 0, extent.width, extent.height}; }
    Rect boundingBox() const { return toParent().bounds(localBounds()); }
    Rect worldBox() const { return toWindow().bounds(localBounds()); }
    Vec2 toWorld(Vec2 local) const { return toWindow().apply(local); }
    Vec2 toLocal(Vec2 world) const { return toWindow().unapply(world); }
    Vec2 worldPosition() const { return owner ? owner->toWorld(place) : place; }

    // An action first runs at the next step on the stage. Running one that already runs here starts it afresh.
    void run(Action* action);
    void stop(Action* action);
    void stopAllActions();
    bool isRunning(const Action* action) const;
    bool hasActions() const;

    // Calls update() at every step on the stage.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}
    // Calls `tick` with the interval, every interval. A name that is already scheduled keeps its timer.
    void schedule(const std::string& name, float interval, std::function<void(float)> tick);
    void scheduleOnce(const std::string& name, float delay, std::function<void(float)> tick);
    void unschedule(const std::string& name);
    // Holds this node's own actions, timers and updates until resume().
    void pause();
    void resume();

    bool isOnStage() const { return onStage; }
    // Called after the children have entered, and after they have left.
    virtual void onEnter() {}
    virtual void onExit() {}

    // A disabled node takes no touches, and neither does anything inside it.
    bool isEnabled() const { return enabled; }
    virtual void setEnabled(bool on) { enabled = on; }
    bool isReachable() const;  // shown and enabled, as are all its ancestors
    // Offers this node the touches that nothing drawn above it has taken. True from onTouchBegan takes the touch.
    void setTouchEnabled(bool on) { touchable = on; }
    bool isTouchEnabled() const { return touchable; }
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    // A node that scrolls also hears the touches that its children take, and takes one over once it is a drag.
    virtual bool sharesTouches() const { return false; }
    virtual bool isDragging() const { return false; }
    void setKeysEnabled(bool on) { hearsKeys = on; }
    virtual void onKeyReleased(int /*code*/) {}

    // Adds this node and everything in it to the list.
    virtual void flatten(DrawList& list, const Transform& parentToWindow);

protected:
    virtual void draw(DrawList&, const Transform& /*toWindow*/) {}
    Color drawnColor() const { return alpha >= 1 ? tint : tint.faded(alpha); }
    const Transform& toParent() const;
    Transform toWindow() const;
    // For nodes that animate by themselves: update() runs whenever they are on the stage, in any scene.
    void updateAlways();

    bool clipsChildren = false;
    bool drawsNothing = true;  // to be cleared by a node whose draw() has something to show

private:
    friend class Stage;
    friend class Input;

    template <class T>
    void change(T& field, T value) {
        field = value;
        moved = true;
    }
    void adopt(Node* child, int z);
    void detach();
    Node* findChild(int tag) const;
    Agenda& plans();
    void enterStage();
    void leaveStage();
    void dropPlans();

    bool visible = true, onStage = false, enabled = true, touchable = false, hearsKeys = false;
    mutable bool moved = true;
    int depth = 0;
    std::vector<Handle<Node>> members;
    mutable Transform cachedTransform;
    Color tint;
    float alpha = 1;
    Vec2 place, anchorShare, stretch{1, 1};
    Size extent;
    float degrees = 0;
    int label = kNoTag;
    Node* owner = nullptr;
    std::unique_ptr<Agenda> agenda;
};

}  // namespace engine
