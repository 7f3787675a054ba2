#pragma once

#include <vector>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Image.h"
#include "engine/platform/Display.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

// A resizable window that shows the frame as large as it fits, between bars.
class SdlDisplay : public Display {
public:
    // Throws DisplayError when there is no screen.
    explicit SdlDisplay(const WindowSettings& settings);
    ~SdlDisplay() override;

    bool showsPixels() const override { return true; }
    std::unique_ptr<DisplayTexture> upload(const Image& image) override;
    void draw(const DrawList& list) override;
    void present() override;

    void setIcon(const Image& icon);
    // A point in the window's own coordinates, in design units and kept inside the frame.
    Vec2 toDesign(int x, int y, Size design) const;
    // What draw() has drawn, without the bars; to be called before present().
    Image capture() const;

    SDL_Window* sdlWindow() const { return window; }
    SDL_Renderer* sdlRenderer() const { return renderer; }
    // What SDL draws for the texture; null for none, and for plain colour.
    static SDL_Texture* sdlTexture(const Texture* texture);

private:
    [[noreturn]] void fail(const char* what);
    void close();
    SDL_Rect viewport() const;
    void submit(const DrawList::Batch& batch);

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::vector<DrawList::Vertex> inPixels;
    std::vector<int> corners;
};

}  // namespace engine
