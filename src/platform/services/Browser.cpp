#include "platform/services/Browser.h"

#include "platform/core/Log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <strings.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

extern char** environ;

namespace platform {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && strncasecmp(text.data(), prefix.data(), prefix.size()) == 0;
}

// The refused text came from outside; control characters are escaped so it cannot forge log lines.
std::string Printable(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        if ((unsigned char)c < ' ' || c == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", (unsigned char)c);
            shown += escaped;
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace

Browser::Browser(std::string program) : launcher(std::move(program)) {}

// Children still running are left to exit on their own; waiting here could hang the game.
Browser::~Browser() { ReapChildren(); }

bool Browser::IsOpenableAddress(std::string_view url) {
    size_t schemeLength = 0;
    if (StartsWithNoCase(url, "https://"))
        schemeLength = 8;
    else if (StartsWithNoCase(url, "http://"))
        schemeLength = 7;
    else
        return false;
    const std::string_view rest = url.substr(schemeLength);
    if (rest.empty() || rest.front() == '/') return false;  // no host
    // Blanks and control characters have no place in an address and could split it apart.
    return std::none_of(rest.begin(), rest.end(), [](char c) { return (unsigned char)c <= ' ' || c == 0x7f; });
}

bool Browser::Open(const std::string& url) {
    ReapChildren();
    if (!IsOpenableAddress(url)) {
        Log::Warning("Refused to open a non-web address in the browser: \"" + Printable(url) + "\"");
        return false;
    }
    if (isLaunching && !Launch(url)) return false;
    opened.push_back(url);
    return true;
}

bool Browser::Launch(const std::string& url) {
    std::string program = launcher;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int status = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (status != 0) {
        Log::Warning("Cannot start " + launcher + " to open " + url + ": " + std::strerror(status));
        return false;
    }
    children.push_back(child);
    return true;
}

void Browser::ReapChildren() {
    std::erase_if(children, [](pid_t child) {
        int status = 0;
        const pid_t result = waitpid(child, &status, WNOHANG);
        return result == child || (result < 0 && errno == ECHILD);
    });
}

size_t Browser::ChildrenRunning() {
    ReapChildren();
    return children.size();
}

}  // namespace platform
