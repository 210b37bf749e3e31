#pragma once
// Runs the routines of one scene. Each belongs to a component; it ends when it returns, when it is
// stopped, when its component is destroyed or when its object is deactivated. A routine is never
// destroyed while it is running: stopping itself (or its object) only marks it, and the frame is
// freed once control is back here.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Routine.h"

namespace platform {

class Component;

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine up to its first wait, then keeps it until it ends.
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAllOf(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;

    // The scene sets its time at the start of each frame, so waits started at any point of the
    // frame count from that frame's time.
    void SetTime(double sceneTime) { time = sceneTime; }
    // One pass per frame: resumes every routine whose wait has ended.
    void Resume();

    double Time() const { return time; }
    int64_t Pass() const { return pass; }
    size_t Count() const;

private:
    struct Entry {
        uint64_t id;
        Component* owner;
        Routine::Handle handle;
        bool stopped = false;
        bool running = false;
    };

    bool IsDue(const Entry& entry) const;
    void Step(size_t index);
    void Collect();

    std::vector<Entry> entries;
    uint64_t nextId = 1;
    double time = 0;
    int64_t pass = 0;
    int depth = 0;
};

}  // namespace platform
