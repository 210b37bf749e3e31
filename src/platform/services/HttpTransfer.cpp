/*
 * Carries one GET on a curl easy handle from setup to result: the constructor sets the options,
 * OnBody gathers the body as curl delivers it, and Finish turns curl's final code into an
 * HttpResult. Curl holds pointers to this object and its error buffer, so it must stay at one
 * address until the transfer ends. Finish moves the body out, so it is called once.
 */
#include "platform/services/HttpTransfer.h"

#include <strings.h>

#include <utility>

namespace platform {

HttpTransfer::HttpTransfer(std::string address, const HttpSettings& settings, HttpCallback callback)
    : handle(curl_easy_init(), &curl_easy_cleanup),
      url(std::move(address)),
      maxBodyBytes(settings.maxBodyBytes),
      done(std::move(callback)) {
    CURL* curl = handle.get();
    // Callers see a null Handle() and must not go on to Finish.
    if (!curl) return;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    // Keeps curl from using signals for timeouts, which do not mix with threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A redirect must never reach a local file.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, settings.maxRedirects);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(settings.connectTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(settings.totalTimeout.count()));
    // Refuses an announced oversized body up front; OnBody catches the unannounced ones.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(settings.maxBodyBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    if (!settings.userAgent.empty()) curl_easy_setopt(curl, CURLOPT_USERAGENT, settings.userAgent.c_str());
}

size_t HttpTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    const size_t bytes = size * count;
    // The body never exceeds the cap, so the subtraction cannot wrap. With a cap of 100 and 90
    // held, 10 more bytes fit and 11 abort.
    if (bytes > transfer.maxBodyBytes - transfer.body.size()) {
        transfer.tooLarge = true;
        return 0;  // anything but `bytes` makes curl abort the transfer
    }
    transfer.body.append(data, bytes);
    return bytes;
}

bool HttpTransfer::IsFileRead() const {
    const char* scheme = nullptr;
    curl_easy_getinfo(handle.get(), CURLINFO_SCHEME, &scheme);
    return scheme && strcasecmp(scheme, "file") == 0;
}

HttpResult HttpTransfer::Finish(CURLcode code) {
    HttpResult result;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &result.status);
    // Tested first because an abort from OnBody also arrives as a curl error, whose text would
    // hide the real cause.
    if (tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        result.error = "response too large (over " + std::to_string(maxBodyBytes) + " bytes)";
    else if (code != CURLE_OK)
        result.error = errorText[0] ? errorText : curl_easy_strerror(code);
    else if (!IsFileRead() && (result.status < 200 || result.status > 299))
        result.error = "HTTP status " + std::to_string(result.status);
    // A failed transfer drops its partial body, but the page sent with a 404 is kept.
    if (code == CURLE_OK) result.body = std::move(body);
    result.ok = result.error.empty();
    return result;
}

}  // namespace platform
