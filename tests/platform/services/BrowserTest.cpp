#include "platform/services/Browser.h"

#include "platform/core/Log.h"
#include "platform/services/Files.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

namespace fs = std::filesystem;
using platform::Browser;

TEST(BrowserTest, RefusesEverythingButWebAddresses) {
    // The entry with an embedded NUL is given its length, 25: 20 characters up to the slash, the
    // NUL, and "tail". Without it the string would end at the NUL and look like an ordinary
    // address.
    const std::string refused[] = {"",
                                   "javascript:alert(1)",
                                   "file:///etc/passwd",
                                   "-h",
                                   "--help",
                                   "; rm -rf ~",
                                   "ftp://example.com/",
                                   "mailto:someone@example.com",
                                   "http://",
                                   "https:///no-host",
                                   " https://example.com",
                                   "https://exa mple.com",
                                   "https://example.com/\nsecond line",
                                   std::string("https://example.com/\0tail", 25),
                                   "httpx://example.com",
                                   "http:/example.com"};
    for (const std::string& url : refused) {
        platform::Log::ClearRecent();
        Browser browser;
        browser.SetLaunching(false);
        EXPECT_FALSE(browser.Open(url)) << url;
        EXPECT_TRUE(browser.Opened().empty()) << url;
        EXPECT_TRUE(platform::Log::Contains("Refused")) << url;
    }
}

TEST(BrowserTest, RecordingModeKeepsAcceptedAddressesInOrderAndLaunchesNothing) {
    // With this launcher a real launch would fail, so each successful Open also shows that none
    // was tried.
    Browser browser("/nonexistent/launcher");
    browser.SetLaunching(false);
    // The scheme may be in capitals, and characters special to a shell are accepted as they are.
    const std::vector<std::string> accepted = {"https://example.com/path?q=1&r=2", "HTTP://Example.com",
                                               "http://127.0.0.1:8080/", "https://example.com/a;b=$(id)"};
    for (const std::string& url : accepted) EXPECT_TRUE(browser.Open(url)) << url;
    EXPECT_FALSE(browser.Open("javascript:void(0)"));
    EXPECT_EQ(browser.Opened(), accepted);
    EXPECT_EQ(browser.ChildrenRunning(), 0u);
}

TEST(BrowserTest, LaunchPassesTheAddressAsOneArgumentWithoutAShellAndReapsTheChild) {
    testsupport::TempDir temp;
    const fs::path script = temp / "fake-xdg-open";
    const fs::path output = temp / "arguments";
    ASSERT_TRUE(platform::Files::WriteFileAtomically(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" +
                                                                 output.string() + ".part'\nmv '" + output.string() +
                                                                 ".part' '" + output.string() + "'\n"));
    fs::permissions(script, fs::perms::owner_all);

    Browser browser(script.string());
    // Every character here would do something in a shell command line.
    const std::string url = "https://example.com/?a=1;b=$(touch${IFS}pwned)&c=`id`|d>e";
    ASSERT_TRUE(browser.Open(url));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (browser.ChildrenRunning() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(browser.ChildrenRunning(), 0u);
    EXPECT_EQ(platform::Files::ReadFile(output), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_EQ(browser.Opened(), std::vector<std::string>{url});
}

TEST(BrowserTest, MissingLauncherFailsAndRecordsNothing) {
    platform::Log::ClearRecent();
    Browser browser("/nonexistent/xdg-open");
    // The failure to start is reported by Open itself, not discovered later.
    EXPECT_FALSE(browser.Open("https://example.com/"));
    EXPECT_TRUE(browser.Opened().empty());
    EXPECT_TRUE(platform::Log::Contains("Cannot start"));
}

}  // namespace
