#include "platform/services/SpacedFileWriter.h"

#include <utility>

#include "platform/services/Files.h"

namespace platform {

SpacedFileWriter::SpacedFileWriter(std::filesystem::path path, Clock::duration spacing)
    : path(std::move(path)), spacing(spacing), thread([this] { Run(); }) {}

SpacedFileWriter::~SpacedFileWriter() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    thread.join();
}

void SpacedFileWriter::Submit(std::string bytes) {
    {
        std::lock_guard lock(mutex);
        waiting = std::move(bytes);
    }
    wake.notify_one();
}

void SpacedFileWriter::WriteSoon() {
    {
        std::lock_guard lock(mutex);
        soon = waiting.has_value();
    }
    wake.notify_one();
}

void SpacedFileWriter::WaitIdle() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return !waiting && !writing; });
}

void SpacedFileWriter::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || waiting; });
        if (!waiting) return;
        wake.wait_until(lock, lastWrite + spacing, [this] { return stopping || soon; });
        soon = false;
        std::string bytes = std::move(*waiting);
        waiting.reset();
        writing = true;
        lock.unlock();
        // A failure is logged by the write itself; the next change tries again.
        Files::WriteFileAtomically(path, bytes);
        lock.lock();
        writing = false;
        lastWrite = Clock::now();
        if (!waiting) idle.notify_all();
    }
}

}  // namespace platform
