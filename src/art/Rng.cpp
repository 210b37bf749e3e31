/*
 * Each draw advances a 64-bit counter by an odd constant and scrambles the result, so one call to
 * Next costs one step.
 */
#include "art/Rng.h"

namespace art {

uint64_t Rng::Next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float Rng::Uniform(float low, float high) {
    // The top 24 bits fit a float exactly, so unit stays below 1.
    const float unit = static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24);
    return low + (high - low) * unit;
}

int Rng::Int(int low, int high) {
    // Returning here draws nothing, leaving the sequence where it was.
    if (high <= low) return low;
    return low + static_cast<int>(Next() % static_cast<uint64_t>(high - low));
}

}  // namespace art
