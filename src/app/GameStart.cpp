#include "app/GameStart.h"

#include "app/CatalogueCheck.h"
#include "app/Identity.h"
#include "platform/core/Log.h"
#include "platform/services/Files.h"
#include "savetransfer/SaveTransfer.h"

namespace app {
namespace fs = std::filesystem;

GameStart::GameStart(const RunOptions& options) {
    refusal = CatalogueUnusable(options.contentDir);
    if (!refusal.empty()) return;
    const fs::path dataDir = options.dataDir.empty()
                                 ? platform::Files::DefaultDataDir(Identity().DataFolder(), platform::SystemEnvironment)
                                 : fs::path(options.dataDir);
    lock = std::make_unique<platform::DataFolderLock>(dataDir, Identity().lockFile);
    if (lock->InUse()) {
        refusal = lock->Problem();
        return;
    }
    // A folder that cannot even hold the lock cannot hold a save either; the game says so once it
    // runs, and the player may still play.
    if (!lock->Held()) {
        platform::Log::Warning(lock->Problem());
        return;
    }
    TidyDataFolder(dataDir);
}

void GameStart::TidyDataFolder(const fs::path& dataDir) const {
    platform::Files::RemoveLeftoverTemporaries(dataDir, std::chrono::seconds(0));
    // An export cut short lies beside the player's exports under its temporary name; the name
    // chosen for it then holds nothing, and the import list never offers the torn copy.
    platform::Files::RemoveLeftoverTemporaries(dataDir / SaveTransfer::ExportsFolderName, std::chrono::seconds(0));
    std::error_code error;
    if (!fs::is_regular_file(dataDir / LogName, error)) return;
    fs::rename(dataDir / LogName, dataDir / PreviousLogName, error);
    if (error) platform::Log::Warning("Cannot keep the previous log: " + error.message());
}

}  // namespace app
