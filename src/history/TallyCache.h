#pragma once
// The tally kept beside the history (history.tally), so the statistics page reads only the lines
// written since: the tally of the history's first `covered` bytes, with fingerprints of the bytes
// at both ends of that stretch, so a history cut, replaced or rewritten under it is noticed, and a
// checksum, so a damaged cache is noticed. The cache is only a shortcut: whenever it is missing,
// damaged or does not match, the tally is rebuilt from the history, the one source of truth.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "history/HistoryTally.h"

namespace history {

inline constexpr const char* TallyCacheName = "history.tally";

struct TallyCache {
    uint64_t covered = 0;    // history bytes tallied, always up to the end of a line
    uint64_t headPrint = 0;  // fingerprint of the first bytes of that stretch
    uint64_t edgePrint = 0;  // fingerprint of its last bytes
    int skipped = 0;         // lines in it that were no record
    HistoryTally tally;
    bool operator==(const TallyCache&) const = default;
};

std::string FormatTallyCache(const TallyCache& cache);
// None for anything but a whole cache of this format with a matching checksum.
std::optional<TallyCache> ParseTallyCache(std::string_view text);

struct TallyRead {
    HistoryTally tally;
    int skipped = 0;          // non-empty lines that were no record
    bool unreadable = false;  // the history exists but is no regular file, or reading failed
    bool rebuilt = false;     // the cache was missing, damaged or did not match
    uint64_t readBytes = 0;   // history bytes read this time
};

// The whole history's tally: the cache's, then every line after what it covers (everything when
// the cache cannot be used), and the cache brought up to date. Reads the disk at length: for the
// history's writer thread, never the main one.
TallyRead ReadTally(const std::filesystem::path& historyPath, const std::filesystem::path& cachePath);

}  // namespace history
