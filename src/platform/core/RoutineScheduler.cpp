#include "platform/core/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Log.h"

namespace platform {

double SchedulerTime(const RoutineScheduler& scheduler) { return scheduler.Time(); }
int64_t SchedulerPass(const RoutineScheduler& scheduler) { return scheduler.Pass(); }

RoutineScheduler::~RoutineScheduler() {
    for (Entry& entry : entries) entry.handle.destroy();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    // Must be set before the first Step: a timed or frame wait reads the scheduler through this
    // pointer as soon as the coroutine suspends.
    handle.promise().scheduler = this;
    entries.push_back({nextId++, &owner, handle});
    // Kept aside because Step may move the entries and Collect may remove this one; a routine that
    // ends at once still returns its id.
    const uint64_t id = entries.back().id;
    Step(entries.size() - 1);
    Collect();
    return {id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (Entry& entry : entries)
        if (entry.id == handle.id) entry.stopped = true;
    Collect();
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    for (Entry& entry : entries)
        if (entry.owner == &owner) entry.stopped = true;
    Collect();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Entry& entry) { return entry.id == handle.id && !entry.stopped; });
}

size_t RoutineScheduler::Count() const {
    return std::count_if(entries.begin(), entries.end(), [](const Entry& entry) { return !entry.stopped; });
}

void RoutineScheduler::Resume() {
    // Counted before the checks: a one-frame wait begun in pass 5 has wakeFrame 6 and is due in
    // the next call.
    ++pass;
    // Routines started during this pass already ran to their first wait; they join the next pass.
    const size_t count = entries.size();
    for (size_t index = 0; index < count && index < entries.size(); ++index) {
        if (!entries[index].stopped && IsDue(entries[index])) Step(index);
    }
    Collect();
}

bool RoutineScheduler::IsDue(const Entry& entry) const {
    const RoutineWait& wait = entry.handle.promise().wait;
    switch (wait.kind) {
        case RoutineWait::Kind::None: return true;
        // Frame steps like 1/60 s do not add up exactly; half a microsecond is far below a frame.
        case RoutineWait::Kind::Seconds: return time + 5e-7 >= wait.wakeTime;
        case RoutineWait::Kind::Frames: return pass >= wait.wakeFrame;
        case RoutineWait::Kind::Until: try { return wait.condition();
            } catch (const std::exception& error) {
                Log::Error(std::string("Exception in a routine's wait condition: ") + error.what());
                return true;
            }
    }
    return true;
}

void RoutineScheduler::Step(size_t index) {
    Routine::Handle handle = entries[index].handle;
    const uint64_t id = entries[index].id;
    // The old wait is cleared first; a coroutine that suspends without setting a new one is due in
    // the next pass.
    handle.promise().wait = {};
    entries[index].running = true;
    ++depth;
    handle.resume();
    --depth;
    // Resuming may have started routines and so moved the entries: find this one again.
    auto entry = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
    entry->running = false;
    if (handle.promise().error) {
        try {
            std::rethrow_exception(handle.promise().error);
        } catch (const std::exception& error) {
            Log::Error("Exception in routine of " + entry->owner->Describe() + ": " + error.what());
        } catch (...) {
            Log::Error("Unknown exception in routine of " + entry->owner->Describe());
        }
        entry->stopped = true;
    }
    if (handle.done()) entry->stopped = true;
}

void RoutineScheduler::Collect() {
    if (depth > 0) return;
    auto firstDead =
        std::stable_partition(entries.begin(), entries.end(), [](const Entry& entry) { return !entry.stopped; });
    std::vector<Routine::Handle> dead;
    for (auto it = firstDead; it != entries.end(); ++it) dead.push_back(it->handle);
    entries.erase(firstDead, entries.end());
    // Destroying a frame runs its locals' destructors, which may stop other routines: do it last.
    for (Routine::Handle handle : dead) handle.destroy();
}

}  // namespace platform
