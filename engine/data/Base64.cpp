/*
 * Converts bytes to Base64 and back by collecting bits in pending and taking them off six or eight
 * at a time.
 */
#include "engine/data/Base64.h"

#include <cctype>
#include <cstdint>

namespace engine {
namespace {
constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

std::string encodeBase64(std::string_view bytes) {
    std::string text;
    uint32_t pending = 0;
    int bits = 0;
    for (const unsigned char byte : bytes) {
        pending = pending << 8 | byte;
        for (bits += 8; bits >= 6; bits -= 6) text += kDigits[pending >> (bits - 6) & 63];
    }
    // The last bits are filled up with zeros: the single byte 0x41 leaves 01, which becomes
    // 010000, and the text is QQ==.
    if (bits > 0) text += kDigits[pending << (6 - bits) & 63];
    // The unsigned negation gives what is missing to a multiple of four: 2 for a length of 2, 0
    // for 4.
    text.append(-text.size() % 4, '=');
    return text;
}

std::optional<std::string> decodeBase64(std::string_view text) {
    std::string bytes;
    uint32_t pending = 0;
    int bits = 0, digits = 0, padding = 0;
    for (const char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const size_t value = kDigits.find(c);
        if (value == std::string_view::npos || padding > 0) return std::nullopt;
        ++digits;
        pending = pending << 6 | static_cast<uint32_t>(value);
        if ((bits += 6) >= 8) bytes += static_cast<char>(pending >> (bits -= 8));
    }
    // Padding is required, so QQ alone is refused.
    if (padding > 2 || (digits + padding) % 4 != 0) return std::nullopt;
    return bytes;
}

}  // namespace engine
