#pragma once

#include <cstdint>

namespace engine {

// A small generator that gives the same numbers on every machine.
class Random {
public:
    explicit Random(uint64_t seed = 0) : state(seed) {}

    uint64_t next();
    float unit();                          // in [0, 1)
    float between(float low, float high);  // in [low, high)
    int among(int first, int last);        // both included

private:
    uint64_t state;
};

// The generator that the game shares. Assign to it to replay a run.
Random& sharedRandom();
inline float randomUnit() { return sharedRandom().unit(); }

}  // namespace engine
