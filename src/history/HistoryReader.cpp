#include "history/HistoryReader.h"

#include <limits>

#include "history/HistoryLine.h"
#include "history/HistoryRange.h"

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
    return ReadHistoryRange(path, 0, std::numeric_limits<uint64_t>::max());
}

}  // namespace history
