/*
 * Formats printf patterns into strings and hands the log lines to the platform with their level.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "engine/platform/Platform.h"

namespace engine {
namespace {

std::string formatList(const char* pattern, va_list arguments) {
    va_list measured;
    // Measuring uses up a va_list, so it works on a copy and the real pass still has the original.
    va_copy(measured, arguments);
    // A failed measurement returns a negative number, which becomes an empty text.
    std::string text(std::max(std::vsnprintf(nullptr, 0, pattern, measured), 0), '\0');
    va_end(measured);
    // The extra byte is for the terminator, which lands on the string's own.
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

}  // namespace

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

void logLine(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    platform().log(LogLevel::Diagnostic, formatList(pattern, arguments));
    va_end(arguments);
}

void logWarning(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    platform().log(LogLevel::Warning, formatList(pattern, arguments));
    va_end(arguments);
}

}  // namespace engine
