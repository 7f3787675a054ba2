/*
 * Measures and renders text with SDL_ttf and keeps the picture as a frame. Layout only measures
 * the text and drops the old picture; the next draw renders the new one, so several changes
 * between two draws cost one rendering. Sizes are in units, while the font and its surfaces are in
 * pixels, kDensity to the unit.
 */
#include <SDL_ttf.h>

#include "engine/base/FileCache.h"
#include "engine/base/Log.h"
#include "engine/data/Files.h"
#include "engine/graphics/DrawList.h"
#include "engine/scene/Label.h"

namespace engine {
namespace {

constexpr int kDensity = 2;  // pixels to the unit, for sharp text on a dense screen

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

struct TrueTypeFont {
    TrueTypeFont(const std::string& file, int size) {
        const std::string path = findFile(file);
        if (path.empty()) throw DataError(file, kUnreadableFile);
        // SDL_ttf counts its initialisations, so each font pairs one TTF_Init with one TTF_Quit.
        // The failing path below must quit by hand, because no destructor runs after a constructor
        // throws.
        TTF_Init();
        face = TTF_OpenFont(path.c_str(), size * kDensity);
        if (face) return;
        TTF_Quit();
        throw DataError(file, "it is not a font that can be read");
    }
    TrueTypeFont(const TrueTypeFont&) = delete;
    ~TrueTypeFont() {
        TTF_CloseFont(face);
        TTF_Quit();
    }

    Surface render(const std::string& text, Color color, int outline) const {
        TTF_SetFontOutline(face, outline);
        Surface drawn{TTF_RenderUTF8_Blended(face, text.c_str(), {color.r, color.g, color.b, 255}), SDL_FreeSurface};
        // The outline is a lasting setting of the face and would widen what layOut() measures
        // later.
        TTF_SetFontOutline(face, 0);
        return drawn;
    }

    TTF_Font* face;
};

TrueTypeLabel::TrueTypeLabel(const std::string& fontFile, int fontSize, const std::string& text)
    : font(cached<TrueTypeFont>(format("%s %i", fontFile.c_str(), fontSize), fontFile, fontSize)) {
    content = text;
    TrueTypeLabel::layOut();
}

void TrueTypeLabel::setOutline(Color color, int width) {
    outlineColor = color;
    outlineWidth = width;
    // The node's size leaves the outline out, so only the picture is outdated.
    rendered = nullptr;
}

void TrueTypeLabel::layOut() {
    int width = 0;
    TTF_SizeUTF8(font.face, content.c_str(), &width, nullptr);
    setSize({static_cast<float>(width) / kDensity, static_cast<float>(TTF_FontHeight(font.face)) / kDensity});
    rendered = nullptr;
}

Frame* TrueTypeLabel::render() const {
    const int edge = outlineWidth * kDensity;
    const Surface face = font.render(content, kWhite, 0), outline = font.render(content, outlineColor, edge);
    // SDL_ttf gives no surface for empty text, which then becomes a blank frame.
    if (!face || !outline) return make<Frame>();
    SDL_Rect inside{edge, edge, face->w, face->h};
    if (edge > 0) SDL_BlitSurface(face.get(), nullptr, outline.get(), &inside);
    auto* texture = make<Texture>(Image::fromSurface(edge > 0 ? *outline : *face));

    // Centred by the capitals, whatever room the font leaves above and below them.
    int capitalTop = 0;
    TTF_GlyphMetrics(font.face, 'H', nullptr, nullptr, nullptr, &capitalTop, nullptr);
    // The baseline lies one ascent below the top, and the middle of a capital half its height
    // above that. With no outline, ascent 44, capitals 30 and a surface 56 high, the middle is 29
    // px down. In a box 28 units high the quad then starts at 14 - 27 / 2 = 0.5, which puts that
    // middle at 14.
    const float middleFromTop = edge + TTF_FontAscent(font.face) - capitalTop / 2.0f;
    const auto [width, height] = texture->size();
    const Rect quad{-static_cast<float>(outlineWidth), size().height / 2 - (height - middleFromTop) / kDensity,
                    width / kDensity, height / kDensity};
    return make<Frame>("", texture, Rect{0, 0, width, height}, size(), quad);
}

void TrueTypeLabel::draw(DrawList& list, const Transform& toWindow) {
    if (!rendered) rendered = render();
    list.add(*rendered, toWindow, drawnColor());
}

}  // namespace engine
