#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/platform/Transport.h"

namespace engine {

// Fetches one address after another on a thread of its own, which starts with the first real address.
class HttpClient {
public:
    using Completion = std::function<void(HttpClient*, const HttpResponse*)>;

    // `done` runs on the main thread, in a later step. An empty address asks nobody and has no response.
    void get(const std::string& url, const std::string& tag, Completion done);
    bool isIdle() const { return completions.empty(); }

    void deliverOne();

private:
    struct Request {
        std::string url, tag;
    };
    void work(const std::stop_token& stop, Transport& transport);

    struct Awaited {
        Completion done;
        bool wasSent;
    };
    std::deque<Awaited> completions;  // the main thread's alone

    std::mutex mutex;
    std::condition_variable_any requestsChanged;
    std::deque<Request> requests;
    std::deque<HttpResponse> responses;
    std::jthread worker;  // last, so that it has ended before the rest goes
};

HttpClient& httpClient();
// Breaks off every request; no completion runs after this. The next httpClient() is a new one.
void closeHttpClient();

}  // namespace engine
