#pragma once
// Opens web addresses in the system browser: only http:// and https:// addresses, handed to
// xdg-open as one argument (no shell). In recording mode (tests, headless runs) it only keeps
// the list of what it was asked to open.
#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Browser {
public:
    explicit Browser(std::string launcher = "xdg-open");
    ~Browser();
    Browser(const Browser&) = delete;
    Browser& operator=(const Browser&) = delete;

    // True when the address was handed to the browser (or recorded); refusals are logged.
    bool Open(const std::string& url);

    void SetLaunching(bool launching) { isLaunching = launching; }
    bool IsLaunching() const { return isLaunching; }
    // Every address opened or recorded, oldest first.
    const std::vector<std::string>& Opened() const { return opened; }
    // Launched processes that have not exited yet (those that have are reaped first).
    size_t ChildrenRunning();

    static bool IsOpenableAddress(std::string_view url);

private:
    bool Launch(const std::string& url);
    void ReapChildren();

    std::string launcher;
    bool isLaunching = true;
    std::vector<std::string> opened;
    std::vector<pid_t> children;
};

}  // namespace platform
