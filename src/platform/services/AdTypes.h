#pragma once
// The plain values of the simulated ad network: ad kinds, how it behaves, a load request and
// what is on screen.
#include <string>
#include <utility>

namespace platform {

enum class AdKind { Interstitial, Rewarded };

// Always: every load succeeds. Flaky: every second load fails. Offline: every load fails.
enum class AdNetworkMode { Always, Flaky, Offline };

struct AdNetworkSettings {
    AdNetworkMode mode = AdNetworkMode::Always;
    double loadLatencySeconds = 1.0;
    double adDurationSeconds = 5.0;
    // What a rewarded ad reports when watched to the end.
    int rewardAmount = 1;
    std::string rewardType = "reward";
};

struct AdRequest {
    explicit AdRequest(std::string unitId) : adUnitId(std::move(unitId)) {}
    std::string adUnitId;
};

struct ShowingAd {
    AdKind kind = AdKind::Interstitial;
    std::string adUnitId;
    double secondsLeft = 0;
};

}  // namespace platform
