#pragma once
// The drop history's one writer: each record goes out as one line, one write, synced, on a thread
// of its own, in the order the records were given, so the game never waits for the disk for its
// history. Work that must see every line given before it (reading the tally) runs on the same
// thread, after them. How the appends went is kept for the main thread to read.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>

#include "history/HistoryFile.h"
#include "platform/services/SerialWorker.h"

namespace history {

struct AppendStatus {
    uint64_t written = 0;        // lines appended since the writer started
    uint64_t failed = 0;         // lines that could not be appended
    uint64_t failureSpells = 0;  // runs of failed lines, each begun after a written one or none
    bool lastFailed = false;
    std::string failure;  // why the latest failed append failed; empty while none has
};

class HistoryWriter {
public:
    explicit HistoryWriter(std::filesystem::path path) : file(std::move(path)) {}

    void Append(HistoryRecord record);
    // Runs `job` on the writer's thread once every line given before it is written.
    void AfterWrites(std::function<void()> job);
    // Returns once every line given before the call is written.
    void WaitIdle() { worker.WaitIdle(); }
    AppendStatus Status() const;
    const std::filesystem::path& Path() const { return file.Path(); }

private:
    HistoryFile file;  // used on the writer's thread only
    mutable std::mutex statusMutex;
    AppendStatus status;
    // Last: destroyed first, so lines still waiting are written while the file is there.
    platform::SerialWorker worker;
};

}  // namespace history
