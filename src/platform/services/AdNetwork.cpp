/*
 * Runs a simulated ad network on a clock that only Update advances. RequestLoad queues a load with
 * a due time and BeginShow puts an ad on screen with an end time; Update then settles whatever has
 * come due. Show, reward and dismissal events are queued by Notify and raised by
 * DeliverNotifications, while load results are raised straight from CompleteDueLoads.
 */
#include "platform/services/AdNetwork.h"

#include "platform/services/LoadedAd.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace platform {

AdNetwork::AdNetwork(AdNetworkSettings chosen)
    : settings(std::move(chosen)), self(std::make_shared<AdNetwork*>(this)) {}

std::optional<AdNetworkMode> AdNetwork::ParseMode(std::string_view name) {
    if (name == "always") return AdNetworkMode::Always;
    if (name == "flaky") return AdNetworkMode::Flaky;
    if (name == "offline") return AdNetworkMode::Offline;
    return std::nullopt;
}

void AdNetwork::Update(double sceneTimeSeconds) {
    // The first call only sets the baseline. Scene times 10, 12, 11, 14 add 0, 2, 0 and 3, because
    // lastSceneTime follows a step back too.
    if (lastSceneTime) now += std::max(0.0, sceneTimeSeconds - *lastSceneTime);
    lastSceneTime = sceneTimeSeconds;
    CompleteDueLoads();
    EndShowingIfOver();
    // Last, so that whatever the two steps above queue goes out in the same Update.
    DeliverNotifications();
}

std::optional<ShowingAd> AdNetwork::CurrentlyShowing() const {
    if (!showing) return std::nullopt;
    return ShowingAd{showing->ad->Kind(), showing->ad->AdUnitId(), std::max(0.0, showing->ends - now)};
}

void AdNetwork::CloseCurrent() {
    if (!showing) return;
    // Must come before the reset, which empties `showing`; the queued notification keeps its own
    // share of the ad.
    Notify(showing->ad, [](LoadedAd& ad) { RaiseListeners(ad.OnAdDismissed); });
    showing.reset();
}

void AdNetwork::DropAll() {
    pendingLoads.clear();
    notifications.clear();
    showing.reset();
}

void AdNetwork::RequestLoad(const AdRequest& request, std::weak_ptr<const void> requester, LoadDone done) {
    const double due = now + std::max(0.0, settings.loadLatencySeconds);
    pendingLoads.push_back({due, request.adUnitId, std::move(requester), std::move(done)});
}

void AdNetwork::BeginShow(std::shared_ptr<LoadedAd> ad) {
    // The first match wins: an ad both destroyed and already shown is refused as destroyed.
    const char* refusal = ad->isDestroyed ? "The ad was destroyed"
                          : ad->wasShown  ? "The ad has already been shown"
                          : showing       ? "Another ad is on screen"
                                          : nullptr;
    if (refusal) {
        Notify(ad, [message = std::string(refusal)](LoadedAd& target) {
            RaiseListeners(target.OnAdFailedToShow, message);
        });
        return;
    }
    ad->wasShown = true;
    Notify(ad, [](LoadedAd& target) { RaiseListeners(target.OnAdShown); });
    // The pointer is moved only now, after Notify has copied it.
    showing = OnScreen{std::move(ad), now + std::max(0.0, settings.adDurationSeconds)};
}

void AdNetwork::Withdraw(const LoadedAd& ad) {
    // Compares identity, so withdrawing an ad that is not on screen leaves the one showing alone.
    if (showing && showing->ad.get() == &ad) showing.reset();
}

std::optional<std::string> AdNetwork::LoadOutcome(const std::string& adUnitId) {
    // Counts each decided load, even in other modes or with an empty id, so those shift the flaky
    // pattern: counts 1 and 3 succeed, 2 and 4 fail.
    ++loadsDecided;
    if (adUnitId.empty()) return "Invalid request: empty ad unit id";
    switch (settings.mode) {
        case AdNetworkMode::Always: return std::nullopt;
        case AdNetworkMode::Flaky:
            if (loadsDecided % 2 == 0) return "No fill";
            return std::nullopt;
        case AdNetworkMode::Offline: return "Network unreachable";
    }
    return std::nullopt;
}

void AdNetwork::CompleteDueLoads() {
    // Both groups keep their request order: at now = 5, due times 4, 6, 5 become 4, 5, 6, and
    // `later` points at the 6.
    const auto later = std::stable_partition(pendingLoads.begin(), pendingLoads.end(),
                                             [this](const PendingLoad& load) { return load.due <= now; });
    // Taken out of pendingLoads before any callback runs, since a handler may request another load
    // and grow that vector.
    std::vector<PendingLoad> due(std::make_move_iterator(pendingLoads.begin()), std::make_move_iterator(later));
    pendingLoads.erase(pendingLoads.begin(), later);
    for (PendingLoad& load : due) {
        const std::optional<std::string> error = LoadOutcome(load.adUnitId);
        // An earlier handler in this loop may have destroyed the requesting loader.
        if (!load.requester.expired()) load.done(error);
    }
}

void AdNetwork::EndShowingIfOver() {
    if (!showing || showing->ends > now) return;
    const std::shared_ptr<LoadedAd> ad = std::move(showing->ad);
    showing.reset();
    // Queued ahead of the dismissal, so reward handlers run first. The reward values are copied
    // here, as they stand when the ad ends.
    Notify(ad, [amount = settings.rewardAmount, type = settings.rewardType](LoadedAd& target) {
        target.RaiseWatchedToEnd(amount, type);
    });
    Notify(ad, [](LoadedAd& target) { RaiseListeners(target.OnAdDismissed); });
}

void AdNetwork::Notify(const std::shared_ptr<LoadedAd>& ad, std::function<void(LoadedAd&)> raise) {
    // The epoch is recorded at queue time; delivery skips the notification if the ad's epoch has
    // changed since.
    notifications.push_back({ad, ad->epoch, std::move(raise)});
}

void AdNetwork::DeliverNotifications() {
    // Swapping the list out lets handlers queue more without disturbing this loop; those wait for
    // the next Update.
    for (Notification& notification : std::exchange(notifications, {}))
        if (notification.ad->epoch == notification.epoch) notification.raise(*notification.ad);
}

}  // namespace platform
