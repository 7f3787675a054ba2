/*
 * Runs an X server as a child process, waits until it names its display, then watches and handles
 * the game's window over one Xlib connection. The window is looked up by its title at each use and
 * not kept, so the game may start after this object and may replace its window. The mouse goes
 * another way, through the xdotool program, which finds the same display by name. Mouse points are
 * in design units with y upwards, colours in window pixels with y downwards.
 */
#include "tests/desktop/VirtualScreen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <csignal>
#include <span>
#include <sstream>

using engine::Size;
using engine::Vec2;

namespace {
constexpr Size kDesign{576, 1024};
}

struct VirtualScreen::Connection {
    // The game's, by its title; of two, the one on top, which comes last.
    Window window() const {
        Window root = 0, parent = 0, found = 0, *children = nullptr;
        unsigned count = 0;
        // Just the root's own children are searched: no window manager is started here that would
        // put the game's window inside a frame.
        XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
        for (const Window child : std::span(children, count)) {
            XTextProperty title{};
            if (XGetWMName(display, child, &title) && reinterpret_cast<char*>(title.value) == std::string("Vossary"))
                found = child;
            XFree(title.value);
        }
        XFree(children);
        if (!found) throw std::runtime_error("the game has no window");
        return found;
    }

    Display* display;
};

VirtualScreen::VirtualScreen()
    : server({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0", "640x480x24"}) {
    // When it is ready, it prints the number of the free display that it took on a line of its own.
    const bool ready = eventually([this] {
        std::istringstream lines(server.output());
        // A line without its line break is left for the next look: while the output is "9",
        // getline meets the end and nothing is taken; once "99" and a break are there, the display
        // is ":99".
        for (std::string line; std::getline(lines, line) && !lines.eof();) {
            if (!line.empty() && std::ranges::all_of(line, isdigit)) display = ":" + line;
        }
        return !display.empty() || server.hasEnded();
    });
    Display* opened = ready && !display.empty() ? XOpenDisplay(display.c_str()) : nullptr;
    if (!opened) throw std::runtime_error("Xvfb did not start: " + server.output());
    x = std::make_unique<Connection>(opened);
    // Each request now waits until the server has handled it, so a resize has reached the server
    // when its method returns, with no flush.
    XSynchronize(opened, True);
}

// Asked politely, the server removes its socket.
VirtualScreen::~VirtualScreen() {
    XCloseDisplay(x->display);
    server.signal(SIGTERM);
    server.wait();
}

Size VirtualScreen::windowSize() const {
    XWindowAttributes attributes{};
    XGetWindowAttributes(x->display, x->window(), &attributes);
    return {static_cast<float>(attributes.width), static_cast<float>(attributes.height)};
}

uint32_t VirtualScreen::colourAt(Vec2 pixel) const {
    XImage* image = XGetImage(x->display, x->window(), static_cast<int>(pixel.x), static_cast<int>(pixel.y), 1, 1,
                              AllPlanes, ZPixmap);
    const auto colour = static_cast<uint32_t>(XGetPixel(image, 0, 0) & 0xffffff);
    XDestroyImage(image);
    return colour;
}

void VirtualScreen::moveMouse(Vec2 point) const {
    const Size window = windowSize();
    // A window of 576 x 512 has a zoom of 0.5, so the design point (388, 612), 100 right of the
    // centre and 100 above it, lies at pixel (338, 206).
    const float zoom = std::min(window.width / kDesign.width, window.height / kDesign.height);
    const Vec2 offset = (point - kDesign.centre()) * zoom;
    xdotool({"mousemove", "--window", std::to_string(x->window()),
             std::to_string(std::lround(window.width / 2 + offset.x)),
             std::to_string(std::lround(window.height / 2 - offset.y))});
}

void VirtualScreen::click(Vec2 point) const {
    moveMouse(point);
    xdotool({"click", "1"});
}

void VirtualScreen::xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    Process tool(arguments, {"DISPLAY=" + display});
    if (tool.wait() != 0) throw std::runtime_error("xdotool failed: " + tool.output());
}

void VirtualScreen::resizeWindow(int width, int height) const {
    XMoveResizeWindow(x->display, x->window(), 0, 0, width, height);
}

// An unmapped window stays among the root's children, so window() still finds it when it is to be
// mapped again.
void VirtualScreen::setMinimised(bool minimised) const {
    (minimised ? XUnmapWindow : XMapWindow)(x->display, x->window());
}

void VirtualScreen::closeWindow() const {
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = x->window();
    request.xclient.message_type = XInternAtom(x->display, "WM_PROTOCOLS", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = static_cast<long>(XInternAtom(x->display, "WM_DELETE_WINDOW", False));
    // With no event mask the message goes to the client that made the window, and nothing here
    // waits for its answer.
    XSendEvent(x->display, request.xclient.window, False, NoEventMask, &request);
}
