#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/graphics/Texture.h"

namespace engine {

// A picture: a part of a texture, and where that part lies within the picture's size.
class Frame : public Object {
public:
    Frame() = default;  // no size, and nothing to draw
    // `pixels` counts from the texture's top left.
    Frame(std::string frameName, Texture* source, Rect pixels, Size fullSize, Rect drawnPart);

    // A whole picture file, a pixel to the unit. Throws DataError when it cannot be loaded.
    static Frame* fromFile(const std::string& file);

    bool isBlank() const { return quad.isEmpty(); }

    std::string name;
    Handle<Texture> texture;
    Size size;
    Rect quad;
    Rect uv;  // `quad` in the texture's 0..1 coordinates; its height is negative, as a texture's rows run down
};

// The frames of the registered sprite sheets, by name.
class FrameCache {
public:
    // Does nothing for a sheet that is registered. Throws DataError when the list or its texture is damaged.
    void addSheet(const std::string& listFile);
    void removeSheet(const std::string& listFile);

    // A missing frame is logged by name and comes back blank.
    Frame* get(const std::string& name);
    // The frames that `pattern`, with one %i, names for 0 to count - 1.
    std::vector<Handle<Frame>> series(const char* pattern, int count);

private:
    std::unordered_map<std::string, Handle<Frame>> byName;
    std::map<std::string, std::vector<std::string>> sheets;
};

FrameCache& frames();

}  // namespace engine
