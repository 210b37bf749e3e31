#include "platform/services/AppendFile.h"

#include "platform/services/DiskSync.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

bool Fail(std::string* failure, const std::string& step) {
    if (failure) *failure = step + ": " + std::strerror(errno);
    return false;
}

bool EndsTorn(int descriptor, off_t size) {
    if (size <= 0) return false;
    char last = '\n';
    return ::pread(descriptor, &last, 1, size - 1) == 1 && last != '\n';
}

}  // namespace

bool AppendLine(const std::filesystem::path& path, std::string_view line, std::string* failure, AppendSync sync) {
    const int descriptor = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (descriptor < 0) return Fail(failure, "open");
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(descriptor);
        errno = EINVAL;
        return Fail(failure, "not a regular file");
    }
    // Read-write so the last byte can be checked through the same descriptor.
    const bool torn = EndsTorn(descriptor, info.st_size);
    std::string bytes;
    bytes.reserve(line.size() + 2);
    if (torn) bytes += '\n';
    bytes.append(line);
    bytes += '\n';
    // One write for the whole line: a kill lands before it, after it, or (rarely) cuts it short,
    // and a short line is only ever the last one.
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            const int saved = errno;
            ::close(descriptor);
            errno = saved;
            return Fail(failure, "write");
        }
        done += size_t(wrote);
    }
    if (sync == AppendSync::Data && DiskSync::Current().SyncData(descriptor) != 0) {
        const int saved = errno;
        ::close(descriptor);
        errno = saved;
        return Fail(failure, "sync");
    }
    if (::close(descriptor) != 0) return Fail(failure, "close");
    return true;
}

}  // namespace platform
