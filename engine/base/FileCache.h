#pragma once

#include <map>
#include <string>

#include "engine/base/Lifetime.h"

namespace engine {

// The T for `key`, made from the arguments when first asked for and kept until the game ends.
template <class T, class... Arguments>
const T& cached(const std::string& key, const Arguments&... arguments) {
    static std::map<std::string, T>* all = nullptr;
    return lazyInstance(all)->try_emplace(key, arguments...).first->second;
}

}  // namespace engine
