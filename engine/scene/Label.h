#pragma once

#include <string>

#include "engine/graphics/Frame.h"
#include "engine/scene/Node.h"

namespace engine {

// One line of text, anchored at its centre. It takes the size of the text.
class Label : public Node {
public:
    const std::string& text() const { return content; }
    void setText(const std::string& text);

protected:
    Label();
    virtual void layOut() = 0;

    std::string content;
};

struct BitmapFont;
struct TrueTypeFont;

// Both throw DataError when their font is missing or damaged.
class BitmapLabel : public Label {
public:
    BitmapLabel(const std::string& fontFile, const std::string& text);

protected:
    void layOut() override;
    void draw(DrawList& list, const Transform& toWindow) override;

private:
    const BitmapFont& font;
};

class TrueTypeLabel : public Label {
public:
    TrueTypeLabel(const std::string& fontFile, int fontSize, const std::string& text);

    void setOutline(Color color, int width);

protected:
    void layOut() override;
    void draw(DrawList& list, const Transform& toWindow) override;

private:
    Frame* render() const;

    const TrueTypeFont& font;
    Color outlineColor;
    int outlineWidth = 0;
    Handle<Frame> rendered;  // made when first drawn
};

}  // namespace engine
