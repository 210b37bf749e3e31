#pragma once
// Shared by the fuzz targets: the log prints nothing (millions of runs would spend their time
// formatting lines), and a failed property aborts so libFuzzer reports the input.
#include <cstdio>
#include <cstdlib>

#include "platform/core/Log.h"

namespace fuzzsupport {

inline bool QuietLog() {
    platform::Log::SilenceConsole();
    return true;
}

inline void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

}  // namespace fuzzsupport
