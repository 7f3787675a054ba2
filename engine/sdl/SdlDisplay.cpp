/*
 * Opens a window with an SDL renderer and draws lists of textured quads in it, scaled to the
 * largest centred area with the frame's shape. Both drawing and the conversion of pointer
 * positions go through viewport(), so that touches land on what is seen. Drawing turns the
 * vertices into pixels once, then submits each batch out of that shared array. The caller draws,
 * may then capture, and presents last.
 */
#include "engine/sdl/SdlDisplay.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/graphics/Texture.h"

namespace engine {
namespace {

constexpr float kScreenShare = 0.92f;  // leaves room for the title bar
constexpr int kSmallestShare = 4;      // the window shrinks to a quarter of the frame and no further

struct SdlTexture : DisplayTexture {
    explicit SdlTexture(SDL_Texture* made) : texture(made) {}
    ~SdlTexture() override { SDL_DestroyTexture(texture); }
    SDL_Texture* texture;
};

// SDL falls back to these when it finds no screen. Only someone who asks for one by name wants it.
bool fellBackToNoScreen() {
    // The video subsystem must be running: before that SDL returns null here, which a string_view
    // cannot be made from.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

// SDL reads these when it creates a GL window and its context, so they have to be set before
// either.
void requestAttributes(const ContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencilBits);
}

Size openingSize(const WindowSettings& settings) {
    SDL_Rect screen;
    if (!settings.fitsScreen || SDL_GetDisplayUsableBounds(0, &screen) != 0) return settings.frame;
    // For a frame of 576 by 1024, a usable height of 1080 on a wide screen gives 0.97, and the
    // window shrinks a little. A height of 1200 gives 1.08, which is taken as 1; 1600 gives 1.44,
    // which is used.
    const float fit = kScreenShare * std::min(screen.w / settings.frame.width, screen.h / settings.frame.height);
    // Where it nearly fills the screen at its own size, that size is the sharpest.
    const float zoom = fit > 1 && fit < 1.2f ? 1 : fit;
    return {settings.frame.width * zoom, settings.frame.height * zoom};
}

int rounded(float number) { return static_cast<int>(std::lround(number)); }

}  // namespace

SdlDisplay::SdlDisplay(const WindowSettings& settings) : Display(settings.frame) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no display was found");
    if (fellBackToNoScreen()) {
        // Starting a screenless driver is a success to SDL, so the reason that fail() will quote
        // has to be set here.
        SDL_SetError("neither X11 nor Wayland answers");
        fail("no display was found");
    }
    requestAttributes(settings.attributes);
    // Both hints come before what they govern: the scale quality is read when a texture is
    // created, the batching when the renderer is.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const Size size = openingSize(settings);
    // Asking for GL at once saves the renderer from making the window a second time.
    for (const Uint32 gl : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
        // The second pass, without GL, matters only if the first one opened no window.
        if (window) break;
        window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  rounded(size.width), rounded(size.height),
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | gl);
    }
    if (!window) fail("no window can be opened");
    SDL_SetWindowMinimumSize(window, rounded(size.width) / kSmallestShare, rounded(size.height) / kSmallestShare);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) fail("the window cannot be drawn in");
}

SdlDisplay::~SdlDisplay() { close(); }

// The renderer goes before the window it draws in. The pointers are not cleared, so this may run
// only once for an object: from the destructor, or from fail() during construction, after which no
// destructor runs.
void SdlDisplay::close() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlDisplay::fail(const char* what) {
    // The SDL error is copied first, because the calls in close() may replace it.
    const std::string reason = format("%s (%s)", what, SDL_GetError());
    close();
    throw DisplayError(reason);
}

void SdlDisplay::setIcon(const Image& icon) { SDL_SetWindowIcon(window, icon.asSurface().get()); }

std::unique_ptr<DisplayTexture> SdlDisplay::upload(const Image& image) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!texture) throw DisplayError(format("a picture cannot be shown (%s)", SDL_GetError()));
    // The last argument is the length of a row in bytes, at four bytes a pixel.
    SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
    return std::make_unique<SdlTexture>(texture);
}

