#pragma once

#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>

#include "engine/base/Object.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/SheetCipher.h"
#include "engine/platform/Display.h"

namespace engine {

class Texture : public Object {
public:
    explicit Texture(const Image& image);

    Size size() const { return pixelSize; }
    DisplayTexture* onDisplay() const { return uploaded.get(); }

private:
    Size pixelSize;
    std::unique_ptr<DisplayTexture> uploaded;
};

// Textures by file name. One that is removed lives on for as long as something shows it.
class TextureCache {
public:
    void setSheetKeyPart(int part, uint32_t word) { key.at(part) = word; }

    // Throws DataError when the file is missing or damaged.
    Texture* load(const std::string& file);
    // As load() for each, but decoded side by side, each on a thread of its own.
    void loadTogether(std::initializer_list<std::string> files);
    // Decodes on another thread. `done` runs once, in a later step, with null when the file cannot be loaded; a
    // texture that is already here is reported at once.
    void loadAsync(const std::string& file, std::function<void(Texture*)> done);
    bool contains(const std::string& file) const { return loaded.contains(file); }
    void remove(const std::string& file) { loaded.erase(file); }

    void deliverFinishedLoad();

private:
    struct Request {
        std::string file;
        std::function<void(Texture*)> done;
        std::future<Image> image = {};
    };
    void startLoads();

    SheetKey key{};
    std::map<std::string, Handle<Texture>> loaded;
    std::deque<Request> requests;
};

TextureCache& textures();

}  // namespace engine
