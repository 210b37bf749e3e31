#pragma once
// HTTP GET for the game. Transfers run on a worker thread; their callbacks are queued and run
// only inside Pump(), on the thread that calls it (the game loop, every frame). After the
// object is gone no callback ever runs; unfinished requests are dropped.
#include "platform/services/HttpTypes.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class HttpWorker;

class Http {
public:
    explicit Http(HttpSettings settings = {});
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // http, https and file addresses. While the internet is unreachable nothing is sent and
    // the callback reports the failure at the next Pump. A file address is read at once, on this
    // thread, online or not, and answered at the next Pump.
    void Get(std::string url, HttpCallback done);
    static bool IsFileAddress(std::string_view url);
    void Pump();
    // Results waiting for the next Pump.
    size_t ReadyCount() const;

    bool InternetReachable() const { return settings.internetReachable; }
    void SetInternetReachable(bool reachable) { settings.internetReachable = reachable; }
    const HttpSettings& Settings() const { return settings; }

private:
    void FailLater(HttpCallback done, std::string error);

    HttpSettings settings;
    std::vector<HttpCompletion> answeredHere;
    std::unique_ptr<HttpWorker> worker;
};

}  // namespace platform
