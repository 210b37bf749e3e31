#include "ads/yads_inter.h"

yads_inter* yads_inter::instance = nullptr;

void yads_inter::OnCreate() {
    instance = this;
    InterstitialPlacement::OnCreate();
}

void yads_inter::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void yads_inter::AfterShown() {
    if (!BanAdsForMinute) StartRoutine(ToUnbanAds());
}

platform::Routine yads_inter::ToUnbanAds() {
    BanAdsForMinute = true;
    co_await platform::WaitSeconds{PauseSeconds};
    BanAdsForMinute = false;
}
