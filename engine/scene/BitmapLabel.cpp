/*
 * Lays out and draws a line of text with glyph pictures read from a font file. The constructor of
 * BitmapFont turns the file into a table of 256 glyphs and one of kernings, with measures divided
 * by the file's density. Both the measuring in layOut() and the drawing go through walk(), so the
 * label's width and the places of its glyphs agree.
 */
#include <array>
#include <filesystem>
#include <iomanip>
#include <sstream>

#include "engine/base/FileCache.h"
#include "engine/base/Log.h"
#include "engine/data/Files.h"
#include "engine/data/Value.h"
#include "engine/graphics/DrawList.h"
#include "engine/scene/Label.h"

namespace engine {

// A font in the BMFont text format, for text of one byte a character.
struct BitmapFont {
    struct Glyph {
        Handle<Frame> picture;
        float advance = 0;
    };

    explicit BitmapFont(const std::string& fontFile);
    void readGlyph(const Value& fields, float density, const std::map<int, Texture*>& pages);

    // Calls `visit(character, glyph, x)` along the text and returns its width.
    template <class Visit>
    float walk(const std::string& text, Visit visit) const {
        float x = 0;
        // No character comes before the first. Kerning moves the later glyph of a pair: with an
        // advance of 10 and a kerning of -2, the second one is visited at x = 8.
        int previous = -1;
        for (const unsigned char c : text) {
            if (const auto pair = kerning.find({previous, c}); pair != kerning.end()) x += pair->second;
            visit(c, glyphs[c], x);
            x += glyphs[c].advance;
            previous = c;
        }
        return x;
    }

    std::string file;
    float lineHeight = 0;
    std::array<Glyph, 256> glyphs;
    std::map<std::pair<int, int>, float> kerning;
};

namespace {

// The rest of a line: name=value and name="quoted value".
Value readFields(std::istream& line) {
    Value::Dictionary fields;
    // std::quoted also reads a bare word, so both forms pass; the first name without a value ends
    // the loop.
    for (std::string name, text; std::getline(line >> std::ws, name, '=') && line >> std::quoted(text);) {
        fields[name] = Value(text);
    }
    return Value(std::move(fields));
}

}  // namespace

BitmapFont::BitmapFont(const std::string& fontFile) : file(fontFile) {
    std::istringstream lines(readRequiredFile(file));
    std::map<int, Texture*> pages;
    // Applied to each line as it is read, so the info line must come before the lines that it
    // scales, and the common and page lines before the characters.
    float density = 1;
    for (std::string text, kind; std::getline(lines, text);) {
        std::istringstream line(text);
        if (!(line >> kind)) continue;
        const Value fields = readFields(line);
        if (kind == "info" && fields["density"].asFloat() > 0) density = fields["density"].asFloat();
        if (kind == "common") lineHeight = fields["lineHeight"].asFloat() / density;
        if (kind == "page") {
            pages[fields["id"].asInt()] =
                textures().load(std::filesystem::path(file).parent_path() / fields["file"].asString());
        }
        if (kind == "char") readGlyph(fields, density, pages);
        if (kind == "kerning")
            kerning[{fields["first"].asInt(), fields["second"].asInt()}] = fields["amount"].asFloat() / density;
    }
    if (lineHeight <= 0 || pages.empty()) throw DataError(file, "it is not a bitmap font");
}

void BitmapFont::readGlyph(const Value& fields, float density, const std::map<int, Texture*>& pages) {
    const auto id = static_cast<size_t>(fields["id"].asInt());
    const auto page = pages.find(fields["page"].asInt());
    if (page == pages.end()) throw DataError(file, format("the character %zu is on a page that is not named", id));
    // A negative id has become a huge one in the cast and is passed over here too.
    if (id >= glyphs.size()) return;
    const auto units = [&](const char* name) { return fields[name].asFloat() / density; };
    const Rect pixels{fields["x"].asFloat(), fields["y"].asFloat(), fields["width"].asFloat(),
                      fields["height"].asFloat()};
    // The file measures yoffset down from the top of the line, while y is up here: with a density
    // of 1, a line height of 30, an offset of 3 and a height of 20, the bottom is at 7.
    const Rect quad{units("xoffset"), lineHeight - units("yoffset") - units("height"), units("width"), units("height")};
    glyphs[id] = {make<Frame>("", page->second, pixels, quad.size(), quad), units("xadvance")};
}

BitmapLabel::BitmapLabel(const std::string& fontFile, const std::string& text)
    : font(cached<BitmapFont>(fontFile, fontFile)) {
    // Set directly, as setText() would return early for an empty text and leave the label without
    // the line's height.
    content = text;
    BitmapLabel::layOut();
}

void BitmapLabel::layOut() {
    const float width = font.walk(content, [&](char c, const BitmapFont::Glyph& glyph, float) {
        if (!glyph.picture) logWarning("Missing character '%c' in %s", c, font.file.c_str());
    });
    setSize({width, font.lineHeight});
}

void BitmapLabel::draw(DrawList& list, const Transform& toWindow) {
    font.walk(content, [&](char, const BitmapFont::Glyph& glyph, float x) {
        if (glyph.picture)
            list.add(*glyph.picture, {toWindow.xAxis, toWindow.yAxis, toWindow.apply({x, 0})}, drawnColor());
    });
}

}  // namespace engine
