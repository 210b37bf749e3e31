#pragma once
// The interstitial placement of the case roulette: shown after every fifth opening, with no pause
// between interstitials.
#include "ads/InterstitialPlacement.h"

class yads_interCase : public platform::ComponentOf<yads_interCase, InterstitialPlacement> {
public:
    static yads_interCase* instance;

    void OnCreate() override;
    void OnDestroy() override;

protected:
    int CountdownSeconds() const override { return 3; }
};
