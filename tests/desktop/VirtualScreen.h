#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "tests/support/Process.h"

// An X server of the test's own, 640 x 480, and a player's hands and eyes on the game's window there.
class VirtualScreen {
public:
    VirtualScreen();
    ~VirtualScreen();

    const std::string& name() const { return display; }

    engine::Size windowSize() const;
    // From the window's top left; the topmost of the game's windows, when there are two.
    uint32_t colourAt(engine::Vec2 pixel) const;  // 0xrrggbb
    bool isBlackAt(engine::Vec2 pixel) const { return colourAt(pixel) == 0; }

    // In design units.
    void moveMouse(engine::Vec2 point) const;
    void click(engine::Vec2 point) const;
    void xdotool(std::vector<std::string> arguments) const;

    // What a window manager would do.
    void resizeWindow(int width, int height) const;
    void setMinimised(bool minimised) const;
    void closeWindow() const;

private:
    struct Connection;

    Process server;
    std::string display;
    std::unique_ptr<Connection> x;
};
