#include "platform/services/Services.h"

#include <stdexcept>

namespace platform {
namespace {

Services*& Installed() {
    static Services* installed = nullptr;
    return installed;
}

Random MakeRandom(const std::optional<uint64_t>& seed) { return seed ? Random(*seed) : Random(); }

HttpSettings MakeHttpSettings(const ServicesSettings& services) {
    HttpSettings settings = services.http;
    // These two replace whatever services.http carried for them; its other fields pass through
    // unchanged.
    settings.internetReachable = !services.offline;
    settings.userAgent = services.identity.userAgent;
    return settings;
}

}  // namespace

Services::Services(const ServicesSettings& settings)
    : random(MakeRandom(settings.seed)),
      files(settings.dataDir, settings.resourcesDir, settings.identity.DataFolder()),
      prefs(files.DataPath("prefs.json"), Prefs::Writes::Spaced),
      http(MakeHttpSettings(settings)),
      analytics(files.DataPath("analytics.jsonl"), clock),
      adNetwork(settings.ads) {
    browser.SetLaunching(!settings.headless);
}

Services::~Services() {
    // Destroying a set that is not the installed one leaves the pointer alone.
    if (Installed() == this) Installed() = nullptr;
}

Services& Services::Current() {
    if (!Installed()) throw std::logic_error("No services are installed");
    return *Installed();
}

bool Services::IsInstalled() { return Installed() != nullptr; }

void Services::Install(Services* services) { Installed() = services; }

void Services::Update(double sceneTimeSeconds) {
    http.Pump();
    adNetwork.Update(sceneTimeSeconds);
}

}  // namespace platform
