#pragma once
// The simulated ad network client. It decides loads by its mode after the load latency, keeps
// the one ad on screen for its duration (the scene draws it from CurrentlyShowing()), and
// delivers every notification from Update() on the main thread, never inside LoadAd or Show.
#include "platform/services/AdTypes.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class LoadedAd;
template <class Ad>
class AdLoader;

class AdNetwork {
public:
    explicit AdNetwork(AdNetworkSettings settings = {});
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    // The scene's time in seconds, every frame. Time only runs forward: a step back counts as 0.
    void Update(double sceneTimeSeconds);

    void SetUserAgeRestricted(bool restricted) { isUserAgeRestricted = restricted; }
    bool IsUserAgeRestricted() const { return isUserAgeRestricted; }

    void SetMode(AdNetworkMode mode) { settings.mode = mode; }
    const AdNetworkSettings& Settings() const { return settings; }
    // "always", "flaky", "offline"
    static std::optional<AdNetworkMode> ParseMode(std::string_view name);

    std::optional<ShowingAd> CurrentlyShowing() const;
    // The player's close control: the ad leaves the screen now, dismissed without a reward.
    void CloseCurrent();
    // Forgets every pending load and notification and the ad on screen, silently. The scene
    // calls it when torn down, since the subscribers of those notifications die with it.
    void DropAll();

private:
    template <class Ad>
    friend class AdLoader;
    friend class LoadedAd;

    using LoadDone = std::function<void(const std::optional<std::string>& error)>;
    struct PendingLoad {
        double due = 0;
        std::string adUnitId;
        std::weak_ptr<const void> requester;
        LoadDone done;
    };
    struct Notification {
        std::shared_ptr<LoadedAd> ad;
        unsigned epoch = 0;
        std::function<void(LoadedAd&)> raise;
    };
    struct OnScreen {
        std::shared_ptr<LoadedAd> ad;
        double ends = 0;
    };

    std::weak_ptr<AdNetwork*> Link() const { return self; }
    void RequestLoad(const AdRequest& request, std::weak_ptr<const void> requester, LoadDone done);
    void BeginShow(std::shared_ptr<LoadedAd> ad);
    void Withdraw(const LoadedAd& ad);

    std::optional<std::string> LoadOutcome(const std::string& adUnitId);
    void CompleteDueLoads();
    void EndShowingIfOver();
    void Notify(const std::shared_ptr<LoadedAd>& ad, std::function<void(LoadedAd&)> raise);
    void DeliverNotifications();

    AdNetworkSettings settings;
    std::shared_ptr<AdNetwork*> self;  // loaders and ads hold it weakly, so they outlive us safely
    bool isUserAgeRestricted = false;
    double now = 0;
    std::optional<double> lastSceneTime;
    unsigned loadsDecided = 0;
    std::vector<PendingLoad> pendingLoads;
    std::vector<Notification> notifications;
    std::optional<OnScreen> showing;
};

}  // namespace platform
