#pragma once
// One instance of every engine service for a running game, reachable through Current() once
// installed (tests install their own). Update() is the per-frame step that delivers HTTP
// results and ad notifications on the main thread.
#include "platform/core/GameIdentity.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/Analytics.h"
#include "platform/services/Browser.h"
#include "platform/services/Clock.h"
#include "platform/services/Files.h"
#include "platform/services/Http.h"
#include "platform/services/Prefs.h"
#include "platform/services/Random.h"
#include "platform/services/ScreenCapture.h"
#include "platform/services/SystemLanguage.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace platform {

struct ServicesSettings {
    GameIdentity identity;
    std::optional<std::filesystem::path> dataDir;  // --data-dir
    std::filesystem::path resourcesDir;            // content/
    std::optional<uint64_t> seed;                  // none: a fresh seed every run
    bool headless = false;                         // the browser only records addresses
    bool offline = false;                          // no HTTP request leaves the game
    HttpSettings http;                             // timeouts and size limit of every request
    AdNetworkSettings ads;
};

struct Services {
    explicit Services(const ServicesSettings& settings);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // Throws std::logic_error when nothing is installed.
    static Services& Current();
    static bool IsInstalled();
    // nullptr uninstalls; a Services object uninstalls itself when destroyed.
    static void Install(Services* services);

    void Update(double sceneTimeSeconds);

    Random random;
    Clock clock;
    Files files;
    Prefs prefs;
    Http http;
    Browser browser;
    SystemLanguage systemLanguage;
    Analytics analytics;
    AdNetwork adNetwork;
    ScreenCapture screenCapture;
};

}  // namespace platform
