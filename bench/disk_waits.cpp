// The real game on a disk whose every sync takes 20 ms (a stand-in for the engine's disk: a slow
// card or a busy laptop disk), on the desktop's software GL, with a save of 10 000 entries: the
// longest frame of each thing that writes (a counted action, a purchase, an opening, the pause),
// each as a ratio to a steady frame of the same page measured in the same run (goal: within 3x).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

#include "catalogue/PlayerData.h"
#include "platform/image/SpriteRegistry.h"
#include "platform/scene3d/MeshRegistry.h"
#include "platform/services/DiskSync.h"
#include "platform/widgets/PointerInput.h"
#include "support/CatalogueSave.h"
#include "support/RunningGame.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using bench::RunningGame;

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

class SlowDisk : public platform::SystemDiskSync {
public:
    SlowDisk() { platform::DiskSync::Use(this); }
    ~SlowDisk() override { platform::DiskSync::Use(nullptr); }
    int SyncFile(int descriptor) override {
        Wait();
        return SystemDiskSync::SyncFile(descriptor);
    }
    int SyncData(int descriptor) override {
        Wait();
        return SystemDiskSync::SyncData(descriptor);
    }

private:
    static void Wait() { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }
};

struct SlowDiskGame {
    SlowDiskGame() : dataDir(fs::temp_directory_path() / "brasklin-bench-disk-waits") {
        fs::remove_all(dataDir);
        bench::WriteCatalogueSave(dataDir, 10000, 1e7);
        platform::SpriteRegistry::SetCurrent(&sprites);
        platform::MeshRegistry::SetCurrent(&meshes);
        game = std::make_unique<RunningGame>(dataDir);
    }
    ~SlowDiskGame() {
        game.reset();
        platform::SpriteRegistry::SetCurrent(nullptr);
        platform::MeshRegistry::SetCurrent(nullptr);
        fs::remove_all(dataDir);
    }

    double TimedFrame() {
        const auto start = Clock::now();
        game->Frame();
        return Milliseconds(Clock::now() - start);
    }
    void Settle() {
        for (int i = 0; i < 120; ++i) {
            const auto start = Clock::now();
            game->Frame();
            std::this_thread::sleep_until(start + std::chrono::milliseconds(16));
        }
    }
    double SteadyFrame() {
        std::vector<double> frames;
        for (int i = 0; i < 31; ++i) frames.push_back(TimedFrame());
        std::nth_element(frames.begin(), frames.begin() + 15, frames.end());
        return frames[15];
    }
    void Tap(const char* path) { game->scene.GetSystem<platform::PointerInput>()->TapObject(*game->scene.Find(path)); }
    // The longest frame from the one `act` runs in (its own time counted in it) over `frames` frames.
    double LongestFrame(const std::function<void()>& act, int frames) {
        const auto start = Clock::now();
        act();
        game->Frame();
        double longest = Milliseconds(Clock::now() - start);
        for (int i = 1; i < frames; ++i) longest = std::max(longest, TimedFrame());
        return longest;
    }

    fs::path dataDir;
    SlowDisk disk;
    platform::SpriteRegistry sprites;
    platform::MeshRegistry meshes;
    std::unique_ptr<RunningGame> game;
};

void Report(benchmark::State& state, const char* name, double longest, double steady) {
    state.counters[std::string(name) + "_ms"] = longest;
    state.counters[std::string(name) + "_vs_steady"] = longest / steady;
}

void WritesOnASlowDisk(benchmark::State& state) {
    for (auto _ : state) {
        SlowDiskGame slow;
        slow.Tap("Canvas/TabBar/Inventory");
        slow.Settle();
        const double inventory = slow.SteadyFrame();
        // Each sort is a counted preference.
        const double sort =
            std::max(slow.LongestFrame([&] { slow.Tap("Canvas/Pages/Inventory/Toolbar/SortPrice"); }, 10),
                     slow.LongestFrame([&] { slow.Tap("Canvas/Pages/Inventory/Toolbar/SortRarity"); }, 10));
        slow.Tap("Canvas/TabBar/Shop");
        slow.Tap("Canvas/Pages/Shop/Cases/Case0");
        slow.Settle();
        const double caseScreen = slow.SteadyFrame();
        slow.Tap("Canvas/CaseScreen/Buy");
        slow.Settle();
        const double purchase = slow.LongestFrame([&] { slow.Tap("Canvas/PurchasePanel/Box/Buy"); }, 20);
        slow.Settle();
        const double opening = slow.LongestFrame([&] { slow.Tap("Canvas/CaseScreen/Open"); }, 60 * 12);
        slow.Settle();
        const double settled = slow.SteadyFrame();
        const double pause = slow.LongestFrame(
            [&] {
                slow.game->scene.Pause(true);
                slow.game->services.prefs.Flush();
            },
            10);
        slow.game->scene.Pause(false);
        state.SetIterationTime(std::max({sort, purchase, opening, pause}) / 1000);
        state.counters["inventory_steady_ms"] = inventory;
        state.counters["case_screen_steady_ms"] = caseScreen;
        Report(state, "sort", sort, inventory);
        Report(state, "purchase", purchase, caseScreen);
        Report(state, "opening", opening, caseScreen);
        Report(state, "pause", pause, settled);
        // What was handed to the writers is on the disk before the folder goes.
        if (PlayerData::instance) PlayerData::instance->WaitForSaves();
    }
}

BENCHMARK(WritesOnASlowDisk)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