SDL_Rect SdlDisplay::viewport() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    // An output of 1920 by 1080 and a frame of 576 by 1024 give a zoom of 1.055 and an area of 608
    // by 1080 at x = 656. The sides are at least 1, since toDesign() divides by them.
    const float zoom = std::min(width / frameSize().width, height / frameSize().height);
    const int w = std::max(rounded(frameSize().width * zoom), 1), h = std::max(rounded(frameSize().height * zoom), 1);
    return {(width - w) / 2, (height - h) / 2, w, h};
}

Vec2 SdlDisplay::toDesign(int x, int y, Size design) const {
    int points = 1, pixels = 1;
    SDL_GetWindowSize(window, &points, nullptr);
    SDL_GetRendererOutputSize(renderer, &pixels, nullptr);
    // Pointer positions come in window points but the viewport is in pixels, and on a dense screen
    // these differ. With 960 points over 1920 pixels, x = 480 becomes pixel 961, measured at the
    // middle of the point. The share of the height is turned over because design y grows upwards.
    const float density = static_cast<float>(pixels) / points;
    const SDL_Rect view = viewport();
    return design.at(std::clamp(((x + 0.5f) * density - view.x) / view.w, 0.0f, 1.0f),
                     std::clamp(1 - ((y + 0.5f) * density - view.y) / view.h, 0.0f, 1.0f));
}

void SdlDisplay::draw(const DrawList& list) {
    const SDL_Rect view = viewport();
    // Maps design units to pixels inside the viewport, with y turned over: for a window of 576 by
    // 1024 in a view of 608 by 1080, (288, 1024) becomes (304, 0). The bars are not added here, as
    // SDL offsets by the viewport itself.
    const Transform toPixels{
        {view.w / list.window.width, 0}, {0, -view.h / list.window.height}, {0, static_cast<float>(view.h)}};
    inPixels = list.vertices;
    for (DrawList::Vertex& vertex : inPixels) vertex.position = toPixels.apply(vertex.position);

    SDL_RenderSetViewport(renderer, &view);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    // Clearing ignores the viewport, so the bars turn black as well.
    SDL_RenderClear(renderer);
    for (const DrawList::Batch& batch : list.batches) {
        const Rect clip = toPixels.bounds(batch.clip);
        const SDL_Rect scissors{rounded(clip.x), rounded(clip.y), rounded(clip.width), rounded(clip.height)};
        // A batch that may cover the whole window needs no scissors.
        SDL_RenderSetClipRect(renderer, batch.clip.size() == list.window ? nullptr : &scissors);
        submit(batch);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

void SdlDisplay::submit(const DrawList::Batch& batch) {
    // The corner indexes are the same for every batch, counted from its own first vertex, so the
    // array only grows to the largest batch so far. Each quad becomes two triangles: quad 1 adds
    // 4, 5, 6 and 4, 6, 7.
    for (int quad = static_cast<int>(corners.size() / 6); quad < batch.quadCount; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) corners.push_back(4 * quad + corner);
    }
    const SDL_BlendMode blend = batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    SDL_Texture* texture = sdlTexture(batch.texture);
    // SDL takes the blend mode from the texture if there is one, and from the renderer's draw mode
    // for plain colour.
    texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(renderer, blend);

    const DrawList::Vertex& first = inPixels[4 * batch.firstQuad];
    constexpr int kStride = sizeof first;
    SDL_RenderGeometryRaw(renderer, texture, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                          4 * batch.quadCount, corners.data(), 6 * batch.quadCount, sizeof(int));
}

SDL_Texture* SdlDisplay::sdlTexture(const Texture* texture) {
    // The cast relies on the texture having been uploaded by an SdlDisplay.
    return texture ? static_cast<SdlTexture*>(texture->onDisplay())->texture : nullptr;
}

void SdlDisplay::present() { SDL_RenderPresent(renderer); }

Image SdlDisplay::capture() const {
    const SDL_Rect view = viewport();
    // With size_t first, the whole product is computed in size_t and not in int.
    Image image{view.w, view.h, std::vector<uint8_t>(size_t{4} * view.w * view.h)};
    SDL_RenderReadPixels(renderer, &view, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), view.w * 4);
    return image;
}

}  // namespace engine
