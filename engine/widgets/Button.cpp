/*
 * Follows one touch at a time and turns it into looks, phase reports and, for a press that counts,
 * a call of the handler. `held` refuses a second touch until the first has ended or been
 * cancelled.
 */
#include "engine/widgets/Button.h"

namespace engine {

Button::Button(Frame* normalLook, Frame* pressedLook, Frame* disabledLook)
    : Sprite(normalLook), normal(normalLook), pressed(pressedLook), disabled(disabledLook) {
    setTouchEnabled(true);
}

void Button::setLooks(Frame* normalLook, Frame* pressedLook) {
    normal = normalLook;
    pressed = pressedLook;
    showPressed(false);
}

void Button::setEnabled(bool on) {
    Sprite::setEnabled(on);
    showPressed(false);
}

bool Button::onTouchBegan(const Touch& touch) {
    if (held || !covers(touch)) return false;
    held = true;
    showPressed(true);
    report(TouchPhase::Began);
    return true;
}

void Button::onTouchMoved(const Touch& touch) {
    showPressed(covers(touch) && isReachable());
    report(TouchPhase::Moved);
}

void Button::onTouchEnded(const Touch& touch) {
    // A finger lifted outside, or after the button became unreachable, ends as a cancelled touch.
    if (!covers(touch) || !isReachable()) return onTouchCancelled(touch);
    held = false;
    showPressed(false);
    report(TouchPhase::Ended);
    // The handler runs last, when the button is already released and can take a new touch.
    if (handler) handler(this);
}

void Button::onTouchCancelled(const Touch&) {
    held = false;
    showPressed(false);
    report(TouchPhase::Cancelled);
}

// The pressed look wins over the disabled one.
void Button::showPressed(bool down) { setFrame(down ? pressed : !isEnabled() && disabled ? disabled : normal); }

void Button::report(TouchPhase phase) {
    if (touchHandler) touchHandler(this, phase);
}

Menu::Menu(const std::vector<Button*>& buttons) {
    for (Button* button : buttons) addChild(button);
}

}  // namespace engine
