#pragma once
// Where the game's content (catalogue, languages, settings) is: chosen once at start, then handed to
// everything that reads content. No build or source path is compiled in: an unpacked or a build
// tree's program has content/ beside it (the build links it there), an installed one has it in its
// prefix, found relative to the program.
#include <filesystem>
#include <string>
#include <vector>

namespace app {

struct ContentFolder {
    std::filesystem::path found;  // empty: none of the places tried holds one
    std::vector<std::filesystem::path> tried;

    // One line for the player naming every place tried; empty when one was found.
    std::string Problem() const;
};

// The folder asked for on the command line when one is; else the first folder among content/ beside
// the program and the installed content relative to it (installedFromProgram, e.g.
// ../share/games/brasklin-sim/content). Never throws.
ContentFolder FindContentFolder(const std::string& asked, const std::filesystem::path& programFolder,
                                const std::filesystem::path& installedFromProgram);

// The same for this program, from where its executable lies.
ContentFolder FindContentFolder(const std::string& asked);

}  // namespace app
