#include "platform/services/Services.h"

#include "platform/services/AdLoader.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;
using platform::Services;
using platform::ServicesSettings;

class ServicesTest : public ::testing::Test {
protected:
    // Baseline that keeps all files inside the temporary folder; tests copy it and change only the
    // fields they are about.
    ServicesSettings Settings() const {
        ServicesSettings settings;
        settings.dataDir = temp / "data";
        settings.resourcesDir = temp / "content";
        settings.seed = 99;
        settings.headless = true;
        return settings;
    }

    // The installed pointer outlives a test, so it is cleared here even when the test stopped
    // early.
    void TearDown() override { Services::Install(nullptr); }

    testsupport::TempDir temp;
};

TEST_F(ServicesTest, BuildsEveryServiceFromTheSettings) {
    ServicesSettings settings = Settings();
    settings.offline = true;
    settings.ads.mode = platform::AdNetworkMode::Offline;
    Services services(settings);

    EXPECT_EQ(services.files.DataDir(), temp / "data");
    EXPECT_EQ(services.files.ResourcesDir(), temp / "content");
    services.prefs.SetInt("craft", 2);
    services.prefs.Flush();
    services.prefs.WaitForWrites();
    EXPECT_EQ(platform::Prefs(temp / "data" / "prefs.json").GetInt("craft"), 2);
    services.analytics.ReportEvent("start");
    EXPECT_TRUE(fs::exists(temp / "data" / "analytics.jsonl"));

    platform::Random reference(99);
    EXPECT_EQ(services.random.Range(0, 1 << 30), reference.Range(0, 1 << 30));
    EXPECT_FALSE(services.browser.IsLaunching());
    EXPECT_FALSE(services.http.InternetReachable());
    EXPECT_EQ(services.adNetwork.Settings().mode, platform::AdNetworkMode::Offline);
}

TEST_F(ServicesTest, TheGameIdentityNamesTheDataFolderAndTheWebRequests) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::string before = saved ? saved : "";
    ::setenv("XDG_DATA_HOME", (temp / "xdg").c_str(), 1);
    ServicesSettings settings = Settings();
    settings.dataDir.reset();
    settings.identity = {.studioFolder = "SomeStudio",
                         .gameFolder = "SomeGame",
                         .userAgent = "SomeGame/1",
                         .windowTitle = "Some Game",
                         .lockFile = "some-game.lock",
                         .logName = "some-game"};
    {
        Services services(settings);
        EXPECT_EQ(services.files.DataDir(), temp / "xdg" / "SomeStudio" / "SomeGame");
        EXPECT_EQ(services.http.Settings().userAgent, "SomeGame/1");
    }
    if (saved)
        ::setenv("XDG_DATA_HOME", before.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

TEST_F(ServicesTest, DesktopSettingsLaunchTheBrowserAndReachTheInternet) {
    ServicesSettings settings = Settings();
    settings.headless = false;
    Services services(settings);
    // Only the flag is read; no address is opened, so the test starts no browser.
    EXPECT_TRUE(services.browser.IsLaunching());
    EXPECT_TRUE(services.http.InternetReachable());
}

TEST_F(ServicesTest, CurrentIsTheInstalledInstanceUntilItGoes) {
    EXPECT_FALSE(Services::IsInstalled());
    EXPECT_THROW(Services::Current(), std::logic_error);
    {
        Services services(Settings());
        Services::Install(&services);
        EXPECT_EQ(&Services::Current(), &services);
    }
    // Nothing called Install(nullptr) here: the destructor has to withdraw the instance, or
    // Current would return a dangling reference.
    EXPECT_FALSE(Services::IsInstalled());
    EXPECT_THROW(Services::Current(), std::logic_error);
}

TEST_F(ServicesTest, UpdateDeliversHttpResultsAndAdNotifications) {
    ServicesSettings settings = Settings();
    settings.offline = true;
    Services services(settings);
    bool httpDone = false;
    services.http.Get("https://example.com/list.json",
                      [&](const platform::HttpResult& result) { httpDone = !result.ok; });
    platform::InterstitialAdLoader loader(services.adNetwork);
    bool loaded = false;
    loader.OnAdLoaded.push_back([&](std::shared_ptr<platform::InterstitialAd>) { loaded = true; });
    services.Update(0);
    loader.LoadAd(platform::AdRequest("unit"));
    EXPECT_TRUE(httpDone);
    EXPECT_FALSE(loaded);
    services.Update(1.0);
    EXPECT_TRUE(loaded);
}

}  // namespace
