/*
 * Makes a new folder under the system's temporary path, writes files into it, and removes it with
 * all its contents when the object goes.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class TemporaryFolder {
public:
    TemporaryFolder() : path(std::filesystem::temp_directory_path() / "vossary-XXXXXX") {
        // mkdtemp() replaces the six X in place, so the slash can only come after it.
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
        path += '/';
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(path); }

    // Returns the file's full path.
    std::string write(const std::string& name, const std::string& content) const {
        std::filesystem::create_directories(std::filesystem::path(path + name).parent_path());
        std::ofstream(path + name, std::ios::binary) << content;
        return path + name;
    }

    std::string path;  // ends in a slash
};
