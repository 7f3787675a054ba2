/*
 * Makes frames from textures, either one for a whole picture file or many from a property list
 * that describes a sprite sheet. addSheet() loads the texture, checks each entry and files its
 * frame by name. It also notes those names under the list file, so that removeSheet() can take the
 * same ones out. get() and series() look frames up there and load nothing themselves.
 */
#include "engine/graphics/Frame.h"

#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/data/Value.h"

namespace engine {
namespace {

Rect toRect(const Value& four) {
    return {four.at(0).asFloat(), four.at(1).asFloat(), four.at(2).asFloat(), four.at(3).asFloat()};
}

}  // namespace

Frame::Frame(std::string frameName, Texture* source, Rect pixels, Size fullSize, Rect drawnPart)
    : name(std::move(frameName)), texture(source), size(fullSize), quad(drawnPart) {
    const auto [width, height] = source->size();
    // The lower edge of the picture is its last pixel row, so v starts there and runs back up:
    // pixels {10, 20, 30, 40} in a texture of 100 by 200 give {0.1, 0.3, 0.3, -0.2}.
    uv = {pixels.x / width, pixels.top() / height, pixels.width / width, -pixels.height / height};
}

Frame* Frame::fromFile(const std::string& file) {
    Texture* texture = textures().load(file);
    const Rect whole{0, 0, texture->size().width, texture->size().height};
    return make<Frame>(file, texture, whole, texture->size(), whole);
}

void FrameCache::addSheet(const std::string& listFile) {
    if (sheets.contains(listFile)) return;
    const Value list = readPropertyList(listFile);
    if (list["texture"].asString().empty()) throw DataError(listFile, "it names no texture");
    Texture* texture = textures().load(list["texture"].asString());
    std::vector<std::string> names;
    for (const auto& [name, entry] : list["frames"].asDictionary()) {
        const Size size{entry["size"].at(0).asFloat(), entry["size"].at(1).asFloat()};
        const Rect pixels = toRect(entry["rect"]);
        if (size.width <= 0 || pixels.right() > texture->size().width || pixels.top() > texture->size().height) {
            throw DataError(listFile, "the frame " + name + " has no size or lies outside the texture");
        }
        byName[name] = make<Frame>(name, texture, pixels, size, toRect(entry["quad"]));
        names.push_back(name);
    }
    sheets[listFile] = std::move(names);
}

void FrameCache::removeSheet(const std::string& listFile) {
    // For a sheet that is not registered, operator[] makes an empty entry, which the next line
    // erases again.
    for (const std::string& name : sheets[listFile]) byName.erase(name);
    sheets.erase(listFile);
}

Frame* FrameCache::get(const std::string& name) {
    const auto found = byName.find(name);
    if (found != byName.end()) return found->second;
    logWarning("Missing frame: %s", name.c_str());
    // The blank frame is not stored, so the name is found once its sheet is added.
    return make<Frame>();
}

std::vector<Handle<Frame>> FrameCache::series(const char* pattern, int count) {
    std::vector<Handle<Frame>> found;
    for (int i = 0; i < count; ++i) found.emplace_back(get(format(pattern, i)));
    return found;
}

FrameCache& frames() {
    static FrameCache* instance = nullptr;
    return *lazyInstance(instance);
}

}  // namespace engine
