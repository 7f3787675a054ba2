#pragma once

#include <optional>
#include <string>

namespace engine {

// Adds a folder to look for assets in, after those already known. A relative one lies in the asset folder.
void addSearchPath(const std::string& folder);
// Adds a folder whose files take the place of the assets of the same name.
void addOverridePath(const std::string& folder);

// The full path of an asset, or empty when there is none. An absolute name stands for itself.
std::string findFile(const std::string& name);
std::optional<std::string> readFile(const std::string& name);
// Throws DataError when the file cannot be read.
std::string readRequiredFile(const std::string& name);

// Reads a path as it stands; safe on any thread.
std::optional<std::string> readWholeFile(const std::string& path);

inline constexpr const char* kUnreadableFile = "the file is missing or cannot be read";

}  // namespace engine
