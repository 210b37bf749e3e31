#pragma once
// Resumable routines as C++20 coroutines. A component starts one with StartRoutine(SomeRoutine());
// inside it, `co_await WaitSeconds{0.5}` waits scene (scaled) time and `co_await NextFrame()` one frame.
// The scene's RoutineScheduler resumes them once per frame, after the per-frame hooks.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace platform {

class RoutineScheduler;

struct RoutineWait {
    enum class Kind { None, Seconds, Frames, Until } kind = Kind::None;
    double wakeTime = 0;    // scene time at which a seconds wait ends
    int64_t wakeFrame = 0;  // scheduler pass at which a frames wait ends
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        RoutineScheduler* scheduler = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle(handle) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(handle, {}); }

private:
    void Reset() {
        if (handle) std::exchange(handle, {}).destroy();
    }
    Handle handle;
};

// Identifies a started routine; stopping a finished or unknown one does nothing.
struct RoutineHandle {
    uint64_t id = 0;
    bool IsValid() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

double SchedulerTime(const RoutineScheduler& scheduler);
int64_t SchedulerPass(const RoutineScheduler& scheduler);

struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept {
        auto& promise = handle.promise();
        promise.wait.kind = RoutineWait::Kind::Seconds;
        promise.wait.wakeTime = SchedulerTime(*promise.scheduler) + seconds;
    }
    void await_resume() const noexcept {}
};

struct WaitFrames {
    int frames;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept {
        auto& promise = handle.promise();
        promise.wait.kind = RoutineWait::Kind::Frames;
        promise.wait.wakeFrame = SchedulerPass(*promise.scheduler) + (frames < 1 ? 1 : frames);
    }
    void await_resume() const noexcept {}
};

inline WaitFrames NextFrame() { return WaitFrames{1}; }

struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle handle) {
        auto& promise = handle.promise();
        promise.wait.kind = RoutineWait::Kind::Until;
        promise.wait.condition = std::move(condition);
    }
    void await_resume() const noexcept {}
};

}  // namespace platform
