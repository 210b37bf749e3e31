#pragma once
// The general interstitial placement, asked by the counted actions of many screens. After each
// interstitial it has shown it drops every request for 15 seconds.
#include "ads/InterstitialPlacement.h"
#include "platform/core/SingleInstance.h"

class yads_inter : public platform::ComponentOf<yads_inter, InterstitialPlacement>,
                   public platform::SingleInstance<yads_inter> {
public:
    static constexpr double PauseSeconds = 15;

    // The pause after a shown interstitial.
    platform::Routine ToUnbanAds();
    bool IsPaused() const { return BanAdsForMinute; }

    void OnCreate() override;

protected:
    bool AcceptsRequests() const override { return !BanAdsForMinute; }
    void AfterShown() override;
    int CountdownSeconds() const override { return 2; }

private:
    bool BanAdsForMinute = false;
};
