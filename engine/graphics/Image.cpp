/*
 * Turns PNG and JPEG bytes into RGBA pixels, and pixels into PNG files, by way of SDL_image.
 * decode() lets measure() read the header first, so a picture of another kind or with too long a
 * side is refused before a decoder sees it. Both directions go through asSurface(), which lends an
 * image's own pixels to SDL: fromSurface() writes into them and savePng() reads from them.
 */
#include "engine/graphics/Image.h"

#include <SDL_image.h>

#include <fstream>
#include <memory>
#include <mutex>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view kPngStart = "\x89PNG\r\n\x1a\n", kJpegStart = "\xff\xd8";

// Bytes past the end count as zero, so callers need no length checks: a header that stops before
// its height gives 0, which measure() refuses. The 64 bits keep a four-byte value from turning
// negative.
int64_t bigEndian(std::string_view bytes, size_t at, size_t length) {
    int64_t number = 0;
    for (size_t i = at; i < at + length; ++i) number = number << 8 | (i < bytes.size() ? uint8_t(bytes[i]) : 0);
    return number;
}

std::pair<int64_t, int64_t> jpegSize(std::string_view bytes) {
    for (size_t at = 2; bigEndian(bytes, at, 1) == 0xff;) {
        const int64_t marker = bigEndian(bytes, at + 1, 1);
        const bool startsFrame = (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        // Behind the two marker bytes come a length of two bytes and a precision of one, then the
        // height and the width.
        if (startsFrame) return {bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        // A decoder steps over these without a length; skipping one here could hide the true size.
        if (marker < 0xc0 || (marker >= 0xd0 && marker <= 0xd9)) break;
        // A repeated 0xff is padding and moves on by one byte. A segment's length counts its own
        // two bytes but not the marker's, so a length of 16 moves on by 18.
        at += marker == 0xff ? 1 : 2 + bigEndian(bytes, at + 2, 2);
    }
    return {0, 0};
}

// SDL_image sets its decoders up on first use, which is not safe from two threads at once.
void prepareDecoders() {
    static std::once_flag once;
    std::call_once(once, IMG_Init, IMG_INIT_PNG | IMG_INIT_JPG);
}

}  // namespace

std::optional<Image> Image::measure(std::string_view bytes) {
    std::pair<int64_t, int64_t> size;
    // The eight bytes of the PNG mark are followed by the first chunk's length, its name at 12,
    // and the width and height at 16 and 20.
    if (bytes.starts_with(kPngStart) && bigEndian(bytes, 12, 4) == bigEndian("IHDR", 0, 4)) {
        size = {bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
    }
    if (bytes.starts_with(kJpegStart)) size = jpegSize(bytes);
    const auto [width, height] = size;
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return std::nullopt;
    return Image{static_cast<int>(width), static_cast<int>(height), {}};
}

std::optional<Image> Image::decode(std::string_view bytes) {
    if (!measure(bytes)) return std::nullopt;
    prepareDecoders();
    const Surface decoded{IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                          SDL_FreeSurface};
    if (!decoded) return std::nullopt;
    return fromSurface(*decoded);
}

Image Image::fromSurface(SDL_Surface& surface) {
    Image image{surface.w, surface.h, std::vector<uint8_t>(size_t{4} * surface.w * surface.h)};
    // Without this, SDL could blend the picture with the empty pixels instead of copying its
    // alpha.
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&surface, nullptr, image.asSurface().get(), nullptr);
    return image;
}

std::shared_ptr<SDL_Surface> Image::asSurface() const {
    // SDL neither copies nor frees these pixels, so the image must outlive the surface and its
    // vector must not be resized meanwhile.
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 32, width * 4,
                                               SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

bool Image::savePng(const std::string& path) const {
    prepareDecoders();
    // Encoded first and written here, as SDL_image does not notice a write that fails.
    std::string encoded(pixels.size() + pixels.size() / 8 + height + 1024, '\0');
    SDL_RWops* memory = SDL_RWFromMem(encoded.data(), static_cast<int>(encoded.size()));
    const bool wasEncoded = !pixels.empty() && IMG_SavePNG_RW(asSurface().get(), memory, 0) == 0;
    const Sint64 length = SDL_RWtell(memory);
    SDL_RWclose(memory);
    // The flush brings a failed write to light while the result can still report it. When encoding
    // failed, no file is opened.
    return wasEncoded && std::ofstream(path, std::ios::binary).write(encoded.data(), length).flush();
}

}  // namespace engine
