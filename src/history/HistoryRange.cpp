#include "history/HistoryRange.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <system_error>

#include "platform/services/Files.h"

namespace history {

std::optional<uint64_t> HistoryFileSize(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    if (!std::filesystem::exists(status)) return 0;
    if (!std::filesystem::is_regular_file(status)) return std::nullopt;
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    return uint64_t(size);
}

HistoryRead ReadHistoryRange(const std::filesystem::path& path, uint64_t from, uint64_t to) {
    if (to <= from) return {};
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return {};
    const int descriptor = platform::Files::OpenRegularFile(path);
    if (descriptor < 0) {
        HistoryRead none;
        none.unreadable = true;
        return none;
    }
    HistoryLineReader reader;
    char buffer[16384];
    bool failed = false;
    for (uint64_t at = from; at < to;) {
        const size_t wanted = size_t(std::min<uint64_t>(sizeof buffer, to - at));
        const ssize_t got = ::pread(descriptor, buffer, wanted, off_t(at));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) failed = true;
        if (got <= 0) break;
        reader.Feed(std::string_view(buffer, size_t(got)));
        at += uint64_t(got);
    }
    ::close(descriptor);
    HistoryRead read = std::move(reader).Finish();
    read.unreadable = failed;
    return read;
}

}  // namespace history
