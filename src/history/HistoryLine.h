#pragma once
// The history file's line format: one record as one line of compact JSON (no newline inside), and
// the strict reading of one line back, which refuses anything that is not a whole, sane record.
#include <optional>
#include <string>
#include <string_view>

#include "history/HistoryRecord.h"

namespace history {

// Longer lines are not records this game wrote; the reader skips them without parsing.
inline constexpr size_t MaxLineBytes = 64 * 1024;

// The record's JSON, without the trailing newline.
std::string FormatLine(const HistoryRecord& record);
// None for a line that is not one whole record: not JSON, nested too deeply, a member missing or
// of the wrong type, an amount that is not a finite number, a rarity out of range.
std::optional<HistoryRecord> ParseLine(std::string_view line);

}  // namespace history
