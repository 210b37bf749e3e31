// The real game on a disk whose every sync takes 20 ms (a stand-in for the engine's disk: a slow
// card or a busy laptop disk), on the desktop's software GL, with a save of 10 000 entries: the
// longest frame of each thing that writes (a counted action, a purchase, an opening, the pause),
// each as a ratio to a steady frame of the same page measured in the same run (goal: within 3x).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "catalogue/PlayerData.h"
#include "platform/services/DiskSync.h"
#include "support/CatalogueSave.h"
#include "support/FolderGame.h"

namespace {

namespace fs = std::filesystem;
using bench::FolderGame;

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

void Report(benchmark::State& state, const char* name, double longest, double steady) {
    state.counters[std::string(name) + "_ms"] = longest;
    state.counters[std::string(name) + "_vs_steady"] = longest / steady;
}

void WritesOnASlowDisk(benchmark::State& state) {
    for (auto _ : state) {
        SlowDisk disk;
        FolderGame slow(fs::temp_directory_path() / "brasklin-bench-disk-waits",
                        [](const fs::path& folder) { bench::WriteCatalogueSave(folder, 10000, 1e7); });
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
