#pragma once
// Stands in for the engine's disk while it lives: every sync is counted with the thread it ran
// on, and may be made to take a while, as a slow disk's does. Tests check with it which thread
// waits for the disk; header-only, for the test programs that link the engine's services.
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "platform/services/DiskSync.h"

namespace testsupport {

class WatchedDisk : public platform::SystemDiskSync {
public:
    explicit WatchedDisk(std::chrono::milliseconds delay = {}) : delay(delay) { platform::DiskSync::Use(this); }
    ~WatchedDisk() override { platform::DiskSync::Use(nullptr); }
    WatchedDisk(const WatchedDisk&) = delete;
    WatchedDisk& operator=(const WatchedDisk&) = delete;

    int SyncFile(int descriptor) override {
        Note();
        return SystemDiskSync::SyncFile(descriptor);
    }
    int SyncData(int descriptor) override {
        Note();
        return SystemDiskSync::SyncData(descriptor);
    }

    int SyncsOn(std::thread::id thread) const {
        std::lock_guard lock(mutex);
        const auto found = syncs.find(thread);
        return found == syncs.end() ? 0 : found->second;
    }
    int AllSyncs() const {
        std::lock_guard lock(mutex);
        int total = 0;
        for (const auto& [thread, count] : syncs) total += count;
        return total;
    }

private:
    void Note() {
        {
            std::lock_guard lock(mutex);
            ++syncs[std::this_thread::get_id()];
        }
        if (delay.count() > 0) std::this_thread::sleep_for(delay);
    }

    std::chrono::milliseconds delay;
    mutable std::mutex mutex;
    std::map<std::thread::id, int> syncs;
};

}  // namespace testsupport
