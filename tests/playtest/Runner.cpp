/*
 * Forks a child for each job, up to `cores` at a time, and gets its result back through a file in
 * memory that both share. run starts and reaps the children in one loop. workAndExit is all that a
 * child does, and readAndClose and describeFailure turn its end into a result or a message.
 */
#include "tests/playtest/Runner.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <system_error>
#include <thread>

namespace {

constexpr int kThrew = 70;

int checked(int result, const char* call) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), call);
    return result;
}

// Leaves the result, or the text of what was thrown, in the file. Processor time, unlike the clock, does not run out
// because the machine is busy.
[[noreturn]] void workAndExit(const Runner::Job& job, int file, rlim_t patience) {
    // The soft limit sends SIGXCPU, which is reported as a hang; the hard one kills a second
    // later.
    const rlimit limit{patience, patience + 1};
    setrlimit(RLIMIT_CPU, &limit);
    std::string text;
    int status = EXIT_SUCCESS;
    try {
        text = job.work();
    } catch (const std::exception& error) {
        text = error.what();
        status = kThrew;
    }
    std::exit(write(file, text.data(), text.size()) == std::ssize(text) ? status : EXIT_FAILURE);
}

std::string readAndClose(int file) {
    // The child wrote through the same open file, whose position has moved, so the read below
    // names offset 0 itself.
    std::string text(lseek(file, 0, SEEK_END), '\0');
    checked(pread(file, text.data(), text.size(), 0), "pread");
    close(file);
    return text;
}

std::string describeFailure(int status, const std::string& text) {
    if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGXCPU ? "hangs in a loop" : strsignal(WTERMSIG(status));
    return WEXITSTATUS(status) == kThrew ? text : "exit status " + std::to_string(WEXITSTATUS(status));
}

}  // namespace

Runner::Runner(Arguments& arguments, int patience)
    : cores(arguments.number("--jobs", std::max(1u, std::thread::hardware_concurrency()), 1)), patience(patience) {}

std::vector<std::optional<std::string>> Runner::run(const std::vector<Job>& jobs) {
    struct Child {
        size_t job;
        int file;
    };
    std::map<pid_t, Child> children;
    std::vector<std::optional<std::string>> results(jobs.size());
    // Each pass starts a job or reaps one: three jobs on two cores go start, start, wait, start,
    // wait, wait.
    for (size_t next = 0; next < jobs.size() || !children.empty();) {
        if (next < jobs.size() && std::ssize(children) < cores) {
            const int file = checked(memfd_create("result", 0), "memfd_create");
            std::fflush(nullptr);  // or the child would print it again
            const pid_t child = checked(fork(), "fork");
            if (child == 0) workAndExit(jobs[next], file, patience);
            children[child] = {next++, file};
            continue;
        }
        int status = 0;
        // Children end in any order, and the pid leads back to the job's index. The process must
        // have no other children, or wait could return a pid that is not in the map.
        const auto [job, file] = children.extract(checked(wait(&status), "wait")).mapped();
        std::string text = readAndClose(file);
        if (status == 0) {
            results[job] = std::move(text);
        } else {
            failed = true;
            std::fprintf(stderr, "%s: %s\n", jobs[job].name.c_str(), describeFailure(status, text).c_str());
        }
    }
    return results;
}
