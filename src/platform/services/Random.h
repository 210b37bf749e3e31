#pragma once
// Integer draws for the game's rules. A seed gives the same draws with any standard library
// (our own mapping over mt19937_64); tests can queue the exact values the next draws return.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace platform {

class Random {
public:
    Random();  // seeded from the system's entropy source
    explicit Random(uint64_t seed);

    void Seed(uint64_t seed);

    // A draw in [a, b). An empty range (b <= a) returns a and is not a draw: it neither
    // advances the generator nor uses up a scripted value.
    int Range(int a, int b);

    // The next draws return these values in order, after any still queued. A queued value
    // outside the range of the draw that takes it throws std::logic_error.
    void Script(std::vector<int> draws);
    size_t ScriptedLeft() const { return script.size(); }

private:
    uint64_t Below(uint64_t bound);

    std::mt19937_64 engine;
    std::deque<int> script;
};

}  // namespace platform
