#pragma once
// The main() of the benchmarks that draw: their goals are for the software renderer the tests use,
// so they run on SDL's offscreen and dummy drivers unless the environment names others.
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace bench {

inline int RunOnSoftwareRenderer(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
