#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace engine {

using SheetKey = std::array<uint32_t, 4>;

// Returns the picture file inside an enciphered sheet. Throws DataError for a wrong key or a damaged sheet.
std::string decipherSheet(const std::string& name, const std::string& bytes, const SheetKey& key);

}  // namespace engine
