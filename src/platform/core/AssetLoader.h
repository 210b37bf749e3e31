#pragma once
// Makes requested asset names in a registry on worker threads of its own, so the thread that
// draws never waits for a picture or a mesh to be made. Each name is queued once; the names asked
// for last are made first, as they are the ones most likely on screen now. The workers start with
// the first request, run only on processors nothing else wants, and are stopped and joined when
// the loader goes.
#include <condition_variable>
#include <cstddef>
#include <list>
#include <mutex>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/core/IdlePriority.h"

namespace platform {

template <class Registry>
class AssetLoader {
public:
    explicit AssetLoader(Registry& registry, int workers = 2) : registry(registry), workerCount(workers) {}
    AssetLoader(const AssetLoader&) = delete;
    AssetLoader& operator=(const AssetLoader&) = delete;
    ~AssetLoader() { Stop(); }

    // The workers finish the names they are making (the registry keeps only whole assets) and
    // take no others; the loader makes nothing more.
    void Stop() {
        for (std::jthread& worker : workers) worker.request_stop();
    }

    void Request(std::string_view name) { Request(std::vector<std::string>{std::string(name)}); }

    // The names of one frame, in the order they are drawn: made in that order, before any asked
    // for in earlier frames (those may well have scrolled away).
    void Request(const std::vector<std::string>& names) {
        if (names.empty()) return;
        const std::lock_guard lock(guard);
        for (auto name = names.rbegin(); name != names.rend(); ++name) {
            if (auto found = queued.find(*name); found != queued.end()) {
                order.splice(order.end(), order, found->second);
            } else {
                queued.emplace(*name, order.insert(order.end(), *name));
            }
        }
        if (workers.empty())
            for (int i = 0; i < workerCount; ++i)
                workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
        wake.notify_all();
    }

    // Blocks until every requested name is made (pictures of a screenshot, tests).
    void WaitUntilIdle() {
        std::unique_lock lock(guard);
        idle.wait(lock, [&] { return order.empty() && busy == 0; });
    }

    size_t Waiting() const {
        const std::lock_guard lock(guard);
        return order.size() + busy;
    }

private:
    void Work(const std::stop_token& stop) {
        RunOnlyOnIdleProcessors();
        std::unique_lock lock(guard);
        for (;;) {
            wake.wait(lock, stop, [&] { return !order.empty(); });
            if (stop.stop_requested()) return;
            const std::string name = std::move(order.back());
            order.pop_back();
            queued.erase(name);
            ++busy;
            lock.unlock();
            registry.Find(name);
            lock.lock();
            --busy;
            if (order.empty() && busy == 0) idle.notify_all();
        }
    }

    Registry& registry;
    const int workerCount;
    mutable std::mutex guard;
    std::condition_variable_any wake;
    std::condition_variable_any idle;
    std::list<std::string> order;
    std::unordered_map<std::string, std::list<std::string>::iterator> queued;
    size_t busy = 0;
    // Last: joined first when the loader goes, while everything they use is still there.
    std::vector<std::jthread> workers;
};

}  // namespace platform
