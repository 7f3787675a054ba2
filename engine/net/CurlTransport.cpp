/*
 * Fetches one address with libcurl, blocking the calling thread until the transfer ends or a stop
 * is requested. get() sets up the transfer, perform() drives it, and appendToBody() gathers the
 * body in the response as it arrives. The curl result and the HTTP status then decide together
 * whether the fetch succeeded.
 */
#include "engine/net/CurlTransport.h"

#include <curl/curl.h>

#include <memory>

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr int kLongestWaitMilliseconds = 1000;

// The size is checked as the body comes, since a server need not announce it or may lie.
size_t appendToBody(char* bytes, size_t, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than offered makes curl end the transfer with a write error. A body of
    // exactly kMaxBodyBytes still passes.
    if (body.size() + count > CurlTransport::kMaxBodyBytes) return 0;
    body.append(bytes, count);
    return count;
}

// curl's multi interface, as only its wait can be broken off from another thread.
CURLcode perform(CURL* transfer, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver{curl_multi_init(), curl_multi_cleanup};
    // Declared after the driver so that it goes first: its destructor waits for a running
    // callback, which therefore never wakes a driver that is gone.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(driver.get()); });
    curl_multi_add_handle(driver.get(), transfer);
    int count = 0;
    // A wakeup that comes between this check and the poll is not lost, as it makes the next poll
    // return at once.
    while (!stop.stop_requested() && curl_multi_perform(driver.get(), &count) == CURLM_OK && count > 0) {
        curl_multi_poll(driver.get(), nullptr, 0, kLongestWaitMilliseconds, nullptr);
    }
    const CURLMsg* outcome = curl_multi_info_read(driver.get(), &count);
    // A transfer that was broken off leaves no message and counts as aborted. The result is copied
    // here because the message does not outlive the handle's removal.
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(driver.get(), transfer);
    return result;
}

}  // namespace

CurlTransport::CurlTransport(std::chrono::milliseconds limit) : timeLimit(limit) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlTransport::~CurlTransport() { curl_global_cleanup(); }

HttpResponse CurlTransport::get(const std::string& url, std::stop_token stop) {
    HttpResponse response;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> owner{curl_easy_init(), curl_easy_cleanup};
    CURL* transfer = owner.get();
    curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, kMaxRedirects);
    // This limits the whole transfer, redirects included; to curl, 0 means no limit.
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);  // or a name server that is slow would hold up the game's end
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &response.body);

    const CURLcode result = perform(transfer, stop);
    long status = 0;
    curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // The status stays 0 when no server answered. 204 / 100 is 2 and succeeds; 404 / 100 is 4 and
    // fails, though curl itself reports no error, so the text below is chosen for it.
    response.succeeded = result == CURLE_OK && status / 100 == 2;
    if (!response.succeeded) {
        response.error = curl_easy_strerror(result == CURLE_OK ? CURLE_HTTP_RETURNED_ERROR : result);
    }
    return response;
}

}  // namespace engine
