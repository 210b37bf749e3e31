#pragma once
// The save file's writer: the save is handed over as its JSON text, a snapshot the main thread
// takes in a few milliseconds, and is turned into the file's text and written atomically (with its
// syncs) on a thread of its own, one save after another in the order given. How the writes went is
// kept for the main thread to collect.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>

#include "catalogue/SaveFile.h"
#include "platform/services/SerialWorker.h"

struct SaveOutcome {
    uint64_t finished = 0;  // saves written or failed since the writer started
    uint64_t failed = 0;
    std::string failure;  // why the latest save failed; empty when it did not
};

class SaveWriter {
public:
    explicit SaveWriter(std::filesystem::path path) : file(std::move(path)) {}

    const std::filesystem::path& Path() const { return file.Path(); }
    // Reads the file once every save given so far is written.
    LoadResult Load();
    void Write(std::string json);
    // Returns once every save given before the call is written.
    void WaitIdle() { worker.WaitIdle(); }
    SaveOutcome Outcome() const;

private:
    SaveFile file;  // on the writer's thread while a save is being written
    mutable std::mutex outcomeMutex;
    SaveOutcome outcome;
    // Last: destroyed first, so a save still waiting is written while the file is there.
    platform::SerialWorker worker;
};
