// Hitches of the real game on the desktop's software GL (Mesa llvmpipe on SDL's offscreen driver),
// each as a ratio to a frame measured in the same run, so the figures hold on a slower machine too:
// - the first frame (run and drawn) with a save of 10 000 entries against a fresh save's first
//   frame (goal: within 2x), and against a steady frame of the same page (goal: within 3x);
// - the longest frame while a screen comes into view against a steady frame of that screen once
//   everything it shows is drawn (goal: within 3x): the shop right after start, a case screen
//   opened from the settled shop, an item's overview opened from the settled inventory, each
//   mini-game opened from its page, the market screen opened from the shop's trading section.
// Every iteration starts from an empty picture registry, as a new process does; loaded in the
// background, the registry keeps pictures within the window's byte budget, as the window does.
//   bench_frame_hitches --benchmark_filter=background:1   (the game as the window runs it)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/DesktopRunner.h"
#include "catalogue/CatalogueLoader.h"
#include "catalogue/SaveCodec.h"
#include "catalogue/SaveFile.h"
#include "market/StoreEngine.h"
#include "overview/ItemOverview.h"
#include "platform/image/SpriteRegistry.h"
#include "platform/scene3d/MeshRegistry.h"
#include "platform/widgets/PointerInput.h"
#include "support/CatalogueSave.h"
#include "support/OffscreenMain.h"
#include "support/RunningGame.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using bench::RunningGame;

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

// Figures reported as their mean over the iterations.
struct Averages {
    explicit Averages(benchmark::State& state) : state(state) {}
    void Add(const std::string& name, double value) {
        benchmark::Counter& counter = state.counters[name];
        counter.value += value;
        counter.flags = benchmark::Counter::kAvgIterations;
    }
    benchmark::State& state;
};

double TimedFrame(RunningGame& game) {
    const auto start = Clock::now();
    game.Frame();
    return Milliseconds(Clock::now() - start);
}

// Frames at the desktop's pace for a while, so pictures drawn ahead on workers are all in.
void Settle(RunningGame& game) {
    const auto until = Clock::now() + std::chrono::milliseconds(2000);
    while (Clock::now() < until) {
        const auto start = Clock::now();
        game.Frame();
        std::this_thread::sleep_until(start + std::chrono::milliseconds(16));
    }
}

double SteadyFrame(RunningGame& game) {
    std::vector<double> frames;
    for (int i = 0; i < 31; ++i) frames.push_back(TimedFrame(game));
    std::nth_element(frames.begin(), frames.begin() + 15, frames.end());
    return frames[15];
}

// The longest frame from the one the screen opens in (the opening itself counted in it, as a
// control's handler runs inside a frame) until it has settled.
double LongestFrameOpening(RunningGame& game, const std::function<void(RunningGame&)>& open, int frames) {
    const auto start = Clock::now();
    open(game);
    game.Frame();
    double longest = Milliseconds(Clock::now() - start);
    for (int i = 1; i < frames; ++i) longest = std::max(longest, TimedFrame(game));
    return longest;
}

// A game on its own data folder and empty registries, gone with the object.
struct FreshGame {
    FreshGame(const fs::path& folder, int entries, platform::AssetLoading loading) : dataDir(folder) {
        fs::remove_all(dataDir);
        if (entries > 0) bench::WriteCatalogueSave(dataDir, entries);
        platform::SpriteRegistry::SetCurrent(&sprites);
        platform::MeshRegistry::SetCurrent(&meshes);
        if (loading == platform::AssetLoading::InBackground)
            sprites.SetByteBudget(app::DesktopRunner::PictureBudgetBytes);
        const auto start = Clock::now();
        game = std::make_unique<RunningGame>(dataDir, loading);
        if (loading == platform::AssetLoading::InBackground)
            game->renderer.Textures().SetByteBudget(app::DesktopRunner::TextureBudgetBytes);
        startMilliseconds = Milliseconds(Clock::now() - start);
    }
    ~FreshGame() {
        game.reset();
        platform::SpriteRegistry::SetCurrent(nullptr);
        platform::MeshRegistry::SetCurrent(nullptr);
        fs::remove_all(dataDir);
    }
    FreshGame(const FreshGame&) = delete;
    FreshGame& operator=(const FreshGame&) = delete;

    fs::path dataDir;
    platform::SpriteRegistry sprites;
    platform::MeshRegistry meshes;
    std::unique_ptr<RunningGame> game;
    double startMilliseconds = 0;
};

struct FirstFrame {
    double start = 0;  // building and loading the scene
    double first = 0;  // the first frame, run and drawn
    double steady = 0;
};

FirstFrame MeasureFirstFrame(int entries, platform::AssetLoading loading) {
    FreshGame fresh(fs::temp_directory_path() / "brasklin-bench-hitches-first", entries, loading);
    FirstFrame measured;
    measured.start = fresh.startMilliseconds;
    measured.first = TimedFrame(*fresh.game);
    Settle(*fresh.game);
    measured.steady = SteadyFrame(*fresh.game);
    return measured;
}

