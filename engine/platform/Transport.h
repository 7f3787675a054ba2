#pragma once

#include <stop_token>
#include <string>

namespace engine {

struct HttpResponse {
    bool succeeded = false;  // the whole body arrived, with a status of 2xx
    int status = 0;          // 0 when no server answered
    std::string body = "", error = "";
    std::string tag = "";  // the request's
};

// Carries out HTTP requests.
class Transport {
public:
    virtual ~Transport() = default;

    // Runs on the HTTP client's thread, and gives up at once when told to stop.
    virtual HttpResponse get(const std::string& url, std::stop_token stop) = 0;
};

}  // namespace engine
