/*
 * Finds assets by trying the search folders in order and reads them whole. The first folder with a
 * regular file of that name wins, so override paths go to the front and the latest of them comes
 * first.
 */
#include "engine/data/Files.h"

#include <deque>
#include <filesystem>
#include <fstream>

#include "engine/base/Lifetime.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct SearchPaths {
    std::deque<std::string> folders{""};
};

std::deque<std::string>& searchPaths() {
    static SearchPaths* instance = nullptr;
    return lazyInstance(instance)->folders;
}

}  // namespace

void addSearchPath(const std::string& folder) { searchPaths().push_back(folder); }

void addOverridePath(const std::string& folder) { searchPaths().push_front(folder); }

std::string findFile(const std::string& name) {
    for (const std::string& folder : searchPaths()) {
        // An absolute folder or name replaces what stands before it in the join.
        const fs::path path = fs::path(platform().assetFolder) / folder / name;
        // With an error code, the check reports an inaccessible path as not found instead of
        // throwing.
        std::error_code ignored;
        if (fs::is_regular_file(path, ignored)) return path;
    }
    return "";
}

std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    // The file was opened at its end, so the position is its size.
    if (!file || file.tellg() < 0) return std::nullopt;
    std::string bytes(static_cast<size_t>(file.tellg()), '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::optional<std::string> readFile(const std::string& name) { return readWholeFile(findFile(name)); }

std::string readRequiredFile(const std::string& name) {
    std::optional<std::string> bytes = readFile(name);
    if (!bytes) throw DataError(name, kUnreadableFile);
    return std::move(*bytes);
}

}  // namespace engine
