#include "platform/services/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder, const std::string& fileName) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path file = folder / fileName;
    const int opened = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (opened < 0) {
        problem = "cannot open " + file.string() + ": " + std::strerror(errno);
        return;
    }
    if (::flock(opened, LOCK_EX | LOCK_NB) != 0) {
        const int code = errno;
        ::close(opened);
        inUse = code == EWOULDBLOCK;
        problem = inUse ? "the data folder " + folder.string() + " is in use by another copy of the game"
                        : "cannot lock " + file.string() + ": " + std::strerror(code);
        return;
    }
    descriptor = opened;
}

DataFolderLock::~DataFolderLock() {
    if (descriptor >= 0) ::close(descriptor);
}

}  // namespace platform
