#pragma once

#include <string>

#include "engine/data/Store.h"

// What another launch finds in the file, as a text such as "gold=3 life=2", each value cut to its first six letters.
inline std::string foundIn(const std::string& file) {
    const engine::Store store(file);
    std::string found;
    for (const auto& [key, value] : store.all()) found += (found.empty() ? "" : " ") + key + "=" + value.substr(0, 6);
    return found;
}
