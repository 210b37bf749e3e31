#pragma once
// The game's two folders: the persistent data folder (created on first use) and the read-only
// resources folder; whole-file reads, and the atomic write every saved file goes through.
#include "platform/services/Environment.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Files {
public:
    // dataDir: the --data-dir value; without one the game's folder (GameIdentity::DataFolder) in
    // the XDG data folder is used.
    Files(std::optional<std::filesystem::path> dataDir, std::filesystem::path resourcesDir,
          const std::filesystem::path& gameFolder = {}, const EnvironmentLookup& environment = SystemEnvironment);

    // $XDG_DATA_HOME/<gameFolder>, else $HOME/.local/share/<gameFolder>.
    static std::filesystem::path DefaultDataDir(const std::filesystem::path& gameFolder,
                                                const EnvironmentLookup& environment);

    // Created on first use, when leftovers of interrupted writes are cleared from it.
    const std::filesystem::path& DataDir() const;
    std::filesystem::path DataPath(const std::string& name) const { return DataDir() / name; }
    const std::filesystem::path& ResourcesDir() const { return resourcesDir; }

    // A file below the resources folder; none for a missing file or a path that would leave
    // the folder (absolute, or with a ".." part), since names may come from saved data.
    std::optional<std::string> ReadResource(const std::string& relativePath) const;

    // None for anything that is not a regular file (a folder, a FIFO, a device), without blocking.
    static std::optional<std::string> ReadFile(const std::filesystem::path& path);
    // A read-only descriptor of a regular file, or -1 (errno EINVAL when it is something else).
    static int OpenRegularFile(const std::filesystem::path& path);

    // Writes a temporary file in the same folder, syncs it and renames it over `path`, so the
    // target holds either the old or the new bytes whatever happens. False (and a warning in
    // the log) on failure, with the temporary file removed and the old file untouched; `failure`,
    // if given, then says which step failed and why.
    static bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                    std::string* failure = nullptr);
    // As WriteFileAtomically, but never over an existing file: the bytes get the name `path`, or
    // "<path>-2", "<path>-3"... when that is taken, through a hard link that fails rather than
    // replace anything. The name given, or empty on failure (with `failure` saying why).
    static std::filesystem::path WriteNewFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                                        std::string* failure = nullptr);
    // A crash between writing and renaming leaves the temporary file behind ("<name>.tmp-XXXXXX").
    // Removes those in `folder` last changed longer ago than `olderThan`: a newer one may belong to
    // another running copy of the game mid-write. Returns how many went.
    static int RemoveLeftoverTemporaries(const std::filesystem::path& folder, std::chrono::seconds olderThan);
    // True for a name shaped like WriteFileAtomically's temporaries: never a file the game means.
    static bool IsTemporaryName(std::string_view name);
    static constexpr std::chrono::seconds LeftoverAge{600};

    // Runs once the temporary file is complete, just before the rename; tests use it to
    // simulate a crash at the worst moment. An empty function removes it.
    static void SetBeforeRenameHook(std::function<void(const std::filesystem::path& temporary)> hook);

private:
    std::filesystem::path dataDir;
    std::filesystem::path resourcesDir;
    mutable bool dataDirReady = false;
};

}  // namespace platform
