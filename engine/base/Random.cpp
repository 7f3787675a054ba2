/*
 * Steps a 64-bit state by a fixed amount and scrambles a copy of it, so equal seeds give equal
 * runs.
 */
#include "engine/base/Random.h"

#include <random>

namespace engine {

uint64_t Random::next() {
    uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

// A float holds 24 bits exactly, so the largest result stays below 1.
float Random::unit() { return static_cast<float>(next() >> 40) / (1 << 24); }

float Random::between(float low, float high) {
    const float drawn = low + (high - low) * unit();
    return drawn == high ? low : drawn;  // rounding can reach the open end
}

int Random::among(int first, int last) {
    if (last <= first) return first;
    // Counted in 64 bits, as the full range of int has more values than an int can count.
    return static_cast<int>(first + static_cast<int64_t>(next() % (int64_t{last} - first + 1)));
}

Random& sharedRandom() {
    static Random generator{std::random_device{}()};
    return generator;
}

}  // namespace engine
