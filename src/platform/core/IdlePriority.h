#pragma once
// Puts the calling thread under SCHED_IDLE: it runs only on a processor no other thread wants.
// Making pictures ahead is never worth a late frame: the drawing thread (and a software GL
// driver's threads) take a processor the moment they want one, and the workers run on what is
// left. The frame loop sleeps off the rest of every frame, so there is always some left.
#include <pthread.h>
#include <sched.h>

namespace platform {

inline void RunOnlyOnIdleProcessors() {
    sched_param none{};
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &none);
}

}  // namespace platform
