#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A real HTTP server on a free port of this machine. An unknown path is answered with 404.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    std::string host() const { return "127.0.0.1:" + std::to_string(port); }
    std::string url(const std::string& path) const { return "http://" + host() + path; }

    void serve(const std::string& path, const std::string& body, int status = 200);
    void redirect(const std::string& path, const std::string& location);
    // Takes the request and never answers.
    void stall(const std::string& path) { setReply(path, ""); }
    // The paths asked for since the last call.
    std::vector<std::string> takeRequests();

private:
    void setReply(const std::string& path, const std::string& reply);
    void answer(int connection);

    int listener, port = 0;
    std::mutex mutex;
    std::map<std::string, std::string> replies;
    std::vector<std::string> requests;
    std::vector<int> stalled;
    std::thread thread;
};
