/*
 * Writes each host call down as text that a test can compare, and answers true only to
 * checkInternet, while `online` is set.
 */
#include "tests/support/Fakes.h"

#include <sstream>

bool RecordingHost::call(const engine::HostCall& call) {
    std::ostringstream text;
    text << call.method << '(' << std::boolalpha;
    for (const auto& argument : call.arguments) {
        if (&argument != &call.arguments.front()) text << ", ";
        std::visit([&](const auto& value) { text << value; }, argument);
    }
    calls.push_back(text.str() + ')');
    return call.method == "checkInternet" && online;
}
