#pragma once

#include <cstdint>

namespace engine {

// The calendar's time. This base class reads the system's.
class WallClock {
public:
    virtual ~WallClock() = default;

    virtual int64_t milliseconds() const;  // since 1970
    int64_t seconds() const { return milliseconds() / 1000; }
};

}  // namespace engine
