#pragma once
// The seeded generator the painters draw their choices from (where a splat goes, how a stroke
// bends): the same seed always gives the same sequence.
#include <cstdint>

namespace art {

class Rng {
public:
    explicit Rng(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint64_t Next();
    float Uniform(float low = 0, float high = 1);  // in [low, high)
    int Int(int low, int high);                    // in [low, high); low when empty
    bool Chance(float probability) { return Uniform() < probability; }

private:
    uint64_t state;
};

}  // namespace art
