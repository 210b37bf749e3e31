#pragma once
// The drop history file itself: appends one record a line as things happen and reads them all
// back. A failed append is logged once and the game goes on; the history is a convenience, never
// a reason to stop the player.
#include <filesystem>
#include <string>

#include "history/HistoryReader.h"
#include "history/HistoryRecord.h"

namespace history {

class HistoryFile {
public:
    static constexpr const char* FileName = "history.jsonl";

    explicit HistoryFile(std::filesystem::path path) : path(std::move(path)) {}

    bool Append(const HistoryRecord& record);
    // Why the last Append() failed; empty after one that succeeded.
    const std::string& LastFailure() const { return lastFailure; }
    HistoryRead Read() const { return ReadHistoryFile(path); }
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
    bool failureLogged = false;
    std::string lastFailure;
};

}  // namespace history
