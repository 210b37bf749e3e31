// The command line of brasklin-sim. Parsing lives alone here because CLI11 is slow to compile.
#include <CLI/CLI.hpp>

#include "app/RunOptions.h"
#include "app/WindowSize.h"
#include "platform/services/Clock.h"

int main(int argc, char** argv) {
    app::RunOptions options;
    CLI::App cli{"Brasklin Sim: open cases, collect skins, trade and craft."};
    cli.add_flag("--headless", options.headless, "Run without a window or sound device (tests and tools)");
    cli.add_option("--data-dir", options.dataDir, "Folder for the save file and preferences");
    cli.add_option("--content-dir", options.contentDir, "Folder of the game's content (catalogue, languages)");
    cli.add_option("--seed", options.seed, "Seed of the random draws, for reproducible runs");
    cli.add_option("--frames", options.frames, "Run this many frames, then pause (saving) and exit")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--script", options.scriptPath, "Run the commands of this headless script file");
    cli.add_option("--screenshot", options.screenshotPath, "Write a PNG of the last drawn frame to this file");
    cli.add_option("--monkey", options.monkeyEvents,
                   "Headless: send this many random input events, checking the player's data after each")
        ->check(CLI::NonNegativeNumber);
    cli.add_flag("--check-content", options.checkContent, "Check the catalogue content and list every problem");
    cli.add_option("--window", options.windowSize, "Open the window at this size, e.g. 1920x1080 (at least 960x480)")
        ->check([](const std::string& value) {
            return app::ParseWindowSize(value) ? std::string() : "expects WIDTHxHEIGHT of at least 960x480";
        });
    cli.add_option("--promo-list", options.promoListAddress,
                   "Address of the promo-code list (http, https, or file:; default in content/settings.json)");
    cli.add_option("--clock", options.clock, "Start the wall clock at this UTC moment, e.g. 2027-01-04T12:00:00Z")
        ->check([](const std::string& value) {
            return platform::Clock::ParseIsoUtc(value) ? std::string() : "expects YYYY-MM-DDTHH:MM:SSZ";
        });
    cli.add_option("--export-art", options.exportArtDir,
                   "Write every generated picture and review sheets as PNG files to this folder");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == 0) return cli.exit(error);
        std::fprintf(stderr, "brasklin-sim: %s (see --help)\n", error.what());
        return 2;
    }
    return app::Run(options);
}
