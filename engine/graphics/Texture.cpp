#include "engine/graphics/Texture.h"

#include "engine/base/Lifetime.h"
#include "engine/data/Files.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

// Each decoded sheet waits in memory for its upload, so only a few are under way at once.
constexpr size_t kLoadsAtOnce = 2;

bool displayShowsPixels() { return platform().display && platform().display->showsPixels(); }

// Touches nothing shared, so it can run on any thread.
Image readImage(const std::string& name, const std::string& path, SheetKey key, bool withPixels) {
    std::optional<std::string> bytes = readWholeFile(path);
    if (!bytes) throw DataError(name, kUnreadableFile);
    if (name.ends_with(".pvr.ccz")) bytes = decipherSheet(name, *bytes, key);
    std::optional<Image> image = withPixels ? Image::decode(*bytes) : Image::measure(*bytes);
    if (!image) throw DataError(name, "it is not a picture that can be decoded");
    return std::move(*image);
}

}  // namespace

Texture::Texture(const Image& image)
    : pixelSize{static_cast<float>(image.width), static_cast<float>(image.height)},
      uploaded(platform().display ? platform().display->upload(image) : nullptr) {}

Texture* TextureCache::load(const std::string& file) {
    if (!contains(file))
        loaded.emplace(file, make<Texture>(readImage(file, findFile(file), key, displayShowsPixels())));
    return loaded.at(file);
}

void TextureCache::loadTogether(std::initializer_list<std::string> files) {
    const bool withPixels = displayShowsPixels();
    std::vector<std::pair<std::string, std::future<Image>>> decoding;
    for (const std::string& file : files) {
        if (contains(file)) continue;
        decoding.emplace_back(file, std::async(withPixels ? std::launch::async : std::launch::deferred, readImage, file,
                                               findFile(file), key, withPixels));
    }
    for (auto& [file, image] : decoding) loaded.emplace(file, make<Texture>(image.get()));
}

void TextureCache::loadAsync(const std::string& file, std::function<void(Texture*)> done) {
    if (contains(file)) return done(loaded.at(file));
    requests.push_back({file, std::move(done)});
    startLoads();
}

// Without pixels there is little to do, and doing it on the main thread keeps a run the same every time.
void TextureCache::startLoads() {
    const bool withPixels = displayShowsPixels();
    for (size_t i = 0; i < std::min(requests.size(), kLoadsAtOnce); ++i) {
        Request& request = requests[i];
        if (request.image.valid()) continue;
        request.image = std::async(withPixels ? std::launch::async : std::launch::deferred, readImage, request.file,
                                   findFile(request.file), key, withPixels);
    }
}

void TextureCache::deliverFinishedLoad() {
    if (requests.empty() || requests.front().image.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
        return;
    Request request = std::move(requests.front());
    requests.pop_front();
    startLoads();
    Texture* texture = nullptr;
    try {
        texture = loaded.emplace(request.file, make<Texture>(request.image.get())).first->second;
    } catch (const DataError& error) {
        // Whoever cannot do without this texture reports it when asking again.
        logLine("%s", error.what());
    }
    request.done(texture);
}

TextureCache& textures() {
    static TextureCache* instance = nullptr;
    return *lazyInstance(instance);
}

}  // namespace engine
