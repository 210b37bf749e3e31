#pragma once
// The one thread that runs every HTTP transfer through a curl multi handle. It owns transfers
// until they finish and then queues their results for the main thread to take; stopping drops
// whatever has not been taken.
#include "platform/services/HttpTransfer.h"

#include <curl/curl.h>

#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class HttpWorker {
public:
    HttpWorker();
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    void Submit(std::unique_ptr<HttpTransfer> transfer);
    std::vector<HttpCompletion> TakeFinished();
    size_t FinishedCount() const;

private:
    void Run();
    bool StartSubmitted();  // false once stopping
    void CollectDone();

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi;
    mutable std::mutex mutex;
    std::vector<std::unique_ptr<HttpTransfer>> submitted;    // guarded by mutex
    std::vector<HttpCompletion> finished;                    // guarded by mutex
    bool stopping = false;                                   // guarded by mutex
    std::map<CURL*, std::unique_ptr<HttpTransfer>> running;  // worker thread only
    std::thread thread;
};

}  // namespace platform
