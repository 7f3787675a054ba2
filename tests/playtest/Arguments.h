#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct UsageError : std::runtime_error {
    using runtime_error::runtime_error;
};

// The words after a command's name. Each question takes its words away: ask for the options first, then for the
// positional words, and then call finish(). All of them throw UsageError.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : words(std::move(words)) {}

    bool flag(const std::string& name);
    std::optional<std::string> text(const std::string& name);
    int number(const std::string& name, int fallback, int least = 0);
    std::optional<std::string> nextText();
    std::optional<int> nextNumber();
    // Refuses whatever nobody asked for.
    void finish() const;

private:
    std::vector<std::string> words;
};
