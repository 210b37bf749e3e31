#include "ads/AdNetworkConfig.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/services/AdNetwork.h"

namespace {

// An absent key leaves out unchanged without a word; a string or a negative number such as -1 also
// leaves it unchanged but logs a warning. Zero is accepted.
void ReadSeconds(const nlohmann::json& object, const char* key, double& out) {
    const auto found = object.find(key);
    if (found == object.end()) return;
    if (found->is_number() && std::isfinite(found->get<double>()) && found->get<double>() >= 0)
        out = found->get<double>();
    else
        platform::Log::Warning(std::string("settings.json: adNetwork.") + key + " is not a number of seconds");
}

}  // namespace

platform::AdNetworkSettings AdNetworkConfig::Read(const nlohmann::json& root) {
    platform::AdNetworkSettings settings;
    const auto network = root.is_object() ? root.find("adNetwork") : root.end();
    if (!root.is_object() || network == root.end() || !network->is_object()) {
        platform::Log::Warning("settings.json has no adNetwork object; ads always fill");
        return settings;
    }
    const auto mode = network->find("mode");
    if (mode != network->end()) {
        const auto parsed = mode->is_string() ? platform::AdNetwork::ParseMode(mode->get<std::string>()) : std::nullopt;
        if (parsed)
            settings.mode = *parsed;
        else
            platform::Log::Warning("settings.json: adNetwork.mode must be always, flaky or offline");
    }
    ReadSeconds(*network, "loadLatencySeconds", settings.loadLatencySeconds);
    ReadSeconds(*network, "adDurationSeconds", settings.adDurationSeconds);
    return settings;
}
