#pragma once
// The real game on a data folder of its own, prepared by the caller, with empty picture
// registries as a new process has; and the frame timings the benchmarks take of it.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "RunningGame.h"
#include "platform/image/SpriteRegistry.h"
#include "platform/scene3d/MeshRegistry.h"
#include "platform/widgets/PointerInput.h"

namespace bench {

using Clock = std::chrono::steady_clock;

inline double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

struct FolderGame {
    // `prepare` fills the empty folder before the game starts; the folder goes with the object.
    FolderGame(std::filesystem::path folder, const std::function<void(const std::filesystem::path&)>& prepare)
        : dataDir(std::move(folder)) {
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        prepare(dataDir);
        platform::SpriteRegistry::SetCurrent(&sprites);
        platform::MeshRegistry::SetCurrent(&meshes);
        game = std::make_unique<RunningGame>(dataDir);
    }
    ~FolderGame() {
        game.reset();
        platform::SpriteRegistry::SetCurrent(nullptr);
        platform::MeshRegistry::SetCurrent(nullptr);
        std::filesystem::remove_all(dataDir);
    }
    FolderGame(const FolderGame&) = delete;
    FolderGame& operator=(const FolderGame&) = delete;

    double TimedFrame() {
        const auto start = Clock::now();
        game->Frame();
        return Milliseconds(Clock::now() - start);
    }
    // Frames at the desktop's pace, so pictures drawn ahead and work on other threads are in.
    void Settle(int frames = 120) {
        for (int i = 0; i < frames; ++i) {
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

    std::filesystem::path dataDir;
    platform::SpriteRegistry sprites;
    platform::MeshRegistry meshes;
    std::unique_ptr<RunningGame> game;
};

}  // namespace bench
