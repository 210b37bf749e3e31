#include "ads/RewardedPlacement.h"

#include "catalogue/PlayerData.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/services/Services.h"

namespace {}  // namespace

void GrantFreeGold() {
    // Without a PlayerData instance the grant is dropped silently; a balance of 500 becomes 2500.
    if (PlayerData* player = PlayerData::instance) player->SetGold(player->Gold() + FreeAdAmount);
}

void GrantFreeCoin() {
    if (PlayerData* player = PlayerData::instance) player->SetCoin(player->Coin() + FreeAdAmount);
}

RewardedPlacement::RewardedPlacement(const RewardedPlacement& other)
    : Component(other), adUnitIdAndroid(other.adUnitIdAndroid), adUnitIdiOS(other.adUnitIdiOS) {}

RewardedPlacement::~RewardedPlacement() { DropRewardedAd(); }

void RewardedPlacement::OnCreate() {
    rewardedAdLoader = std::make_unique<platform::RewardedAdLoader>(platform::Services::Current().adNetwork);
    rewardedAdLoader->OnAdLoaded.push_back(
        [this](std::shared_ptr<platform::RewardedAd> loaded) { HandleAdLoaded(std::move(loaded)); });
    rewardedAdLoader->OnAdFailedToLoad.push_back([this](const std::string& message) { HandleAdFailedToLoad(message); });
}

void RewardedPlacement::OnFirstFrame() { StartRoutine(LoadAd()); }

// Requests at once and checks about every 3 s after that. A show or a failure leaves the slot
// empty and isLoading false, so the next check requests again; while a load is pending the check
// does nothing.
platform::Routine RewardedPlacement::LoadAd() {
    RequestRewardedAd();
    while (true) {
        co_await platform::WaitSeconds{3};
        if (!rewardedAd && !isLoading) RequestRewardedAd();
    }
}

void RewardedPlacement::RequestRewardedAd() {
    platform::Services::Current().adNetwork.SetUserAgeRestricted(true);
    if (rewardedAd) {
        // A destroyed ad must never be shown, so it is not kept either.
        DropRewardedAd();
        return;
    }
    if (!rewardedAdLoader) return;
    rewardedAdLoader->LoadAd(CreateAdRequest(adUnitIdAndroid));
    OnAdShown.Raise();
}

platform::AdRequest RewardedPlacement::CreateAdRequest(const std::string& adUnitId) {
    isLoading = true;
    return platform::AdRequest(adUnitId);
}

void RewardedPlacement::HandleAdLoaded(std::shared_ptr<platform::RewardedAd> loaded) {
    platform::Log::Info("HandleRewardedAdLoaded event received");
    DropRewardedAd();
    rewardedAd = std::move(loaded);
    isLoading = false;
    // Raised last, so a listener that asks HasRewardedAd or IsLoading sees the finished state.
    OnAdLoaded.Raise();
}

void RewardedPlacement::HandleAdFailedToLoad(const std::string& message) {
    platform::Log::Info("HandleRewardedAdFailedToLoad event received with message: " + message);
    rewardedAd.reset();
    isLoading = false;
    // No ad was shown here: the event is reused to keep labels and buttons on Loading until a
    // retry succeeds.
    OnAdShown.Raise();
}

void RewardedPlacement::ShowRewardedAd() {
    if (!rewardedAd) {
        platform::Log::Info("Rewarded Ad is not ready yet");
        return;
    }
    // A watched ad must pay: one whose entries would not fit the save is not shown at all.
    if (PlayerData* player = PlayerData::instance; player && !player->AdmitEntries(EntriesGranted())) return;
    // The ad outlives us in the network's queue: its notifications must not reach a destroyed placement.
    const platform::Ref<Component> self(this);
    std::shared_ptr<platform::RewardedAd> shown = rewardedAd;
    shown->OnAdShown.push_back([this, self] {
        if (self) HandleAdShown();
    });
    shown->OnAdFailedToShow.push_back([this, self](const std::string& message) {
        if (self) HandleAdFailedToShow(message);
    });
    shown->OnRewarded.push_back([this, self](int amount, const std::string& type) {
        if (self) HandleRewarded(amount, type);
    });
    shown->Show();
}

void RewardedPlacement::HandleAdShown() {
    platform::Log::Info("HandleRewardedAdShown event received");
    // The shown ad stays with the network until it is dismissed; only our hold on it ends.
    rewardedAd.reset();
    isLoading = false;
    OnAdShown.Raise();
}

void RewardedPlacement::HandleAdFailedToShow(const std::string& message) {
    platform::Log::Info("HandleRewardedAdFailedToShow event received with message: " + message);
    rewardedAd.reset();
    isLoading = false;
    OnAdShown.Raise();
}

void RewardedPlacement::CommonRewardSteps(int amount, const std::string& type) {
    isLoading = false;
    platform::Log::Info("HandleRewarded event received: amout = " + std::to_string(amount) + ", type = " + type);
}

// For an ad that will not be shown. One that HandleAdShown has let go is no longer held, so
// destroying the placement does not destroy it.
void RewardedPlacement::DropRewardedAd() {
    if (rewardedAd) rewardedAd->Destroy();
    rewardedAd.reset();
}
