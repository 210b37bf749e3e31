#pragma once
// Reads how the simulated ad network behaves from the "adNetwork" object of content/settings.json:
// "mode" ("always", "flaky", "offline"), "loadLatencySeconds" and "adDurationSeconds". A missing
// or malformed field keeps its default and logs why.
#include <string>

#include "platform/services/AdTypes.h"

class AdNetworkConfig {
public:
    static platform::AdNetworkSettings Parse(const std::string& settingsJson);
};
