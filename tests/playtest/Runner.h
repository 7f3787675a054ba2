#pragma once

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "tests/playtest/Arguments.h"

// Runs jobs on all cores. A process holds one game, so each job gets a process of its own; a crash or an endless loop
// then costs that job alone, and its result does not depend on which jobs ran before it.
class Runner {
public:
    struct Job {
        std::string name;  // says how to replay it; printed when it fails
        std::function<std::string()> work;
    };

    // Takes "--jobs N". A job may use `patience` seconds of processor time.
    explicit Runner(Arguments& arguments, int patience = 300);

    // What each job returned, in their order. One that threw, crashed or hung gives nothing and is reported on stderr.
    std::vector<std::optional<std::string>> run(const std::vector<Job>& jobs);
    bool anyFailed() const { return failed; }

private:
    int cores, patience;
    bool failed = false;
};

// For a job whose result is a plain record.
template <class Record>
requires std::is_trivially_copyable_v<Record> std::string pack(const Record& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

template <class Record>
requires std::is_trivially_copyable_v<Record> Record unpack(const std::string& bytes) {
    Record record;
    std::memcpy(&record, bytes.data(), sizeof record);
    return record;
}
