#include "platform/services/Http.h"

#include <strings.h>

#include "platform/core/Log.h"
#include "platform/services/HttpWorker.h"

#include <exception>
#include <utility>

namespace platform {

Http::Http(HttpSettings chosen) : settings(chosen), worker(std::make_unique<HttpWorker>()) {}

Http::~Http() = default;

void Http::Get(std::string url, HttpCallback done) {
    if (!settings.internetReachable && !IsFileAddress(url)) return FailLater(std::move(done), "internet not reachable");
    auto transfer = std::make_unique<HttpTransfer>(std::move(url), settings, std::move(done));
    if (!transfer->Handle()) return FailLater(transfer->TakeCallback(), "cannot start a transfer");
    if (IsFileAddress(transfer->Url())) {
        // A local read is quick and must land on a known frame, so a headless run that reads a
        // shipped file goes the same way every time: read now, answered at the next Pump.
        HttpResult result = transfer->Finish(curl_easy_perform(transfer->Handle()));
        answeredHere.push_back({transfer->TakeCallback(), std::move(result)});
        return;
    }
    worker->Submit(std::move(transfer));
}

bool Http::IsFileAddress(std::string_view url) { return url.size() >= 5 && strncasecmp(url.data(), "file:", 5) == 0; }

void Http::FailLater(HttpCallback done, std::string error) {
    HttpResult result;
    result.error = std::move(error);
    answeredHere.push_back({std::move(done), std::move(result)});
}

void Http::Pump() {
    std::vector<HttpCompletion> ready = std::exchange(answeredHere, {});
    for (HttpCompletion& completion : worker->TakeFinished()) ready.push_back(std::move(completion));
    for (HttpCompletion& item : ready) {
        if (!item.done) continue;
        try {
            item.done(item.result);
        } catch (const std::exception& error) {
            Log::Error(std::string("HTTP callback failed: ") + error.what());
        }
    }
}

size_t Http::ReadyCount() const { return answeredHere.size() + worker->FinishedCount(); }

}  // namespace platform
