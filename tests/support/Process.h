#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/TemporaryFolder.h"

// Polls in real time. It gives up only after far longer than the slowest machine needs.
bool eventually(const std::function<bool()>& condition);

// Another program, which does not outlive this object or this process.
class Process {
public:
    // An entry of `environment` is "NAME=value" to set a variable, or "NAME" to take it away.
    explicit Process(const std::vector<std::string>& command, const std::vector<std::string>& environment = {});
    Process(const Process&) = delete;
    ~Process();

    // Standard output and standard error so far.
    std::string output() const;
    // Whether the text has come since the last one that was found.
    bool printed(const std::string& text);
    // Waits for that, doing `meanwhile` between looks; false at once when the program has ended without it.
    bool waitFor(
        const std::string& text, const std::function<void()>& meanwhile = [] {});

    void signal(int number);
    bool hasEnded();
    // The exit code; 128 and the signal if one killed it; -1 if it does not end.
    int wait();
    double processorSeconds() const;

private:
    TemporaryFolder folder;
    pid_t id;
    size_t searched = 0;
    std::optional<int> exitCode;
};
