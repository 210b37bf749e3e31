#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ads/AdNetworkConfig.h"

namespace {

TEST(AdNetworkConfig, ReadsModeAndLatenciesAndKeepsDefaultsForTheRest) {
    struct Case {
        const char* json;
        platform::AdNetworkMode mode;
        double latency;
        double duration;
    } cases[] = {
        {R"({"adNetwork": {"mode": "offline", "loadLatencySeconds": 2.5}})", platform::AdNetworkMode::Offline, 2.5, 5},
        {R"({"adNetwork": {"mode": "flaky", "adDurationSeconds": 3}})", platform::AdNetworkMode::Flaky, 1, 3},
        {R"({"adNetwork": {"mode": "sometimes", "loadLatencySeconds": -1}})", platform::AdNetworkMode::Always, 1, 5},
        {R"({"adNetwork": {"mode": 3, "loadLatencySeconds": "slow"}})", platform::AdNetworkMode::Always, 1, 5},
        {R"({"oneTimeRewards": {}})", platform::AdNetworkMode::Always, 1, 5},
        {"not json", platform::AdNetworkMode::Always, 1, 5},
    };
    for (const Case& c : cases) {
        const platform::AdNetworkSettings settings =
            AdNetworkConfig::Read(nlohmann::json::parse(c.json, nullptr, false));
        EXPECT_EQ(settings.mode, c.mode) << c.json;
        EXPECT_DOUBLE_EQ(settings.loadLatencySeconds, c.latency) << c.json;
        EXPECT_DOUBLE_EQ(settings.adDurationSeconds, c.duration) << c.json;
    }
}

}  // namespace