platform::AssetLoading LoadingOf(const benchmark::State& state) {
    return state.range(0) ? platform::AssetLoading::InBackground : platform::AssetLoading::Immediate;
}

void FirstFrameOfALargeSave(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(1));
    Averages averages(state);
    for (auto _ : state) {
        const FirstFrame fresh = MeasureFirstFrame(0, LoadingOf(state));
        const FirstFrame large = MeasureFirstFrame(entries, LoadingOf(state));
        state.SetIterationTime(large.first / 1000);
        averages.Add("fresh_first_ms", fresh.first);
        averages.Add("large_first_ms", large.first);
        averages.Add("large_vs_fresh", large.first / fresh.first);
        averages.Add("fresh_start_ms", fresh.start);
        averages.Add("large_start_ms", large.start);
        averages.Add("large_steady_ms", large.steady);
        averages.Add("large_first_vs_steady", large.first / large.steady);
    }
}

void Tap(RunningGame& game, const char* path) {
    game.scene.GetSystem<platform::PointerInput>()->TapObject(*game.scene.Find(path));
}

void OpenShop(RunningGame& game) { Tap(game, "Canvas/TabBar/Shop"); }

// `before` brings the game to where the player opens the screen; `open` opens it.
void OpenScreen(benchmark::State& state, const std::function<void(RunningGame&)>& before,
                const std::function<void(RunningGame&)>& open) {
    Averages averages(state);
    for (auto _ : state) {
        FreshGame fresh(fs::temp_directory_path() / "brasklin-bench-hitches-open", 0, LoadingOf(state));
        RunningGame& game = *fresh.game;
        game.Frame();
        before(game);
        const double opening = LongestFrameOpening(game, open, 30);
        Settle(game);
        const double steady = SteadyFrame(game);
        state.SetIterationTime(opening / 1000);
        averages.Add("opening_ms", opening);
        averages.Add("steady_ms", steady);
        averages.Add("opening_vs_steady", opening / steady);
    }
}

void OpenShopRightAfterStart(benchmark::State& state) {
    OpenScreen(
        state, [](RunningGame&) {}, OpenShop);
}

void OpenCaseScreenFromTheShop(benchmark::State& state) {
    OpenScreen(
        state,
        [](RunningGame& game) {
            OpenShop(game);
            Settle(game);
        },
        [](RunningGame& game) { Tap(game, "Canvas/Pages/Shop/Cases/Case0"); });
}

ItemInfo::Info Rifle() {
    ItemInfo::Info rifle;
    rifle.name = "AKR \"Willow Facet\"";
    rifle.stickers = {"8/7", "", "8/7", ""};
    rifle.charm = {"10/7"};
    rifle.stattrack = true;
    return rifle;
}

void OpenOverviewFromTheInventory(benchmark::State& state) {
    OpenScreen(state, Settle, [](RunningGame&) {
        ItemOverview::instance->SetInventoryFlag(true);
        ItemOverview::instance->OpenOverview(Rifle(), 123);
    });
}

// The tiles of the mini-games page, by the benchmark's second argument.
constexpr const char* MiniGameTiles[] = {"Casino", "Clicker", "BombCode", "ShootingRange"};

void OpenMiniGame(benchmark::State& state) {
    const std::string tile = std::string("Canvas/Pages/MiniGames/Tiles/") + MiniGameTiles[state.range(1)];
    state.SetLabel(MiniGameTiles[state.range(1)]);
    OpenScreen(
        state,
        [](RunningGame& game) {
            Tap(game, "Canvas/TabBar/MiniGames");
            Settle(game);
        },
        [&tile](RunningGame& game) { Tap(game, tile.c_str()); });
}

void OpenMarketFromTheShop(benchmark::State& state) {
    OpenScreen(
        state,
        [](RunningGame& game) {
            OpenShop(game);
            Settle(game);
        },
        [](RunningGame&) {
            ItemInfo info;
            info.info = Rifle();
            StoreEngine::instance->OpenMarketFromTrading(info);
        });
}

}  // namespace

// The first argument: 1 loads art in the background, as the desktop window does; 0 makes each
// picture as it is first drawn, as every frame did before.
BENCHMARK(FirstFrameOfALargeSave)
    ->ArgsProduct({{0, 1}, {10000}})
    ->ArgNames({"background", "entries"})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK(OpenShopRightAfterStart)
    ->ArgName("background")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK(OpenCaseScreenFromTheShop)
    ->ArgName("background")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK(OpenOverviewFromTheInventory)
    ->ArgName("background")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

BENCHMARK(OpenMiniGame)
    ->ArgsProduct({{0, 1}, {0, 1, 2, 3}})
    ->ArgNames({"background", "game"})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK(OpenMarketFromTheShop)
    ->ArgName("background")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

int main(int argc, char** argv) { return bench::RunOnSoftwareRenderer(argc, argv); }
