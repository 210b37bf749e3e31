#pragma once
// What must hold before a game touches its data folder: a usable catalogue, and the folder to
// itself. Holds the folder's lock for as long as it lives, so a GameHost is built after it and
// goes before it. With the lock held, nothing else writes in the folder: leftovers of writes
// that a crash interrupted (in the folder and in its exports) are cleared at once, and the last run's log is kept
// beside the new one.
#include <filesystem>
#include <memory>
#include <string>

#include "app/RunOptions.h"
#include "platform/services/DataFolderLock.h"

namespace app {

class GameStart {
public:
    static constexpr const char* LogName = "brasklin-sim.log";
    static constexpr const char* PreviousLogName = "brasklin-sim.previous.log";

    explicit GameStart(const RunOptions& options);

    // Why this game must not start (one line for the player); empty when it may.
    const std::string& Refusal() const { return refusal; }

private:
    void TidyDataFolder(const std::filesystem::path& dataDir) const;

    std::unique_ptr<platform::DataFolderLock> lock;
    std::string refusal;
};

}  // namespace app
