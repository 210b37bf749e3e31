#include "ads/InterstitialPlacement.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/services/Services.h"
#include "platform/widgets/Text.h"

namespace {}  // namespace

InterstitialPlacement::InterstitialPlacement(const InterstitialPlacement& other)
    : Component(other),
      adUnitIdAndroid(other.adUnitIdAndroid),
      adUnitIdiOS(other.adUnitIdiOS),
      bannerBeforeAd(other.bannerBeforeAd) {}

InterstitialPlacement::~InterstitialPlacement() { DropInterstitial(); }

void InterstitialPlacement::OnCreate() {
    interstitialAdLoader = std::make_unique<platform::InterstitialAdLoader>(platform::Services::Current().adNetwork);
    interstitialAdLoader->OnAdLoaded.push_back(
        [this](std::shared_ptr<platform::InterstitialAd> loaded) { HandleAdLoaded(std::move(loaded)); });
    interstitialAdLoader->OnAdFailedToLoad.push_back([this](const std::string&) { HandleAdFailedToLoad(); });
}

void InterstitialPlacement::OnFirstFrame() { StartRoutine(LoadAd()); }

// Requests at once, checks after 1 s and then every 3 s, so at about 0, 1, 4 and 7 s. A failed
// load is retried by the next check, and a pending one is not doubled because isLoading is still
// set.
platform::Routine InterstitialPlacement::LoadAd() {
    RequestInterstitial();
    co_await platform::WaitSeconds{1};
    while (true) {
        if (!interstitial && !isLoading) RequestInterstitial();
        co_await platform::WaitSeconds{3};
    }
}

void InterstitialPlacement::RequestInterstitial() {
    if (interstitial) {
        // A destroyed interstitial must never be shown, so it is not kept either.
        DropInterstitial();
        return;
    }
    if (!interstitialAdLoader) return;
    platform::Services::Current().adNetwork.SetUserAgeRestricted(true);
    interstitialAdLoader->LoadAd(CreateAdRequest(adUnitIdAndroid));
}

platform::AdRequest InterstitialPlacement::CreateAdRequest(const std::string& adUnitId) {
    isLoading = true;
    return platform::AdRequest(adUnitId);
}

void InterstitialPlacement::HandleAdLoaded(std::shared_ptr<platform::InterstitialAd> loaded) {
    platform::Log::Info("HandleInterstitialLoaded event received");
    DropInterstitial();
    interstitial = std::move(loaded);
    isLoading = false;
}

void InterstitialPlacement::HandleAdFailedToLoad() {
    interstitial.reset();
    isLoading = false;
}

void InterstitialPlacement::ShowInterstitial() {
    if (!AcceptsRequests()) return;
    if (!interstitial) {
        platform::Log::Info("Interstitial is not ready yet");
        return;
    }
    // The ad outlives us in the network's queue: its notifications must not reach a destroyed placement.
    const platform::Ref<Component> self(this);
    interstitial->OnAdShown.push_back([this, self] {
        if (self) HandleAdShown();
    });
    interstitial->OnAdFailedToShow.push_back([this, self](const std::string&) {
        if (self) HandleAdFailedToShow();
    });
    interstitial->Show();
}

void InterstitialPlacement::HandleAdShown() {
    // Lets go without Destroy, because the ad is on screen now. The slot is emptied before
    // AfterShown, so an override sees no held ad.
    interstitial.reset();
    isLoading = false;
    AfterShown();
}

void InterstitialPlacement::HandleAdFailedToShow() {
    interstitial.reset();
    isLoading = false;
}

platform::Routine InterstitialPlacement::ShowAD() {
    int counter = CountdownSeconds();
    platform::Text* timer = nullptr;
    if (bannerBeforeAd) {
        bannerBeforeAd->SetActive(true);
        if (platform::GameObject* child = bannerBeforeAd->ChildNamed("Timer"))
            timer = child->GetComponent<platform::Text>();
    }
    // With a countdown of 3 the text reads 3, 2, 1 for a second each; without a banner or a Timer
    // child the wait is the same.
    while (counter > 0) {
        if (timer) timer->text = std::to_string(counter);
        co_await platform::WaitSeconds{1};
        --counter;
    }
    if (bannerBeforeAd) bannerBeforeAd->SetActive(false);
    // Through the usual path, so the spent ad is cleared and the next one gets loaded.
    if (interstitial) ShowInterstitial();
}

void InterstitialPlacement::DropInterstitial() {
    if (interstitial) interstitial->Destroy();
    interstitial.reset();
}
