#pragma once
// What the command line asked for, handed from main() to the runner.
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct RunOptions {
    bool headless = false;
    std::string dataDir;     // empty: the XDG default
    std::string contentDir;  // empty: the content folder beside the build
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

// Runs the game as the options say; returns the process exit code.
int Run(const RunOptions& options);

}  // namespace app
