// The desktop game's peak resident set on software GL (SDL's offscreen driver, Mesa llvmpipe) with a
// save of 10 000 entries, over a script that visits every screen and then idles a minute
// (bench/scripts/visit_every_screen.script). Goal: within 400 MB. The game runs as its own process,
// as a player starts it, so the figure is the kernel's high-water mark of that process.
//   bench_desktop_memory
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/CatalogueSave.h"

namespace {

namespace fs = std::filesystem;

struct ChildRun {
    bool ok = false;
    double peakMegabytes = 0;
    double seconds = 0;
};

ChildRun RunGame(const fs::path& dataDir, const fs::path& script) {
    std::vector<std::string> arguments{
        BRASKLIN_GAME_BINARY,  "--data-dir", dataDir.string(), "--script", script.string(), "--seed", "1", "--clock",
        "2027-01-04T12:00:00Z"};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) return {};
    if (child == 0) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return {};
    ChildRun run;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return run;
}

void BM_PeakAfterEveryScreen(benchmark::State& state) {
    const fs::path dataDir = fs::temp_directory_path() / "brasklin-bench-desktop-memory";
    const fs::path script = fs::path(BRASKLIN_BENCH_DIR) / "scripts" / "visit_every_screen.script";
    for (auto _ : state) {
        fs::remove_all(dataDir);
        bench::WriteCatalogueSave(dataDir, static_cast<int>(state.range(0)));
        const ChildRun run = RunGame(dataDir, script);
        if (!run.ok) state.SkipWithError("the game's run failed");
        state.counters["peak_MB"] = run.peakMegabytes;
        state.counters["run_s"] = run.seconds;
    }
    fs::remove_all(dataDir);
}
BENCHMARK(BM_PeakAfterEveryScreen)->Arg(10000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
