#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {

class DrawList;
struct Image;

struct ContextAttributes {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 0, depthBits = 0, stencilBits = 0;
};

struct WindowSettings {
    std::string title;
    ContextAttributes attributes = {};
    Size frame{576, 1024};   // the screen that the game is told it has; the window shows it scaled, with bars
    bool fitsScreen = true;  // false opens the window at the size of the frame
};

class DisplayError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A picture that a Display holds.
class DisplayTexture {
public:
    virtual ~DisplayTexture() = default;
};

// Shows draw lists. This base class has no screen: it lets the game run without decoding a single picture.
class Display {
public:
    explicit Display(Size frameInPixels) : frame(frameInPixels) {}
    virtual ~Display() = default;

    Size frameSize() const { return frame; }
    virtual bool showsPixels() const { return false; }
    virtual std::unique_ptr<DisplayTexture> upload(const Image&) { return nullptr; }
    virtual void draw(const DrawList&) {}
    virtual void present() {}

private:
    Size frame;
};

}  // namespace engine
