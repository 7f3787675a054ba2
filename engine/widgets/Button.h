#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Sprite.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// A picture that can be pressed. It acts when the finger is lifted on it while it is still shown and enabled.
class Button : public Sprite {
public:
    using Handler = std::function<void(Button*)>;
    using TouchHandler = std::function<void(Button*, TouchPhase)>;

    // Without a disabled picture the normal one is shown.
    Button(Frame* normalLook, Frame* pressedLook, Frame* disabledLook = nullptr);

    void setLooks(Frame* normalLook, Frame* pressedLook);
    void setHandler(Handler callback) { handler = std::move(callback); }
    // Hears every phase of a touch; Ended comes only for a press that counts.
    void setTouchHandler(TouchHandler callback) { touchHandler = std::move(callback); }
    void setEnabled(bool on) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    bool covers(const Touch& touch) const { return localBounds().contains(toLocal(touch.point)); }
    void showPressed(bool down);
    void report(TouchPhase phase);

    Handle<Frame> normal, pressed, disabled;
    Handler handler;
    TouchHandler touchHandler;
    bool held = false;
};

// Buttons that are shown and enabled together. It stands at its parent's (0, 0), and its children are its buttons.
class Menu : public Node {
public:
    explicit Menu(const std::vector<Button*>& buttons = {});
};

}  // namespace engine
