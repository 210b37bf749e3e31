#include "history/HistoryReader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "history/HistoryLine.h"
#include "platform/services/Files.h"

namespace history {

void HistoryLineReader::Feed(std::string_view bytes) {
    while (!bytes.empty()) {
        const size_t end = bytes.find('\n');
        const std::string_view piece = bytes.substr(0, end);
        if (!overlong) {
            if (line.size() + piece.size() > MaxLineBytes) {
                overlong = true;
                line.clear();
                line.shrink_to_fit();
            } else {
                line.append(piece);
            }
        }
        if (end == std::string_view::npos) {
            fed += bytes.size();
            return;
        }
        EndLine();
        fed += end + 1;
        wholeLineBytes = fed;
        bytes.remove_prefix(end + 1);
    }
}

void HistoryLineReader::EndLine() {
    if (overlong) {
        ++read.skipped;
    } else if (line.find_first_not_of(" \t\r") != std::string::npos) {
        if (std::optional<HistoryRecord> record = ParseLine(line)) {
            if (sink)
                sink(*record);
            else
                read.records.push_back(std::move(*record));
        } else
            ++read.skipped;
    }
    line.clear();
    overlong = false;
}

HistoryRead HistoryLineReader::Finish() && {
    EndLine();
    return std::move(read);
}

HistoryRead ReadHistoryText(std::string_view text) {
    HistoryLineReader reader;
    reader.Feed(text);
    return std::move(reader).Finish();
}

HistoryRead ReadHistoryFile(const std::filesystem::path& path) {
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
    for (;;) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) failed = true;
        if (got <= 0) break;
        reader.Feed(std::string_view(buffer, size_t(got)));
    }
    ::close(descriptor);
    HistoryRead read = std::move(reader).Finish();
    read.unreadable = failed;
    return read;
}

}  // namespace history
