#pragma once

#include <string>
#include <variant>
#include <vector>

namespace engine {

// A static method of one of the host's Java classes.
struct HostCall {
    using Argument = std::variant<int, bool, std::string>;

    std::string className, method, signature;
    std::vector<Argument> arguments = {};
};

class Host {
public:
    virtual ~Host() = default;

    // Returns a boolean method's answer; false for a method that is void or missing.
    virtual bool call(const HostCall& call) = 0;
};

}  // namespace engine
