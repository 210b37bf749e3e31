#pragma once
// The interstitial placement of the case roulette: shown after every fifth opening, with no pause
// between interstitials.
#include "ads/InterstitialPlacement.h"
#include "platform/core/SingleInstance.h"

class yads_interCase : public platform::ComponentOf<yads_interCase, InterstitialPlacement>,
                       public platform::SingleInstance<yads_interCase> {
public:
    void OnCreate() override;

protected:
    int CountdownSeconds() const override { return 3; }
};
