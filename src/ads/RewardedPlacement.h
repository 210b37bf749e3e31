#pragma once
// One rewarded-ad slot over the ad network: keeps one rewarded ad loaded in the background (a
// request on the first frame, then a check every 3 s), shows it when its button is pressed, and
// grants the member's reward only when the network reports the ad watched to the end. Every
// member of the family (currency, items, the clicker bonus) shares this life cycle.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/ItemData.h"

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/services/AdLoader.h"

class RewardedPlacement : public platform::Component {
public:
    RewardedPlacement() = default;
    // A copy takes the settings; it gets its own loader and holds no ad.
    RewardedPlacement(const RewardedPlacement& other);
    ~RewardedPlacement() override;

    platform::Event<> OnAdLoaded;
    // Raised whenever there is no ad to offer: after a request, a failed load, a shown ad and a failed show.
    platform::Event<> OnAdShown;

    // What a watched ad granted (entries added, currency paid); the scene records it in the history.
    std::function<void(const std::vector<ItemData>& items, double gold, double coin)> onRewardGranted;

    std::string adUnitIdAndroid;
    std::string adUnitIdiOS;

    void RequestRewardedAd();
    void ShowRewardedAd();
    // Grants the member's currency reward when `id` is its number; nothing in the game calls it.
    virtual void Rewarded(int id) = 0;

    bool HasRewardedAd() const { return rewardedAd != nullptr; }
    bool IsLoading() const { return isLoading; }

    void OnCreate() override;
    void OnFirstFrame() override;

protected:
    // The inventory entries one watched ad adds; a member granting items or cases says how many.
    virtual size_t EntriesGranted() const { return 0; }
    // The rewarded notification: each member puts its reward before or after CommonRewardSteps.
    virtual void HandleRewarded(int amount, const std::string& type) = 0;
    void CommonRewardSteps(int amount, const std::string& type);
    void ReportReward(const std::vector<ItemData>& items, double gold, double coin) const {
        if (onRewardGranted) onRewardGranted(items, gold, coin);
    }

private:
    platform::Routine LoadAd();
    platform::AdRequest CreateAdRequest(const std::string& adUnitId);
    void HandleAdLoaded(std::shared_ptr<platform::RewardedAd> loaded);
    void HandleAdFailedToLoad(const std::string& message);
    void HandleAdShown();
    void HandleAdFailedToShow(const std::string& message);
    void DropRewardedAd();

    std::unique_ptr<platform::RewardedAdLoader> rewardedAdLoader;
    std::shared_ptr<platform::RewardedAd> rewardedAd;
    bool isLoading = false;
};

// 2000 of a currency, through PlayerData so the balance labels follow.
inline constexpr double FreeAdAmount = 2000;
void GrantFreeGold();
void GrantFreeCoin();
