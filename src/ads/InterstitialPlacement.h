#pragma once
// One interstitial slot over the ad network: keeps one interstitial loaded in the background (a
// request on the first frame, then a check every 3 s) and shows it when a screen asks. The two
// placements, yads_inter and yads_interCase, differ only in what they do around a shown ad.
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/services/AdLoader.h"

namespace platform {
class GameObject;
}

class InterstitialPlacement : public platform::Component {
public:
    InterstitialPlacement() = default;
    // A copy takes the settings; it gets its own loader and holds no ad.
    InterstitialPlacement(const InterstitialPlacement& other);
    ~InterstitialPlacement() override;

    std::string adUnitIdAndroid;
    std::string adUnitIdiOS;
    // A notice with a child "Timer" carrying a Text; only ShowAD uses it.
    platform::GameObject* bannerBeforeAd = nullptr;

    void ShowInterstitial();
    void RequestInterstitial();
    // Counts down on bannerBeforeAd, then shows the held ad directly. Nothing in the game starts it.
    platform::Routine ShowAD();

    bool HasInterstitial() const { return interstitial != nullptr; }
    bool IsLoading() const { return isLoading; }

    void OnCreate() override;
    void OnFirstFrame() override;

protected:
    // False drops the request silently (the general placement's pause).
    virtual bool AcceptsRequests() const { return true; }
    virtual void AfterShown() {}
    virtual int CountdownSeconds() const = 0;

private:
    platform::Routine LoadAd();
    platform::AdRequest CreateAdRequest(const std::string& adUnitId);
    void HandleAdLoaded(std::shared_ptr<platform::InterstitialAd> loaded);
    void HandleAdFailedToLoad();
    void HandleAdShown();
    void HandleAdFailedToShow();
    void DropInterstitial();

    std::unique_ptr<platform::InterstitialAdLoader> interstitialAdLoader;
    std::shared_ptr<platform::InterstitialAd> interstitial;
    bool isLoading = false;
};
