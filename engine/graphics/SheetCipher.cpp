/*
 * Deciphers a sheet with XTEA in counter mode: keyStream() enciphers block numbers, and
 * decipherSheet() XORs the result over the body. The header is a mark of four bytes and the CRC-32
 * of the plain body. That checksum serves twice, as the nonce of the key stream and at the end as
 * the test of key and data.
 */
#include "engine/graphics/SheetCipher.h"

#include <zlib.h>

#include <bit>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "the words of a sheet are copied as they lie in memory");

constexpr size_t kHeaderSize = 8;
constexpr size_t kLanes = 16;  // blocks enciphered side by side, which the compiler turns into vector code

using KeyStream = std::array<uint32_t, 2 * kLanes>;

// XTEA of the blocks (firstBlock + i, nonce).
KeyStream keyStream(const SheetKey& key, uint32_t firstBlock, uint32_t nonce) {
    uint32_t a[kLanes], b[kLanes], sum = 0;
    for (uint32_t i = 0; i < kLanes; ++i) a[i] = firstBlock + i, b[i] = nonce;
    // Each turn does both halves of a block, which makes XTEA's 64 rounds. The two round keys
    // depend on `sum` and the key alone, so all lanes share them.
    for (int round = 0; round < 32; ++round) {
        const uint32_t first = sum + key[sum & 3];
        sum += 0x9e3779b9;
        const uint32_t second = sum + key[sum >> 11 & 3];
        for (size_t i = 0; i < kLanes; ++i) {
            a[i] += ((b[i] << 4 ^ b[i] >> 5) + b[i]) ^ first;
            b[i] += ((a[i] << 4 ^ a[i] >> 5) + a[i]) ^ second;
        }
    }
    KeyStream stream;
    for (size_t i = 0; i < kLanes; ++i) stream[2 * i] = a[i], stream[2 * i + 1] = b[i];
    return stream;
}

}  // namespace

std::string decipherSheet(const std::string& name, const std::string& bytes, const SheetKey& key) {
    if (bytes.size() < kHeaderSize || !bytes.starts_with("VSZ1"))
        throw DataError(name, "it is not an enciphered sheet");
    uint32_t checksum;
    std::memcpy(&checksum, bytes.data() + 4, sizeof checksum);

    std::string plain = bytes.substr(kHeaderSize);
    const size_t length = plain.size();
    // Pads to whole key streams of 128 bytes; the unsigned negation wraps, so a length of 300
    // gains 84 and becomes 384, while 256 gains nothing.
    plain.resize(length + -length % sizeof(KeyStream));
    for (size_t at = 0; at < plain.size(); at += sizeof(KeyStream)) {
        KeyStream words;
        std::memcpy(words.data(), &plain[at], sizeof words);
        // A block has 8 bytes, so the second pass, at 128, goes on with block 16, just after the
        // first pass's 0 to 15.
        const KeyStream stream = keyStream(key, static_cast<uint32_t>(at / 8), checksum);
        for (size_t i = 0; i < words.size(); ++i) words[i] ^= stream[i];
        std::memcpy(&plain[at], words.data(), sizeof words);
    }
    // The padding must go first, as the checksum covers the real bytes alone.
    plain.resize(length);
    if (crc32_z(0, reinterpret_cast<const Bytef*>(plain.data()), length) != checksum) {
        throw DataError(name, "the sheet key is wrong or the sheet is damaged");
    }
    return plain;
}

}  // namespace engine
