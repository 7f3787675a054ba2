/*
 * Takes a command's words apart by erasing each one from the list as it is read, so that finish()
 * finds only what no question claimed. Numbers go through parseNumber(), which turns bad text into
 * a UsageError.
 */
#include "tests/playtest/Arguments.h"

#include <algorithm>
#include <charconv>

namespace {

int parseNumber(const std::string& word, int least) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // A string's data ends in a zero, so *end is nonzero when something follows the digits, as in
    // 12x. Overflow shows in error.
    if (error != std::errc{} || *end || value < least) {
        throw UsageError("expected a whole number from " + std::to_string(least) + " up, not " + word);
    }
    return value;
}

}  // namespace

bool Arguments::flag(const std::string& name) { return std::erase(words, name) > 0; }

std::optional<std::string> Arguments::text(const std::string& name) {
    const auto found = std::ranges::find(words, name);
    if (found == words.end()) return {};
    if (found + 1 == words.end()) throw UsageError(name + " needs a value");
    std::string value = found[1];
    // Only the first occurrence goes; a repeated option stays behind for finish() to refuse.
    words.erase(found, found + 2);
    return value;
}

int Arguments::number(const std::string& name, int fallback, int least) {
    const auto word = text(name);
    return word ? parseNumber(*word, least) : fallback;
}

std::optional<std::string> Arguments::nextText() {
    if (words.empty() || words.front().starts_with("--")) return {};
    std::string word = words.front();
    words.erase(words.begin());
    return word;
}

std::optional<int> Arguments::nextNumber() {
    const auto word = nextText();
    return word ? std::optional(parseNumber(*word, 0)) : std::nullopt;
}

void Arguments::finish() const {
    if (!words.empty()) throw UsageError("unexpected " + words.front());
}
