#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

struct Options {
    bool help = false, verbose = false;
    engine::Size frame{576, 1024};
};

class UsageError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws UsageError for an argument that it does not understand.
Options parseOptions(const std::vector<std::string>& arguments);
std::string helpText();
