#pragma once
// One GET on its own curl easy handle: the options that keep it safe (allowed protocols, TLS
// checks, timeouts, the body cap) and the result it becomes once curl reports it finished.
#include "platform/services/HttpTypes.h"

#include <curl/curl.h>

#include <memory>
#include <string>

namespace platform {

class HttpTransfer {
public:
    HttpTransfer(std::string url, const HttpSettings& settings, HttpCallback done);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    CURL* Handle() const { return handle.get(); }
    const std::string& Url() const { return url; }
    HttpResult Finish(CURLcode code);
    HttpCallback TakeCallback() { return std::move(done); }

private:
    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    bool IsFileRead() const;

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle;
    std::string url;
    size_t maxBodyBytes;
    std::string body;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
    HttpCallback done;
};

}  // namespace platform
