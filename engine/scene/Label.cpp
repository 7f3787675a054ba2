/*
 * Sets labels up as centred and drawable, and lays text out afresh only when it changes.
 */
#include "engine/scene/Label.h"

namespace engine {

Label::Label() {
    setAnchor({0.5f, 0.5f});
    drawsNothing = false;
}

void Label::setText(const std::string& text) {
    if (text == content) return;
    content = text;
    layOut();
}

}  // namespace engine
