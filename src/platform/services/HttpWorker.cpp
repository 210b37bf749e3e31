/*
 * Moves each transfer through three stages: submitted by the caller, running inside curl's multi
 * handle, and finished as a completion to be taken. The mutex guards the hand-over at both ends,
 * while the running map belongs to the worker thread until it is joined. Submit and the destructor
 * wake the thread's poll, so neither waits out its one second limit.
 */
#include "platform/services/HttpWorker.h"

#include <stdexcept>
#include <utility>

namespace platform {
namespace {

void InitCurlOnce() {
    static const CURLcode status = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)status;
}

}  // namespace

// The comma operator makes the global setup happen before curl_multi_init.
HttpWorker::HttpWorker() : multi((InitCurlOnce(), curl_multi_init()), &curl_multi_cleanup) {
    if (!multi) throw std::runtime_error("Cannot create a curl multi handle");
    // Started last, once the members Run uses exist.
    thread = std::thread([this] { Run(); });
}

HttpWorker::~HttpWorker() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    curl_multi_wakeup(multi.get());
    thread.join();
    // Detached here because the map is destroyed before multi, and curl wants easy handles removed
    // before they are cleaned up.
    for (auto& [handle, transfer] : running) curl_multi_remove_handle(multi.get(), handle);
}

void HttpWorker::Submit(std::unique_ptr<HttpTransfer> transfer) {
    {
        std::lock_guard lock(mutex);
        submitted.push_back(std::move(transfer));
    }
    curl_multi_wakeup(multi.get());
}

std::vector<HttpCompletion> HttpWorker::TakeFinished() {
    std::lock_guard lock(mutex);
    return std::exchange(finished, {});
}

size_t HttpWorker::FinishedCount() const {
    std::lock_guard lock(mutex);
    return finished.size();
}

void HttpWorker::Run() {
    while (StartSubmitted()) {
        int active = 0;
        curl_multi_perform(multi.get(), &active);
        CollectDone();
        // Sleeps until a socket is ready, a timeout of curl's is due, or Submit/stop wakes it.
        curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
    }
}

bool HttpWorker::StartSubmitted() {
    std::lock_guard lock(mutex);
    if (stopping) return false;
    for (auto& transfer : submitted) {
        CURL* handle = transfer->Handle();
        curl_multi_add_handle(multi.get(), handle);
        running.emplace(handle, std::move(transfer));
    }
    submitted.clear();
    return true;
}

void HttpWorker::CollectDone() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto found = running.find(message->easy_handle);
        if (found == running.end()) continue;
        // Copied out first: removing the handle invalidates the message.
        const CURLcode code = message->data.result;
        curl_multi_remove_handle(multi.get(), found->first);
        HttpCompletion completion{found->second->TakeCallback(), found->second->Finish(code)};
        running.erase(found);
        // Locked only for the push, so Finish does not hold up the main thread.
        std::lock_guard lock(mutex);
        finished.push_back(std::move(completion));
    }
}

}  // namespace platform
