// The overview's 3D stage in the real game on the desktop's software GL (Mesa llvmpipe on SDL's
// offscreen driver, its own threads drawing): a frame while the model turns, for the model with
// the most triangles (gloves) and a StatTrack rifle with stickers and a charm. Reported: the frame's
// wall time, its main-thread CPU time, and the main-thread CPU the stage costs (the same frames with
// the model set hidden, subtracted), and the frame without the model. Goals: the stage at most 2 ms of main-thread CPU,
// the frame in 16.7 ms.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "overview/ItemOverview.h"
#include "platform/core/GameObject.h"
#include "platform/image/SpriteRegistry.h"
#include "platform/scene3d/MeshRegistry.h"
#include "support/OffscreenMain.h"
#include "support/RunningGame.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Timing {
    double wallMs = 0;
    double cpuMs = 0;
};

// One frame at the desktop's pace: run and drawn, then the rest of its 16 ms waited out.
Timing PacedFrame(bench::RunningGame& game) {
    const auto start = Clock::now();
    const double cpu = ThreadCpuMilliseconds();
    game.Frame();
    const Timing took{std::chrono::duration<double, std::milli>(Clock::now() - start).count(),
                      ThreadCpuMilliseconds() - cpu};
    std::this_thread::sleep_until(start + std::chrono::milliseconds(16));
    return took;
}

// Medians over a run of paced frames.
Timing SteadyFrames(bench::RunningGame& game) {
    std::vector<double> walls, cpus;
    for (int i = 0; i < 41; ++i) {
        const Timing frame = PacedFrame(game);
        walls.push_back(frame.wallMs);
        cpus.push_back(frame.cpuMs);
    }
    std::nth_element(walls.begin(), walls.begin() + 20, walls.end());
    std::nth_element(cpus.begin(), cpus.begin() + 20, cpus.end());
    return {walls[20], cpus[20]};
}

void Settle(bench::RunningGame& game) {
    const auto until = Clock::now() + std::chrono::milliseconds(1500);
    while (Clock::now() < until) PacedFrame(game);
}

struct Shown {
    const char* name;
    bool dressed;
};
constexpr Shown shown[] = {{"Gloves \"Willow Thread\"", false}, {"AKR \"Willow Facet\"", true}};

void TurningModel(benchmark::State& state) {
    const Shown& item = shown[state.range(0)];
    const fs::path dataDir = fs::temp_directory_path() / "brasklin-bench-overview-stage";
    fs::remove_all(dataDir);
    platform::SpriteRegistry sprites;
    platform::MeshRegistry meshes;
    platform::SpriteRegistry::SetCurrent(&sprites);
    platform::MeshRegistry::SetCurrent(&meshes);
    {
        bench::RunningGame game(dataDir);
        game.Frame();
        ItemInfo::Info info;
        info.name = item.name;
        if (item.dressed) {
            info.stickers = {"8/7", "", "8/7", ""};
            info.charm = {"10/7"};
            info.stattrack = true;
        }
        ItemOverview::instance->SetInventoryFlag(item.dressed);
        ItemOverview::instance->OpenOverview(info, 123);
        Settle(game);
        Timing with, without;
        for (auto _ : state) {
            ItemOverview::instance->models->SetActive(true);
            with = SteadyFrames(game);
            ItemOverview::instance->models->SetActive(false);
            without = SteadyFrames(game);
            state.SetIterationTime(with.wallMs / 1000);
        }
        state.counters["frame_ms"] = with.wallMs;
        state.counters["main_cpu_ms"] = with.cpuMs;
        state.counters["stage_cpu_ms"] = with.cpuMs - without.cpuMs;
        state.counters["frame_without_model_ms"] = without.wallMs;
    }
    platform::SpriteRegistry::SetCurrent(nullptr);
    platform::MeshRegistry::SetCurrent(nullptr);
    fs::remove_all(dataDir);
}

}  // namespace

BENCHMARK(TurningModel)
    ->ArgName("item")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

int main(int argc, char** argv) { return bench::RunOnSoftwareRenderer(argc, argv); }
