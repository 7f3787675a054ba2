#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace engine {

struct Image {
    static constexpr int kMaxSide = 4096;

    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // RGBA, row by row from the top

    // Decodes a PNG or a JPEG. Nothing for anything else, or when a side is over kMaxSide.
    static std::optional<Image> decode(std::string_view bytes);
    // The same but for the pixels, read from the header alone.
    static std::optional<Image> measure(std::string_view bytes);

    bool savePng(const std::string& path) const;

    static Image fromSurface(SDL_Surface& surface);
    std::shared_ptr<SDL_Surface> asSurface() const;  // shares these pixels
};

}  // namespace engine
