#include "platform/services/Random.h"

#include <stdexcept>
#include <string>

namespace platform {

Random::Random() {
    std::random_device device;
    Seed((uint64_t(device()) << 32) | device());
}

Random::Random(uint64_t seed) { Seed(seed); }

void Random::Seed(uint64_t seed) { engine.seed(seed); }

int Random::Range(int a, int b) {
    if (b <= a) return a;
    if (!script.empty()) {
        const int value = script.front();
        script.pop_front();
        if (value < a || value >= b)
            throw std::logic_error("Scripted draw " + std::to_string(value) + " is outside [" + std::to_string(a) +
                                   ", " + std::to_string(b) + ")");
        return value;
    }
    const auto span = uint64_t(int64_t(b) - int64_t(a));
    return int(int64_t(a) + int64_t(Below(span)));
}

void Random::Script(std::vector<int> draws) { script.insert(script.end(), draws.begin(), draws.end()); }

// The bound must not be 0, which Range ensures. For a bound of 10 the threshold is 6, so outputs 0
// to 5 are drawn again.
uint64_t Random::Below(uint64_t bound) {
    // The lowest (2^64 mod bound) outputs would make some results likelier than others.
    const uint64_t threshold = (0 - bound) % bound;
    for (;;) {
        const uint64_t value = engine();
        if (value >= threshold) return value % bound;
    }
}

}  // namespace platform
