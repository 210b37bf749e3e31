#pragma once
// Writes a small file that changes often (the preferences) on a thread of its own, atomically, and
// no more often than once a spacing: each change replaces the bytes waiting, so a burst of changes
// costs one write. The caller never waits for the disk; a write is asked for at once at the pause,
// and what is waiting is written before the writer goes.
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace platform {

class SpacedFileWriter {
public:
    using Clock = std::chrono::steady_clock;

    SpacedFileWriter(std::filesystem::path path, Clock::duration spacing);
    ~SpacedFileWriter();
    SpacedFileWriter(const SpacedFileWriter&) = delete;
    SpacedFileWriter& operator=(const SpacedFileWriter&) = delete;

    // The file's next contents, replacing any not yet written.
    void Submit(std::string bytes);
    // What is waiting goes without waiting out the spacing.
    void WriteSoon();
    // Returns once nothing is waiting or being written.
    void WaitIdle();

private:
    void Run();

    std::filesystem::path path;
    Clock::duration spacing;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::optional<std::string> waiting;
    bool writing = false;
    bool soon = false;
    bool stopping = false;
    Clock::time_point lastWrite{};
    std::thread thread;
};

}  // namespace platform
