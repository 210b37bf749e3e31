#pragma once
// An exclusive lock on the data folder for as long as one copy of the game runs on it, so that a
// second copy cannot overwrite the first one's saves. The lock is an flock() on a small file in
// the folder: the kernel drops it when the process ends, however it ends.
#include <filesystem>
#include <string>

namespace platform {

class DataFolderLock {
public:
    // Creates the folder if needed and tries the lock once, without waiting, on the file of this
    // name in it (the game's own: GameIdentity::lockFile).
    DataFolderLock(const std::filesystem::path& folder, const std::string& fileName);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool Held() const { return descriptor >= 0; }
    // Another process holds the lock: the folder is in use.
    bool InUse() const { return inUse; }
    // Why the lock is not held; empty when it is.
    const std::string& Problem() const { return problem; }

private:
    int descriptor = -1;
    bool inUse = false;
    std::string problem;
};

}  // namespace platform
