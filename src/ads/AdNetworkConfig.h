#pragma once
// Reads how the simulated ad network behaves from the "adNetwork" object of content/settings.json:
// "mode" ("always", "flaky", "offline"), "loadLatencySeconds" and "adDurationSeconds". A missing
// or malformed field keeps its default and logs why.
#include <nlohmann/json_fwd.hpp>

#include "platform/services/AdTypes.h"

class AdNetworkConfig {
public:
    // settings.json's whole object, parsed once by its reader (scene::ReadGameSettings).
    static platform::AdNetworkSettings Read(const nlohmann::json& settings);
};
