#pragma once
// Reading part of the history file: the records that lie between two byte offsets, for a tally
// that already covers everything before the first. The offsets are taken at line ends (the file
// only ever grows by whole lines), so the part holds whole records.
#include <cstdint>
#include <filesystem>
#include <optional>

#include "history/HistoryReader.h"

namespace history {

// The file's length in bytes; 0 when it does not exist, none when it is no regular file.
std::optional<uint64_t> HistoryFileSize(const std::filesystem::path& path);

// The records in bytes [from, to) of the file; past its end reads what there is. Unreadable as
// ReadHistoryFile says (which reads the whole range).
HistoryRead ReadHistoryRange(const std::filesystem::path& path, uint64_t from, uint64_t to);

}  // namespace history
