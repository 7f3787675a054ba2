/*
 * Starts a program in a temporary folder, with its output going to a file there, and follows it by
 * polling that file and the exit status. hasEnded() is the one place that reaps the child;
 * signal(), wait() and waitFor() all go through it, so the exit code is kept once and no signal
 * goes to an id that was reaped.
 */
#include "tests/support/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/data/Files.h"

using namespace std::chrono_literals;

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 180s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

Process::Process(const std::vector<std::string>& command, const std::vector<std::string>& environment) {
    // env(1) makes the changes, since little may be done between fork and exec.
    std::vector<const char*> words{"env"};
    for (const std::string& entry : environment) {
        // env takes its options before the assignments, so -u goes in right after the first word:
        // {"A=1", "B"} gives env -u B A=1.
        if (entry.find('=') == std::string::npos)
            words.insert(words.begin() + 1, {"-u", entry.c_str()});
        else
            words.push_back(entry.c_str());
    }
    for (const std::string& word : command) words.push_back(word.c_str());
    words.push_back(nullptr);

    const int log = open((folder.path + "output").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    id = fork();
    if (id == 0) {
        // The kernel kills the child when the thread that forked it ends, and an ordinary exec
        // keeps this setting.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        if (chdir(folder.path.c_str()) == 0) execvp(words.front(), const_cast<char**>(words.data()));
        _exit(127);
    }
    close(log);
    if (id < 0) throw std::runtime_error("cannot start " + command.front());
}

Process::~Process() {
    signal(SIGKILL);
    wait();
}

std::string Process::output() const { return engine::readWholeFile(folder.path + "output").value_or(""); }

bool Process::printed(const std::string& text) {
    // The search goes on from the end of the last match, so a text printed once is found once.
    const size_t at = output().find(text, searched);
    if (at != std::string::npos) searched = at + text.size();
    return at != std::string::npos;
}

bool Process::waitFor(const std::string& text, const std::function<void()>& meanwhile) {
    bool found = false;
    eventually([&] {
        // The end is looked at before the output, so what the program printed last is still found.
        const bool ended = hasEnded();
        found = printed(text);
        if (!found && !ended) meanwhile();
        return found || ended;
    });
    return found;
}

void Process::signal(int number) {
    if (!hasEnded()) kill(id, number);
}

bool Process::hasEnded() {
    int status = 0;
    if (!exitCode && waitpid(id, &status, WNOHANG) == id) {
        // A death by SIGKILL, signal 9, gives 137.
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return exitCode.has_value();
}

int Process::wait() {
    return eventually([this] { return hasEnded(); }) ? *exitCode : -1;
}

double Process::processorSeconds() const {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(id, &clock) != 0 || clock_gettime(clock, &used) != 0)
        throw std::runtime_error("the program has ended");
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}
