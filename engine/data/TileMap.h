#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/Value.h"

namespace engine {

struct TileLayer {
    int width = 0, height = 0;
    std::vector<uint32_t> tiles;  // row by row from the top, without flip bits
    Value properties;

    // The tile's global id; 0 where there is none, or outside the layer.
    int gidAt(int column, int row) const;
};

// Reads one tile layer of a TMX map. Throws DataError when the file or the layer is missing or damaged.
TileLayer readTileLayer(const std::string& file, const std::string& layerName);

}  // namespace engine
