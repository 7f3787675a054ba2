#pragma once

#include <stdexcept>
#include <string>

namespace engine {

enum class LogLevel { Diagnostic, Warning };

[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

// A line for developers.
[[gnu::format(printf, 1, 2)]] void logLine(const char* pattern, ...);
// Something went wrong that the game survives.
[[gnu::format(printf, 1, 2)]] void logWarning(const char* pattern, ...);

// A file that the game cannot run without is missing or damaged. Only the host catches this, to report it and end.
class DataError : public std::runtime_error {
public:
    DataError(const std::string& file, const std::string& reason) : std::runtime_error(file + ": " + reason) {}
};

}  // namespace engine
