#pragma once

#include <chrono>

#include "engine/platform/Transport.h"

namespace engine {

// Fetches http and https addresses and no others, wherever a redirect points.
class CurlTransport : public Transport {
public:
    static constexpr size_t kMaxBodyBytes = 8 << 20;

    explicit CurlTransport(std::chrono::milliseconds limit = std::chrono::seconds(30));
    ~CurlTransport() override;

    HttpResponse get(const std::string& url, std::stop_token stop) override;

private:
    std::chrono::milliseconds timeLimit;
};

}  // namespace engine
