#include "platform/services/SerialWorker.h"

#include <utility>

namespace platform {

SerialWorker::SerialWorker() : thread([this] { Run(); }) {}

SerialWorker::~SerialWorker() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    thread.join();
}

void SerialWorker::Post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
    }
    wake.notify_one();
}

void SerialWorker::WaitIdle() {
    std::unique_lock lock(mutex);
    drained.wait(lock, [this] { return jobs.empty() && !running; });
}

bool SerialWorker::Idle() const {
    std::lock_guard lock(mutex);
    return jobs.empty() && !running;
}

void SerialWorker::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !jobs.empty(); });
        if (jobs.empty()) return;
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        running = true;
        lock.unlock();
        job();
        lock.lock();
        running = false;
        if (jobs.empty()) drained.notify_all();
    }
}

}  // namespace platform
