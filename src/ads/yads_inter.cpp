/*
 * Adds the pause to the shared cycle: AfterShown starts ToUnbanAds, whose flag makes
 * AcceptsRequests refuse until the wait ends.
 */
#include "ads/yads_inter.h"

void yads_inter::OnCreate() {
    ClaimInstance();
    InterstitialPlacement::OnCreate();
}

void yads_inter::AfterShown() {
    if (!BanAdsForMinute) StartRoutine(ToUnbanAds());
}

platform::Routine yads_inter::ToUnbanAds() {
    BanAdsForMinute = true;
    co_await platform::WaitSeconds{PauseSeconds};
    BanAdsForMinute = false;
}
