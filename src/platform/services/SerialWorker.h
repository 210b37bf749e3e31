#pragma once
// One thread that runs the jobs given to it one after another, in the order they came: the disk
// work that must not hold a frame (a history line and its sync, a preferences file, the save)
// without ever reordering it. Jobs still waiting when the worker is destroyed are run first.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

class SerialWorker {
public:
    SerialWorker();
    ~SerialWorker();
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    void Post(std::function<void()> job);
    // Returns once every job posted before the call has run.
    void WaitIdle();
    bool Idle() const;

private:
    void Run();

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable drained;
    std::deque<std::function<void()>> jobs;
    bool running = false;  // a job taken from the queue and not yet finished
    bool stopping = false;
    std::thread thread;
};

}  // namespace platform
