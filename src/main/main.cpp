// The command line of brasklin-sim. Parsing lives alone here because CLI11 is slow to compile.
#include <CLI/CLI.hpp>

#include <charconv>

#include "app/Identity.h"
#include "app/RunOptions.h"
#include "app/WindowSize.h"
#include "platform/services/Clock.h"

namespace {

std::string CountRange() { return "0 to " + std::to_string(app::MaxCount); }

// A count from 0 to app::MaxCount, refused in one short line that names the range.
std::string CountProblem(const std::string& text) {
    int64_t count = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error == std::errc() && end == text.data() + text.size() && count >= 0 && count <= app::MaxCount) return {};
    return "expects a whole number from " + CountRange();
}

}  // namespace

int main(int argc, char** argv) {
    app::RunOptions options;
    CLI::App cli{"Brasklin Sim: open cases, collect skins, trade and craft."};
    cli.set_version_flag("--version", std::string("brasklin-sim ") + app::Version(), "Print the version and exit");
    cli.add_flag("--headless", options.headless, "Run without a window or sound device (tests and tools)");
    cli.add_option("--data-dir", options.dataDir,
                   "Folder for the save file, preferences and log (default: $XDG_DATA_HOME/Quillmont/BrasklinSim)")
        ->type_name("DIR");
    cli.add_option("--content-dir", options.contentDir,
                   "Folder of the game's content (default: content/ beside the program, else "
                   "../share/games/brasklin-sim/content from it)")
        ->type_name("DIR");
    cli.add_option("--seed", options.seed, "Seed of the random draws, for reproducible runs")->type_name("N");
    cli.add_option("--frames", options.frames,
                   "Run this many frames (" + CountRange() + "), then pause (saving) and exit")
        ->type_name("N")
        ->check(CountProblem);
    cli.add_option("--script", options.scriptPath, "Run the commands of this script file, headless or in the window")
        ->type_name("FILE");
    cli.add_option("--screenshot", options.screenshotPath,
                   "Desktop only: write a PNG of the last drawn frame to this file")
        ->type_name("FILE");
    cli.add_option("--monkey", options.monkeyEvents,
                   "Headless only: send this many random input events (" + CountRange() +
                       "), checking the player's data after each")
        ->type_name("N")
        ->check(CountProblem);
    cli.add_flag("--check-content", options.checkContent, "Check the catalogue content, list every problem and exit");
    cli.add_option("--window", options.windowSize,
                   "Desktop only: open the window at this size, e.g. 1920x1080 (at least 960x480)")
        ->type_name("WxH")
        ->check([](const std::string& value) {
            return app::ParseWindowSize(value) ? std::string() : "expects WIDTHxHEIGHT of at least 960x480";
        });
    cli.add_option("--promo-list", options.promoListAddress,
                   "Address of the promo-code list (http, https, or file:; default in content/settings.json)")
        ->type_name("ADDRESS");
    cli.add_option("--clock", options.clock, "Start the wall clock at this UTC moment, e.g. 2027-01-04T12:00:00Z")
        ->type_name("MOMENT")
        ->check([](const std::string& value) {
            return platform::Clock::ParseIsoUtc(value) ? std::string() : "expects YYYY-MM-DDTHH:MM:SSZ";
        });
    cli.add_option("--export-art", options.exportArtDir,
                   "Write every generated picture and review sheets as PNG files to this folder, and exit")
        ->type_name("DIR");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == 0) return cli.exit(error);
        std::fprintf(stderr, "brasklin-sim: %s (see --help)\n", error.what());
        return 2;
    }
    return app::Run(options);
}
