/*
 * Passes requests from the main thread to one worker and brings the responses back in the order of
 * asking. get() queues a completion and a request, work() sends the requests one by one, and
 * deliverOne(), which the stage polls, pairs the oldest response with the oldest completion.
 * Nothing but order links the two, so both queues must keep it. The mutex guards the requests and
 * responses.
 */
#include "engine/net/HttpClient.h"

#include "engine/base/Lifetime.h"
#include "engine/net/CurlTransport.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

// The poll is added once and captures this slot, which stays while clients come and go inside it.
struct ClientSlot {
    ClientSlot() {
        stage().addPoll([this] {
            if (client) client->deliverOne();
        });
    }

    std::optional<HttpClient> client;
};

ClientSlot* slot = nullptr;

Transport& transport() {
    if (!platform().transport) platform().transport = std::make_unique<CurlTransport>();
    return *platform().transport;
}

}  // namespace

void HttpClient::get(const std::string& url, const std::string& tag, Completion done) {
    // An empty address still takes its place in the line: asked for between two real ones, it
    // completes between them, without using up a response.
    completions.push_back({std::move(done), !url.empty()});
    if (url.empty()) return;
    if (!worker.joinable()) {
        worker = std::jthread([this, &carrier = transport()](const std::stop_token& stop) { work(stop, carrier); });
    }
    const std::lock_guard lock(mutex);
    requests.push_back({url, tag});
    requestsChanged.notify_one();
}

void HttpClient::work(const std::stop_token& stop, Transport& transport) {
    std::unique_lock lock(mutex);
    // On a stop the wait still returns true if requests are queued, hence the second check.
    while (requestsChanged.wait(lock, stop, [this] { return !requests.empty(); }) && !stop.stop_requested()) {
        const Request request = std::move(requests.front());
        requests.pop_front();
        // Unlocked during the transfer, so that the main thread can queue and deliver meanwhile.
        lock.unlock();
        HttpResponse response = transport.get(request.url, stop);
        response.tag = request.tag;
        lock.lock();
        responses.push_back(std::move(response));
    }
}

void HttpClient::deliverOne() {
    if (completions.empty()) return;
    std::optional<HttpResponse> response;
    if (completions.front().wasSent) {
        const std::lock_guard lock(mutex);
        if (responses.empty()) return;
        response = std::move(responses.front());
        responses.pop_front();
    }
    // The completion may close this client, so nothing of it is touched afterwards.
    const Completion done = std::move(completions.front().done);
    completions.pop_front();
    // The response lives on this stack, so the pointer is good only until `done` returns.
    done(this, response ? &*response : nullptr);
}

HttpClient& httpClient() {
    std::optional<HttpClient>& client = lazyInstance(slot)->client;
    return client ? *client : client.emplace();
}

void closeHttpClient() {
    // The worker's destructor requests a stop and joins, so this waits until the transport has
    // returned.
    if (slot) slot->client.reset();
}

}  // namespace engine
