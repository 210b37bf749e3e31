#pragma once
// What the command line asked for, handed from main() to the runner.
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct RunOptions {
    bool headless = false;
    std::string dataDir;     // empty: the XDG default
    std::string contentDir;  // empty: Run() finds it (FindContentFolder); the runners get it found
    std::optional<uint64_t> seed;
    std::optional<int64_t> frames;
    std::string scriptPath;
    std::string screenshotPath;
    bool checkContent = false;
    std::string exportArtDir;             // non-empty: write every catalogue picture as PNG there, then exit
    std::optional<int64_t> monkeyEvents;  // headless: this many random input events after the script
    std::string windowSize;               // "WIDTHxHEIGHT"; empty: 1440x720
    std::string promoListAddress;         // empty: the address in content/settings.json
    // "2027-01-04T12:00:00Z": the wall clock reads this at start and moves on with game time, so a
    // run's dates (promo windows, history times) are the same on any day; empty: the system clock.
    std::string clock;
};

// The most frames and monkey events a command line may ask for: a day and more of play at 60
// frames a second, and small enough that no count overflows.
inline constexpr int64_t MaxCount = 100'000'000;

// Why these options cannot be used together, in one line for the command line; empty when they can.
std::string ConflictingOptions(const RunOptions& options);

// Runs the game as the options say; returns the process exit code: 2 for options that do not go
// together, 1 when the content folder or the game's start fails.
int Run(const RunOptions& options);

}  // namespace app
