#pragma once
// What an HTTP GET reports back, the limits every request runs under, and the callback that
// receives the result on the main thread.
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace platform {

struct HttpResult {
    bool ok = false;    // a completed transfer with a 2xx status, or a file:// read; then error is ""
    long status = 0;    // the last HTTP status, 0 when none arrived (and for file://)
    std::string body;   // what arrived for a completed transfer (also with a non-2xx status)
    std::string error;  // why it is not ok
};

struct HttpSettings {
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds totalTimeout{30'000};
    size_t maxBodyBytes = 1024 * 1024;
    long maxRedirects = 5;
    bool internetReachable = true;  // false: the game plays offline and no request leaves
    std::string userAgent;          // curl's own when empty
};

using HttpCallback = std::function<void(const HttpResult&)>;

// A finished request waiting for its callback to run.
struct HttpCompletion {
    HttpCallback done;
    HttpResult result;
};

}  // namespace platform
