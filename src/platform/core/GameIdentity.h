#pragma once
// Who the running game is to the system around it: the folder names of its data folder, the name
// its web requests give, its window's title, its lock and log names. The app fills it in; the engine names no game
// itself.
#include <filesystem>
#include <string>

namespace platform {

struct GameIdentity {
    std::string studioFolder;  // the data folder is $XDG_DATA_HOME/<studioFolder>/<gameFolder>
    std::string gameFolder;
    std::string userAgent;  // HTTP requests' User-Agent; curl's own when empty
    std::string windowTitle;
    std::string lockFile;  // the file in the data folder whose lock keeps a second copy out
    std::string logName;   // the debug log's name

    std::filesystem::path DataFolder() const { return std::filesystem::path(studioFolder) / gameFolder; }
};

}  // namespace platform
