/*
 * Finds one named layer in a map's XML and turns its tile data into a flat list of global ids.
 * readTileLayer checks the layer's size first, because the expected number of tiles also sets how
 * many bytes may be unpacked. The helpers mostly do not report damage themselves: they return a
 * short or empty list, and the comparison of counts near the end turns that into a DataError.
 */
#include "engine/data/TileMap.h"

#include <zlib.h>

#include <algorithm>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/data/Base64.h"
#include "engine/data/Xml.h"

namespace engine {
namespace {

constexpr uint32_t kFlipBits = 0xf0000000;
// Holds a layer to 4096 * 4096 * 4 = 67,108,864 bytes, which bounds the allocations and fits
// zlib's counters.
constexpr int kMaxSide = 4096;

// Takes zlib and gzip alike; empty when the data is damaged or is not `size` bytes.
std::string inflateExactly(std::string packed, size_t size) {
    constexpr int kDetectHeader = 32;
    std::string bytes(size, '\0');
    z_stream stream{};
    if (inflateInit2(&stream, MAX_WBITS + kDetectHeader) != Z_OK) return "";
    stream.next_in = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_out = static_cast<uInt>(size);
    // The buffer has exactly the expected size, so longer data never reaches Z_STREAM_END and
    // shorter data leaves avail_out above 0.
    const bool whole = inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.avail_out == 0;
    inflateEnd(&stream);
    return whole ? bytes : "";
}

std::vector<uint32_t> readBase64(const std::string& file, pugi::xml_node data, size_t count) {
    std::string bytes = decodeBase64(data.text().get()).value_or("");
    const std::string compression = data.attribute("compression").value();
    if (compression == "zlib" || compression == "gzip") {
        bytes = inflateExactly(std::move(bytes), count * 4);
    } else if (!compression.empty()) {
        throw DataError(file, "the compression \"" + compression + "\" is not supported");
    }
    std::vector<uint32_t> tiles(bytes.size() / 4);
    // Ids are put together as little-endian whatever the host: the bytes 01 02 00 00 give 1 + 2 *
    // 256 = 513.
    for (size_t i = 0; i < tiles.size() * 4; ++i) tiles[i / 4] |= uint32_t{static_cast<uint8_t>(bytes[i])} << i % 4 * 8;
    return tiles;
}

std::vector<uint32_t> readTiles(const std::string& file, pugi::xml_node data, size_t count) {
    const std::string encoding = data.attribute("encoding").value();
    if (encoding == "base64") return readBase64(file, data, count);
    std::vector<uint32_t> tiles;
    if (encoding == "csv") {
        std::string text = data.text().get();
        std::ranges::replace(text, ',', ' ');
        std::istringstream numbers(text);
        // Stops at the first text that is no 32-bit number, which leaves the list short.
        for (uint32_t gid; numbers >> gid;) tiles.push_back(gid);
    } else {
        for (pugi::xml_node tile : data.children("tile")) tiles.push_back(tile.attribute("gid").as_uint());
    }
    return tiles;
}

Value readProperties(pugi::xml_node layer) {
    Value::Dictionary properties;
    for (pugi::xml_node property : layer.child("properties").children("property")) {
        // The text inside the element stands in for a missing value attribute; a repeated name
        // keeps its last value.
        properties[property.attribute("name").value()] =
            Value(std::string(property.attribute("value").as_string(property.text().get())));
    }
    return Value(std::move(properties));
}

}  // namespace

int TileLayer::gidAt(int column, int row) const {
    const bool inside = column >= 0 && column < width && row >= 0 && row < height;
    return inside ? static_cast<int>(tiles[row * width + column]) : 0;
}

TileLayer readTileLayer(const std::string& file, const std::string& layerName) {
    const pugi::xml_document document = readXml(file);
    // Searches depth first, so a layer inside a group is found too, and the first of two with the
    // same name wins.
    const pugi::xml_node element = document.child("map").find_node([&](pugi::xml_node node) {
        return std::string_view(node.name()) == "layer" && node.attribute("name").value() == layerName;
    });
    const std::string layerText = "layer \"" + layerName + "\"";
    if (!element) throw DataError(file, "it has no " + layerText);

    TileLayer layer{
        element.attribute("width").as_int(), element.attribute("height").as_int(), {}, readProperties(element)};
    if (layer.width < 1 || layer.height < 1 || layer.width > kMaxSide || layer.height > kMaxSide) {
        throw DataError(file, "the size of its " + layerText + " is out of range");
    }
    const size_t count = static_cast<size_t>(layer.width) * layer.height;
    layer.tiles = readTiles(file, element.child("data"), count);
    if (layer.tiles.size() != count) {
        throw DataError(file, format("its %s should hold %zu tiles, but %zu can be read", layerText.c_str(), count,
                                     layer.tiles.size()));
    }
    // 0x80000005 becomes 5. What is left is below 2^28, so gidAt can cast it to int without a
    // change of sign.
    for (uint32_t& gid : layer.tiles) gid &= ~kFlipBits;
    return layer;
}

}  // namespace engine
